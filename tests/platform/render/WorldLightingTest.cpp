/*
 * Checks how a view's ambient light and the lamps in the world tint a colour at a place, and which
 * glows are drawn for a lamp. The fixture makes an Engine with a camera set to night. Tests add
 * and adjust lamps first and then call Lighting, which makes a new WorldLighting from the world
 * and the view. Lit and Ambient give colours, while Glows gives screen rectangles through a
 * WorldProjection.
 */
#include "platform/render/WorldLighting.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/WorldProjection.h"
#include "platform/render/WorldView.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kNight{0.4f, 0.4f, 0.6f, 1};

void ExpectColour(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f);
  EXPECT_NEAR(actual.g, expected.g, 1e-4f);
  EXPECT_NEAR(actual.b, expected.b, 1e-4f);
  EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

class WorldLightingTest : public ::testing::Test {
protected:
  WorldLightingTest() : engine(testsupport::QuietOptions()) {
    view = &engine.world().CreateObject("Camera").AddComponent<WorldView>();
    view->ambientLight = kNight;
  }
  // The lamp's blue is half its red and green, so a mix-up of channels shows in the expected
  // colours.
  Light& AddLamp(Vec3 at) {
    GameObject& lamp = engine.world().CreateObject("Lamp");
    lamp.transform().SetPosition(at);
    auto& light = lamp.AddComponent<Light>();
    light.color = {1, 1, 0.5f, 1};
    light.intensity = 1;
    light.range = 4;
    return light;
  }
  WorldLighting Lighting() { return WorldLighting(engine.world(), view); }

  Engine engine;
  WorldView* view = nullptr;
};

TEST_F(WorldLightingTest, DaylightLeavesColoursAsTheyAre) {
  // White ambient light is already full, so the lamp just above the spot can add nothing.
  view->ambientLight = {1, 1, 1, 1};
  AddLamp({0, 3, 0});
  const WorldLighting lighting = Lighting();
  ExpectColour(lighting.Lit(kGrey, {0, 0, 0}), kGrey);
  ExpectColour(lighting.Ambient(kGrey), kGrey);
  // With no view at all the colour also stays as it is, as in daylight.
  ExpectColour(WorldLighting(engine.world(), nullptr).Lit(kGrey, {9, 0, 0}), kGrey);
}

struct LitCase {
  const char* name;
  Vec3 at;
  // The light is the ambient plus the lamp's share, capped at 1 and multiplied by the grey. Half
  // way, red is (0.4 + 0.5) * 0.5 = 0.45 and blue (0.6 + 0.25) * 0.5 = 0.425. Out of reach only
  // the ambient counts: 0.2, 0.2 and 0.3.
  Color expected;  // grey under the night plus the lamp at (0, 3, 0), range 4
};

// The fixture is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class WorldLightingPlaces : public WorldLightingTest, public ::testing::WithParamInterface<LitCase> {};

TEST_P(WorldLightingPlaces, TheLampAddsItsLightFadingOverItsRange) {
  const LitCase c = GetParam();
  AddLamp({0, 3, 0});
  ExpectColour(Lighting().Lit(kGrey, c.at), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorldLightingPlaces,
    ::testing::Values(
        // Right under it: the night plus the full lamp, each channel at most full.
        LitCase{"Below", {0, 0, 0}, {0.5f, 0.5f, 0.5f, 1}},
        // Half its range away across the ground, at any height: half the lamp.
        LitCase{"HalfWay", {2, 5, 0}, {0.45f, 0.45f, 0.425f, 1}},
        LitCase{"HalfWayInDepth", {0, 0, -2}, {0.45f, 0.45f, 0.425f, 1}},
        LitCase{"OutOfReach", {4.5f, 0, 0}, {0.2f, 0.2f, 0.3f, 1}}),
    [](const ::testing::TestParamInfo<LitCase>& info) { return std::string(info.param.name); });

// Three ways to be dark: a disabled component, an inactive object and an intensity of 0. None of
// them is counted, lights a colour or glows.
TEST_F(WorldLightingTest, ALampSwitchedOffOrPutAwayGivesNoLight) {
  Light& off = AddLamp({0, 3, 0});
  off.SetEnabled(false);
  Light& away = AddLamp({1, 3, 0});
  away.gameObject().SetActive(false);
  AddLamp({2, 3, 0}).intensity = 0;
  const WorldLighting lighting = Lighting();
  EXPECT_EQ(lighting.LightCount(), 0u);
  ExpectColour(lighting.Lit(kGrey, {0, 0, 0}), {0.2f, 0.2f, 0.3f, 1});
  EXPECT_TRUE(lighting.Glows(WorldProjection(view, 1280, 720)).empty());
}

TEST_F(WorldLightingTest, GlowsPoolOnTheGroundBelowAndShineAroundTheLamp) {
  AddLamp({-2, 3, 1}).haloSize = 0.5f;
  const WorldProjection projection(view, 1280, 720);
  const std::vector<WorldLighting::Glow> glows = Lighting().Glows(projection);
  ASSERT_FALSE(glows.empty());
  const float x = projection.ScreenX(-2);
  // The ground glows are joined into one box, starting inside out so that the first one sets every
  // side.
  float poolLeft = 1e9f, poolRight = -1e9f, poolTop = 1e9f, poolBottom = -1e9f;
  bool poolsFirst = true, seenHalo = false;
  int halos = 0;
  for (const WorldLighting::Glow& g : glows) {
    if (g.onGround) {
      // Turns false as soon as a ground glow follows a halo, and stays false.
      poolsFirst = poolsFirst && !seenHalo;
      poolLeft = std::min(poolLeft, g.rect.x);
      poolRight = std::max(poolRight, g.rect.x + g.rect.w);
      poolTop = std::min(poolTop, g.rect.y);
      poolBottom = std::max(poolBottom, g.rect.y + g.rect.h);
      continue;
    }
    seenHalo = true;
    ++halos;
    EXPECT_NEAR(g.rect.x + g.rect.w / 2, x, 1e-3f);
    EXPECT_NEAR(g.rect.y + g.rect.h / 2, projection.ScreenY(3, 1), 1e-3f);
    // No ring is wider than the halo itself, twice its size of 0.5 units.
    EXPECT_LE(g.rect.w, 0.5f * 2 * projection.pixelsPerUnit() + 1e-3f);
  }
  EXPECT_TRUE(poolsFirst);
  EXPECT_EQ(halos, WorldLighting::kGlowRings);
  // The pool: the range across, and the range of depth before and behind, on the ground.
  EXPECT_NEAR((poolLeft + poolRight) / 2, x, 1);
  // The range of 4 reaches to both sides, so the pool is 8 units across, give or take 5 percent.
  EXPECT_NEAR(poolRight - poolLeft, 8 * projection.pixelsPerUnit(), 0.05f * 8 * projection.pixelsPerUnit());
  // The lamp stands at depth 1, so its pool runs from depth -3 at the top of the screen to 5 at
  // the bottom, both taken at height 0 and not at the lamp's 3.
  EXPECT_NEAR(poolTop, projection.ScreenY(0, 1 - 4), 1e-2f);
  EXPECT_NEAR(poolBottom, projection.ScreenY(0, 1 + 4), 1e-2f);
}

}  // namespace
}  // namespace zx
