/*
 * Pins down how world points become window pixels and in what order sprites are drawn, without
 * rendering anything. The point and size cases pass a null view, so they fix the default centre,
 * zoom and depth lift. The scene cases fill a World with objects, then let the static lookups pick
 * the view or list the sprites from it. A projection is built after the scene is set up, or built
 * again once the view has changed, and its results are compared with pixel positions worked out by
 * hand.
 */
#include "platform/render/WorldProjection.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/render/WorldSprite.h"
#include "platform/render/WorldView.h"

namespace zx {
namespace {

// 1280 x 720 with the defaults: 60 pixels per unit, y = 0 at row 540, depth lifts by half.
struct PointCase {
  Vec3 world;
  float screenX, screenY;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PointCase. A failing case then reads as a point and its pixel instead of a dump of bytes.
void PrintTo(const PointCase& c, std::ostream* out) {
  *out << "(" << c.world.x << ", " << c.world.y << ", " << c.world.z << ") -> " << c.screenX << ", " << c.screenY;
}

class WorldProjectionPoints : public ::testing::TestWithParam<PointCase> {};

TEST_P(WorldProjectionPoints, SideViewWithXToTheLeftAndDepthUp) {
  const PointCase& c = GetParam();
  const WorldProjection projection(nullptr, 1280, 720);
  EXPECT_NEAR(projection.ScreenX(c.world.x), c.screenX, 0.01f);
  EXPECT_NEAR(projection.ScreenY(c.world.y, c.world.z), c.screenY, 0.01f);
}

// The last case joins all three axes: x is 640 - 3 * 60 = 460, and y is 540 - 1 * 60 for the
// height - 2 * 30 for the depth = 420.
INSTANTIATE_TEST_SUITE_P(Defaults, WorldProjectionPoints,
                         ::testing::Values(PointCase{{0, 0, 0}, 640, 540},     // origin at the centre, on the ground line
                                           PointCase{{1, 0, 0}, 580, 540},     // +x is to the left
                                           PointCase{{-2, 0, 0}, 760, 540},    // -x to the right
                                           PointCase{{0, 1, 0}, 640, 480},     // up is up
                                           PointCase{{0, 0, -2}, 640, 480},    // depth (negative z) lifts by half a unit per unit
                                           PointCase{{0, 0, 2}, 640, 600},     // nearer is lower
                                           PointCase{{3, 1, -2}, 460, 420}));

// A sprite's position is the middle of its bottom edge. One unit by two gives 60 by 120 pixels, so
// the left edge is 640 - 30 = 610 and the top is 540 - 120 = 420.
TEST(WorldProjection, SpritesStandOnTheirPosition) {
  const WorldProjection projection(nullptr, 1280, 720);
  const ScreenRect r = projection.SpriteRect({0, 0, 0}, 1, 2);
  EXPECT_EQ(r, (ScreenRect{610, 420, 60, 120}));
}

// Half the height halves the scale, 60 * 360 / 720 = 30, and the ground line stays three quarters
// of the way down, at 270. One unit of x then lands at 320 - 30 = 290.
TEST(WorldProjection, PixelsPerUnitFollowTheWindowHeight) {
  const WorldProjection half(nullptr, 640, 360);
  EXPECT_NEAR(half.pixelsPerUnit(), 30, 0.01f);
  EXPECT_NEAR(half.ScreenX(1), 290, 0.01f);
  EXPECT_NEAR(half.ScreenY(0, 0), 270, 0.01f);
}

class WorldProjectionScene : public ::testing::Test {
protected:
  // Returns the sprite itself so that a test can switch it or its object off in the same
  // statement.
  WorldSprite& AddSprite(const std::string& name, Vec3 position, float sortOffset = 0) {
    GameObject& o = world.CreateObject(name);
    o.transform().localPosition = position;
    auto& sprite = o.AddComponent<WorldSprite>();
    sprite.sortOffset = sortOffset;
    return sprite;
  }
  std::vector<std::string> DrawOrder() const {
    std::vector<std::string> names;
    for (const WorldSprite* s : WorldProjection::SpritesFarToNear(world)) names.push_back(s->gameObject().name());
    return names;
  }
  World world;
};

// The hero's x takes the middle column, and x = 6 lands one unit, here 100 pixels, to its left.
// The window is 720 high, so the view's scale applies as it stands.
TEST_F(WorldProjectionScene, ViewCentresOnItsTargetAlongX) {
  GameObject& hero = world.CreateObject("Hero");
  hero.transform().localPosition = {5, 0, 3};
  auto& view = world.CreateObject("Camera").AddComponent<WorldView>();
  view.target = &hero;
  view.pixelsPerUnit = 100;
  const WorldProjection projection(WorldProjection::FindView(world), 1280, 720);
  EXPECT_NEAR(projection.ScreenX(5), 640, 0.01f);
  EXPECT_NEAR(projection.ScreenX(6), 540, 0.01f);
  // Depth is not followed unless asked.
  EXPECT_NEAR(projection.ScreenY(0, 0), 540, 0.01f);
  // Now the hero's own depth lies on the ground line. Without following, z = 3 would land 3 * 50
  // pixels lower, at 690.
  view.followDepth = true;
  EXPECT_NEAR(WorldProjection(&view, 1280, 720).ScreenY(0, 3), 540, 0.01f);
}

TEST_F(WorldProjectionScene, ViewWithoutTargetUsesItsCentreAndGoneTargetFallsBack) {
  auto& view = world.CreateObject("Camera").AddComponent<WorldView>();
  view.centreX = -2;
  GameObject& hero = world.CreateObject("Hero");
  hero.transform().localPosition = {9, 0, 0};
  view.target = &hero;
  // Destroying takes both calls here, as no engine frame runs to apply it. If the view still used
  // the hero's last x of 9, the point at -2 would land at 640 + 11 * 60 = 1300.
  world.Destroy(hero);
  world.ApplyDestroys();
  EXPECT_NEAR(WorldProjection(&view, 1280, 720).ScreenX(-2), 640, 0.01f);
}

// A view counts only when its component is enabled and its object is active; failing either is
// enough to be passed over, even by a view created later.
TEST_F(WorldProjectionScene, DisabledOrInactiveViewsAreIgnored) {
  auto& off = world.CreateObject("Off").AddComponent<WorldView>();
  off.SetEnabled(false);
  GameObject& hidden = world.CreateObject("Hidden");
  hidden.AddComponent<WorldView>();
  hidden.SetActive(false);
  EXPECT_EQ(WorldProjection::FindView(world), nullptr);
  auto& on = world.CreateObject("On").AddComponent<WorldView>();
  EXPECT_EQ(WorldProjection::FindView(world), &on);
}

// Added out of order, so that creation order alone cannot give the expected list.
TEST_F(WorldProjectionScene, SpritesAreDrawnFarToNear) {
  AddSprite("near", {0, 0, 1});
  AddSprite("far", {0, 0, -5});
  AddSprite("middle", {0, 0, -1});
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"far", "middle", "near"}));
}

// All four share one depth, so only the offset separates them: below zero goes behind, above zero
// in front. Equal ones must keep their order from frame to frame, or overlapping sprites would
// flicker.
TEST_F(WorldProjectionScene, SortOffsetBringsASpriteForwardAndTiesKeepSceneOrder) {
  AddSprite("shadow", {0, 0, 1}, -0.1f);
  AddSprite("first", {0, 0, 1});
  AddSprite("second", {0, 0, 1});
  AddSprite("effect", {0, 0, 1}, 0.5f);
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"shadow", "first", "second", "effect"}));
}

TEST_F(WorldProjectionScene, HiddenSpritesAreLeftOut) {
  AddSprite("shown", {0, 0, 0});
  AddSprite("disabled", {0, 0, 0}).SetEnabled(false);
  AddSprite("inactive", {0, 0, 0}).gameObject().SetActive(false);
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"shown"}));
}

}  // namespace
}  // namespace zx
