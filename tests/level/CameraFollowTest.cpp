// The level camera: start placement, the damped follow, the bounds (street
// and wave area), the zoom camera and the pause.
#include "level/CameraFollow.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "tests/support/QuietOptions.h"

namespace leveltest {
namespace {

// Places a tagged player and a camera in an empty world, runs frames and compares the camera's
// position with values worked out by hand. The camera is put on its target at its first frame and
// afterwards moves a share of the remaining way each frame, which is damping times frame time.
// Bounds then limit its x. Tests choose the damping to suit: 0 to see the start alone, 1000 to
// arrive at once, ordinary rates to check the formula. This constant is the frame length the
// expected values are built on.
constexpr float kFrame = static_cast<float>(zx::Engine::kHeadlessFrame);

// The share is held between 0 and 1, so a large rate lands on b and never shoots past it.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

class CameraFollowTest : public ::testing::Test {
protected:
  CameraFollowTest() : engine(zx::testsupport::QuietOptions()) {}

  zx::GameObject& AddPlayer(zx::Vec3 at) {
    zx::GameObject& player = world().CreateObject("Player");
    // The tag marks the object as the player for the camera; the tests never hand the target over
    // themselves.
    player.tag = "Player";
    player.transform().SetPosition(at);
    return player;
  }
  // The camera where the scene puts it, with a zoom camera as its child.
  CameraFollow& AddCamera(zx::Vec3 at = {50, 60, 70}) {
    // The zoom camera is assigned while the batch is still open, before the camera has run a
    // frame.
    zx::World::Batch batch(world());
    zx::GameObject& camera = world().CreateObject("Main Camera");
    camera.transform().SetPosition(at);
    zoom = &world().CreateObject("ZoomCamera", &camera);
    auto& follow = camera.AddComponent<CameraFollow>();
    follow.zoomCam = zoom;
    return follow;
  }
  zx::BoxCollider& AddArea(float x) {
    zx::GameObject& area = world().CreateObject("WaveArea");
    area.transform().SetPosition({x, 0, 0});
    return area.AddComponent<zx::BoxCollider>();
  }
  static zx::Vec3 At(const CameraFollow& camera) { return camera.transform().position(); }
  zx::World& world() { return engine.world(); }

  zx::Engine engine;
  zx::GameObject* zoom = nullptr;
};

TEST_F(CameraFollowTest, StartsOnThePlayerAndFollowsByTheFormula) {
  zx::GameObject& player = AddPlayer({-2, 0.5f, 1});
  CameraFollow& camera = AddCamera();
  camera.distanceToTarget = 8;
  camera.heightOffset = -2;
  camera.FollowZAxis = true;
  // The three rates differ, so an axis that used the rate of another would give a wrong result.
  camera.DampX = 3;
  camera.DampY = 2;
  camera.DampZ = 1;
  engine.Frame();  // Start places it; this frame's follow starts from there
  EXPECT_EQ(camera.target.get(), &player);

  // The expected values start from where the first frame left the camera, since each step depends
  // on the one before.
  const zx::Vec3 before = At(camera);
  player.transform().SetPosition({-5, 1.5f, -1});
  engine.Frame();
  const zx::Vec3 after = At(camera);
  // With a frame of 1/60 s, for example, the share is 3/60 = 0.05, and from -2 towards -5 the
  // camera moves to -2.15.
  EXPECT_NEAR(after.x, Lerp(before.x, -5, 3 * kFrame), 1e-4f);
  // The height offset is subtracted, so -2 puts the camera 2 above the player, here at 3.5.
  EXPECT_NEAR(after.y, Lerp(before.y, 1.5f + 2, 2 * kFrame), 1e-4f);
  EXPECT_NEAR(after.z, Lerp(before.z, -1 + 8, 1 * kFrame), 1e-4f);
}

TEST_F(CameraFollowTest, TheFirstFramePlacesTheCameraOnTheTarget) {
  AddPlayer({-2, 0.5f, 1});
  CameraFollow& camera = AddCamera();
  camera.distanceToTarget = 8;
  camera.heightOffset = -2;
  camera.DampX = camera.DampY = camera.DampZ = 0;  // nothing moves after the start
  camera.FollowZAxis = true;
  engine.Frame();
  EXPECT_NEAR(At(camera).x, -2, 1e-5f);
  // 0.5 - (-2) = 2.5 for the height and 1 + 8 = 9 for the depth; with no damping both can only
  // come from the start.
  EXPECT_NEAR(At(camera).y, 2.5f, 1e-5f);
  EXPECT_NEAR(At(camera).z, 9, 1e-5f);
}

TEST_F(CameraFollowTest, TurnsHalfRoundAboutTheTiltedAxis) {
  AddPlayer({});
  CameraFollow& camera = AddCamera();
  camera.viewAngle = 10;
  engine.Frame();
  const zx::Quat q = camera.transform().rotation();
  // The axis is (0, 180, 10) scaled to length 1, about (0, 0.998, 0.055). For half a turn the sine
  // of the half angle is 1 and the cosine 0, so the axis itself appears in x, y, z and w is 0.
  const float length = std::sqrt(180.0f * 180 + 10 * 10);
  EXPECT_NEAR(q.x, 0, 1e-5f);
  EXPECT_NEAR(q.y, 180 / length, 1e-5f);
  EXPECT_NEAR(q.z, 10 / length, 1e-5f);
  EXPECT_NEAR(q.w, 0, 1e-5f);
  // Half a turn: the camera's forward (local +z) looks back along -z, a little downwards tilted.
  const zx::Vec3 forward = q.Rotate({0, 0, 1});
  EXPECT_LT(forward.z, -0.99f);
  // The camera's own right points to -x in the world, which is why a hero walking right moves
  // towards negative x.
  EXPECT_NEAR(camera.transform().TransformPoint({1, 0, 0}).x - At(camera).x, -1, 1e-4f);
}

TEST_F(CameraFollowTest, WithoutAPlayerOnlyTheZoomCameraMoves) {
  CameraFollow& camera = AddCamera({50, 60, 70});
  camera.zoomPont = {0, 0, 2};
  engine.Advance(1);
  EXPECT_EQ(camera.target.get(), nullptr);
  EXPECT_EQ(At(camera), (zx::Vec3{50, 60, 70}));
  // At rate 3 about a twentieth of the way is left after one second, so z is near 1.9: well on its
  // way but not there.
  EXPECT_GT(zoom->transform().localPosition.z, 1.5f);
  EXPECT_LT(zoom->transform().localPosition.z, 2);
}

TEST_F(CameraFollowTest, APlayerThatAppearsLaterIsTakenOnlyWhenAsked) {
  CameraFollow& camera = AddCamera({50, 60, 70});
  // The camera starts while there is no player, so its search at the start finds nothing.
  engine.Frame();
  zx::GameObject& player = AddPlayer({1, 0, 0});
  // Half a second with a player present changes nothing; the camera does not search again by
  // itself.
  engine.Advance(0.5);
  EXPECT_EQ(At(camera), (zx::Vec3{50, 60, 70}));
  camera.SetPlayerAsTarget();
  EXPECT_EQ(camera.target.get(), &player);
  engine.Frame();
  EXPECT_LT(At(camera).x, 50);
}

TEST_F(CameraFollowTest, WithoutFollowingDepthTheCameraDepthIsTheDistanceItself) {
  for (float depth : {-3.0f, 0.0f, 2.5f}) {
    SCOPED_TRACE(depth);
    zx::GameObject& player = AddPlayer({0, 0, depth});
    CameraFollow& camera = AddCamera();
    camera.distanceToTarget = 6;
    engine.Frame();
    // The player moves in depth too, so a camera that followed even a little would leave 6.
    player.transform().SetPosition({-1, 0, depth + 1});
    engine.Advance(0.5);
    EXPECT_EQ(At(camera).z, 6);
    world().Destroy(player);
    world().Destroy(camera.gameObject());
    // This frame completes the removals, so the next round does not meet the old player or camera.
    engine.Frame();
  }
}

struct BoundCase {
  const char* name;
  float x;           // where the target stands
  // Whether the wave area is in force; the collider itself is assigned in every case.
  bool useArea;
  float expected;    // camera x once settled
};

class CameraBounds : public CameraFollowTest, public ::testing::WithParamInterface<BoundCase> {};

// Street bounds MaxRight -20 (low) .. MinLeft -1 (high); the wave area box at
// x = -14 with a view offset of 8 gives the low bound -6 while in force.
TEST_P(CameraBounds, KeepsTheCameraWithinTheBoundsInForce) {
  const BoundCase c = GetParam();
  AddPlayer({c.x, 0, 0});
  CameraFollow& camera = AddCamera({c.x, 0, 0});
  camera.DampX = 1000;  // t clamps to 1: the camera is on the target at once, then bounded
  camera.MaxRight = -20;
  camera.MinLeft = -1;
  camera.AreaColliderViewOffset = 8;
  // Assigned even when unused, so the cases without the flag show that the flag alone brings the
  // area bound in.
  camera.CurrentAreaCollider = &AddArea(-14);
  camera.UseWaveAreaCollider = c.useArea;
  engine.Advance(0.1);
  EXPECT_FLOAT_EQ(At(camera).x, c.expected);
}

// A wave replaces only the low bound: a target at -10 is held at -6, although the street would
// allow it, while one at 5 is still held at -1 by MinLeft. The last argument makes the case name
// part of the test name, so a failure says which bound broke.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraBounds,
    ::testing::Values(BoundCase{"InsideTheStreet", -10, false, -10}, BoundCase{"PastTheEnd", -30, false, -20},
                      BoundCase{"BehindTheStart", 5, false, -1}, BoundCase{"InsideTheArea", -3, true, -3},
                      BoundCase{"PastTheAreaBox", -10, true, -6}, BoundCase{"BehindTheStartDuringAWave", 5, true, -1}),
    [](const ::testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.name); });

TEST_F(CameraFollowTest, BoundsThatCrossGiveTheLowOneFirst) {
  // MaxRight is the low bound and is tested first: a scene that swaps the
  // two pins the camera to MaxRight below it and to MinLeft above it.
  AddPlayer({0, 0, 0});
  CameraFollow& camera = AddCamera({0, 0, 0});
  camera.DampX = 1000;
  camera.MaxRight = 4;
  camera.MinLeft = -4;
  engine.Frame();
  // The target at 0 is below 4 and above -4, so both bounds object to it; testing the high one
  // first would give -4.
  EXPECT_FLOAT_EQ(At(camera).x, 4);
}

TEST_F(CameraFollowTest, ARemovedWaveAreaGivesTheStreetBoundsBackAtOnce) {
  AddPlayer({-12, 0, 0});
  CameraFollow& camera = AddCamera({-12, 0, 0});
  camera.DampX = 1000;
  camera.MaxRight = -20;
  camera.MinLeft = -1;
  camera.AreaColliderViewOffset = 8;
  zx::BoxCollider& area = AddArea(-14);
  camera.CurrentAreaCollider = &area;
  camera.UseWaveAreaCollider = true;
  engine.Frame();
  // Makes sure the area was really holding the camera before it is taken away.
  ASSERT_FLOAT_EQ(At(camera).x, -6);
  world().Destroy(area.gameObject());
  engine.Frame();  // gone between frames
  engine.Frame();
  // -12 lies within the street bounds of -20 to -1, so with the area gone the camera goes all the
  // way to its target.
  EXPECT_FLOAT_EQ(At(camera).x, -12);
  // The camera clears the flag itself, so nobody has to reset it after removing an area.
  EXPECT_FALSE(camera.UseWaveAreaCollider);
}

TEST_F(CameraFollowTest, APausedGameMovesNeitherCamera) {
  zx::GameObject& player = AddPlayer({0, 0, 0});
  CameraFollow& camera = AddCamera();
  camera.AdditionalOffset = {0.5f, 1, 0};
  camera.FollowZAxis = true;
  engine.Advance(0.5);
  // The player and the zoom point are moved just before the pause, so both cameras have somewhere
  // to go and standing still means something.
  player.transform().SetPosition({-6, 1, 2});
  camera.zoomPont = {0, 0, 3};
  const zx::Vec3 still = At(camera);
  const zx::Vec3 zoomStill = zoom->transform().localPosition;
  zx::Time::SetTimeScale(0);
  engine.Advance(1);
  // The time scale is shared by the whole program, so it is put back before the checks, whatever
  // their outcome.
  zx::Time::SetTimeScale(1);
  EXPECT_EQ(At(camera), still);
  EXPECT_EQ(zoom->transform().localPosition, zoomStill);
}

TEST_F(CameraFollowTest, TheAdditionalOffsetIsAddedOnceToTheFollowedPoint) {
  AddPlayer({-3, 0, 0});
  CameraFollow& camera = AddCamera();
  camera.heightOffset = -2;
  camera.AdditionalOffset = {0.5f, 1, 0.25f};
  // Long enough for the damping to settle. An offset added to the camera's own position every
  // frame would have drifted far off by then.
  engine.Advance(5);
  EXPECT_NEAR(At(camera).x, -3 + 0.5f, 1e-3f);
  EXPECT_NEAR(At(camera).y, 2 + 1, 1e-3f);
  // Depth is not followed here, so it is the plain distance plus the offset.
  EXPECT_FLOAT_EQ(At(camera).z, camera.distanceToTarget + 0.25f);
}

TEST_F(CameraFollowTest, TheZoomCameraEasesTowardsTheZoomPointAtRateThree) {
  CameraFollow& camera = AddCamera();
  camera.ChangeZPointTo(4);
  EXPECT_EQ(camera.zoomPont.z, 4);
  engine.Frame();
  // The zoom camera starts at 0, so one frame brings it 4 * 3 * kFrame closer; with a frame of
  // 1/60 s that is 0.2.
  EXPECT_NEAR(zoom->transform().localPosition.z, Lerp(0, 4, 3 * kFrame), 1e-5f);
}

}  // namespace
}  // namespace leveltest
