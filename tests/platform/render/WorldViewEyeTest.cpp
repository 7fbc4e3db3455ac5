// A view that looks from a camera object (its eye): centre, zoom and height.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldProjection.h"
#include "platform/render/WorldView.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

// A distance of 8 and a height of 2 are the eye's rest pose: there it changes neither the zoom nor
// the height of the picture. The engine's world owns both objects, and the pointers are only
// borrowed from it.
class WorldViewEyeTest : public ::testing::Test {
protected:
  WorldViewEyeTest() : engine(testsupport::QuietOptions()) {
    eye = &engine.world().CreateObject("Eye");
    view = &engine.world().CreateObject("View").AddComponent<WorldView>();
    view->eye = eye;
    view->eyeDistance = 8;
    view->eyeHeight = 2;
  }
  // Built anew on each call, so a test moves the eye first and then asks.
  WorldProjection Projection() const { return WorldProjection(view, 1280, 720); }

  Engine engine;
  GameObject* eye = nullptr;
  WorldView* view = nullptr;
};

TEST_F(WorldViewEyeTest, AnEyeAtRestShowsWhatAViewCentredThereShows) {
  eye->transform().SetPosition({-5, 2, 8});
  WorldView plain;
  plain.centreX = -5;
  const WorldProjection withEye = Projection();
  const WorldProjection without(&plain, 1280, 720);
  for (const Vec3 p : {Vec3{-5, 0, 0}, Vec3{-2, 1, -2}, Vec3{-9, 0.5f, 2}}) {
    EXPECT_NEAR(withEye.ScreenX(p.x), without.ScreenX(p.x), 1e-3f);
    EXPECT_NEAR(withEye.ScreenY(p.y, p.z), without.ScreenY(p.y, p.z), 1e-3f);
  }
}

struct EyeCase {
  const char* name;
  Vec3 eye;
  float pixelsPerUnit;  // at 720 pixels high
  float groundRow;      // where (eye x, 0, 0) lands
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base
// beside the fixture's.
class WorldViewEyes : public WorldViewEyeTest, public ::testing::WithParamInterface<EyeCase> {};

TEST_P(WorldViewEyes, DistanceZoomsAndHeightMovesThePicture) {
  const EyeCase c = GetParam();
  eye->transform().SetPosition(c.eye);
  const WorldProjection p = Projection();
  EXPECT_NEAR(p.pixelsPerUnit(), c.pixelsPerUnit, 1e-3f);
  EXPECT_NEAR(p.ScreenX(c.eye.x), 640, 1e-3f);
  EXPECT_NEAR(p.ScreenY(0, 0), c.groundRow, 1e-3f);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorldViewEyes,
    ::testing::Values(EyeCase{"AtRest", {3, 2, 8}, 60, 540}, EyeCase{"Nearer", {3, 2, 6}, 80, 540},
                      EyeCase{"Farther", {3, 2, 10}, 48, 540}, EyeCase{"Raised", {3, 3, 8}, 60, 600},
                      EyeCase{"Lowered", {3, 1.5f, 8}, 60, 510},
                      // On or behind the street the zoom stops at five times.
                      EyeCase{"OnTheStreet", {3, 2, 0}, 300, 540}, EyeCase{"Behind", {3, 2, -4}, 300, 540}),
    [](const ::testing::TestParamInfo<EyeCase>& info) { return std::string(info.param.name); });

// The eye is left far from its rest pose, so any trace of it would show: z = 3 alone would give a
// zoom of 160 instead of 60. The frame carries out the destruction before the projection is built.
TEST_F(WorldViewEyeTest, AGoneEyeLeavesTheViewAsWithout) {
  eye->transform().SetPosition({4, 7, 3});
  view->centreX = 1;
  engine.world().Destroy(*eye);
  engine.Frame();
  const WorldProjection p = Projection();
  EXPECT_NEAR(p.pixelsPerUnit(), 60, 1e-3f);
  EXPECT_NEAR(p.ScreenX(1), 640, 1e-3f);
  EXPECT_NEAR(p.ScreenY(0, 0), 540, 1e-3f);
}

}  // namespace
}  // namespace zx
