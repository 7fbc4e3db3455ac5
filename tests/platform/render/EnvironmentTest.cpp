// The scene's environment as the renderer reads it: linear fog by distance,
// the three ambient colours, and the colour grading of the camera's effect.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/ColorGrade.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/WorldLighting.h"
#include "platform/render/WorldView.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

void ExpectColour(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f);
  EXPECT_NEAR(actual.g, expected.g, 1e-4f);
  EXPECT_NEAR(actual.b, expected.b, 1e-4f);
  EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

class Environment : public ::testing::Test {
protected:
  void TearDown() override { RenderSettings::Reset(); }
  Engine engine_{testsupport::QuietOptions()};
};

TEST_F(Environment, LinearFogGrowsFromItsStartToItsEnd) {
  struct Case {
    bool on;
    float start, end, distance, amount;
  };
  const Case cases[] = {
      {false, 0, 10, 5, 0},       // no fog
      {true, 10, 30, 5, 0},       // nearer than the start
      {true, 10, 30, 20, 0.5f},   // half-way
      {true, 10, 30, 40, 1},      // past the end
      {true, 10, 10, 9, 0},       // a range with no width is a wall at its end
      {true, 10, 10, 10, 1},
      {true, 30, 10, 20, 1},      // turned round: the same wall at its end
      {true, 30, 10, 5, 0},
      {true, 10, 30, NAN, 0},
  };
  for (const Case& c : cases) {
    RenderSettings::fog = c.on;
    RenderSettings::fogStartDistance = c.start;
    RenderSettings::fogEndDistance = c.end;
    EXPECT_FLOAT_EQ(RenderSettings::FogAmount(c.distance), c.amount) << c.start << ".." << c.end << " at " << c.distance;
  }
}

TEST_F(Environment, FarThingsFadeIntoTheFogAndTheSkyStaysClear) {
  auto& view = engine_.world().CreateObject("Camera").AddComponent<WorldView>();
  view.eyeDistance = 8;  // no eye object: the eye stands 8 units before the centre
  RenderSettings::fog = true;
  RenderSettings::fogColor = {0, 0, 1, 1};
  RenderSettings::fogStartDistance = 10;
  RenderSettings::fogEndDistance = 20;
  const WorldLighting lighting(engine_.world(), &view);
  const Color red{1, 0, 0, 1};
  ExpectColour(lighting.Lit(red, {0, 0, 0}), red);           // 8 units away
  ExpectColour(lighting.Lit(red, {0, 0, -7}), {0.5f, 0, 0.5f, 1});  // 15 units away
  ExpectColour(lighting.Lit(red, {0, 0, -40}), {0, 0, 1, 1});
  ExpectColour(lighting.Sky(red), red);
}

TEST_F(Environment, EachAmbientColourLightsItsOwnPart) {
  auto& view = engine_.world().CreateObject("Camera").AddComponent<WorldView>();
  view.ambientLight = {0.5f, 0.5f, 0.5f, 1};
  RenderSettings::ambientSkyColor = {1, 0, 0, 1};
  RenderSettings::ambientEquatorColor = {0, 1, 0, 1};
  RenderSettings::ambientGroundColor = {0, 0, 1, 1};
  const WorldLighting lighting(engine_.world(), &view);
  const Color white{1, 1, 1, 1};
  ExpectColour(lighting.Sky(white), {0.5f, 0, 0, 1});
  ExpectColour(lighting.Lit(white, {0, 0, 0}), {0, 0.5f, 0, 1});
  ExpectColour(lighting.Ground(white), {0, 0, 0.5f, 1});
}

TEST_F(Environment, ASceneLoadStartsFromTheDefaults) {
  RenderSettings::fog = true;
  RenderSettings::skybox = SkyMaterial{};
  RenderSettings::ambientGroundColor = {0, 0, 0, 1};
  engine_.Launch();
  engine_.LoadScene("Menu");
  engine_.Frame();  // the load, then the menu's theme on its first frame
  engine_.LoadScene("SignInPage");
  engine_.Frame();
  EXPECT_FALSE(RenderSettings::fog);
  EXPECT_FALSE(RenderSettings::skybox.has_value());
  ExpectColour(RenderSettings::ambientGroundColor, {1, 1, 1, 1});
}

TEST(ColorGrading, BrightnessSaturationAndContrast) {
  struct Case {
    ColorGrade grade;
    Color in, out;
  };
  const Case cases[] = {
      {{1, 1, 1}, {0.2f, 0.4f, 0.6f, 0.5f}, {0.2f, 0.4f, 0.6f, 0.5f}},
      {{2, 1, 1}, {0.2f, 0.4f, 0.3f, 1}, {0.4f, 0.8f, 0.6f, 1}},
      {{2, 1, 1}, {0.8f, 0.1f, 0.1f, 1}, {1, 0.2f, 0.2f, 1}},  // clipped at white
      {{1, 0, 1}, {1, 0, 0, 1}, {0.2126f, 0.2126f, 0.2126f, 1}},  // no colour left: its grey
      {{1, 1, 2}, {0.75f, 0.5f, 0.25f, 1}, {1, 0.5f, 0, 1}},       // away from mid-grey
      {{1, 1, 0}, {0.9f, 0.1f, 0.3f, 1}, {0.5f, 0.5f, 0.5f, 1}},
      {{NAN, INFINITY, 1}, {0.2f, 0.4f, 0.6f, 1}, {0.2f, 0.4f, 0.6f, 1}},  // unusable values change nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.grade.brightness << " " << c.grade.saturation << " " << c.grade.contrast);
    ExpectColour(c.grade.Apply(c.in), c.out);
  }
}

}  // namespace
}  // namespace zx
