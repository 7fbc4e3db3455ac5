// Camera shake, slow motion and named visual effects.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Records.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/effects/CameraShake.h"
#include "platform/effects/Effects.h"
#include "platform/effects/SlowMotionDelay.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

using Lines = std::vector<std::string>;

// A camera carrying both effects in a running engine. The position is set before the first frame,
// so the components start with the camera already at its resting place.
class ShakeAndSlowMotion : public ::testing::Test {
protected:
  ShakeAndSlowMotion() {
    camera_.transform().localPosition = {1, 2, -10};
    engine_.Frame();  // Start
  }

  // Members are initialised in the order they are declared: the camera needs the engine's world,
  // and the components need the camera.
  Engine engine_{testsupport::QuietOptions()};
  GameObject& camera_ = engine_.world().CreateObject("Main Camera");
  CameraShake& shake_ = camera_.AddComponent<CameraShake>();
  SlowMotionDelay& slow_ = camera_.AddComponent<SlowMotionDelay>();
};

TEST_F(ShakeAndSlowMotion, SlowMotionLastsItsDurationInRealTime) {
  slow_.StartSlowMotionDelay(0.2f);
  EXPECT_EQ(Records::Recent("effect"), Lines{"slowmotion"});
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
  const double gameStart = Time::timeExact();
  engine_.Advance(0.15);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
  engine_.Advance(0.05);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(slow_.IsSlow());
  // 0.2 s of real time at a scale of 0.2 is 0.04 s of game time. The tolerance, 0.2 / 60, is the
  // game time of one frame at that scale.
  EXPECT_NEAR(Time::timeExact() - gameStart, 0.2 * 0.2, 0.2 / 60);
}

TEST_F(ShakeAndSlowMotion, SlowMotionStartedAgainWaitsAnew) {
  slow_.StartSlowMotionDelay(0.2f);
  engine_.Advance(0.1);
  // Starts again while the scale is already 0.2. The end must still bring back 1, not the slowed
  // scale found here, and the wait of 1.5 s counts from this call: 1.4 s later it is still slow,
  // 0.1 s after that it is over.
  slow_.StartSlowMotionDelay(1.5f);
  engine_.Advance(1.4);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
  engine_.Advance(0.1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(Records::Count("effect", "slowmotion"), 2);
}

TEST_F(ShakeAndSlowMotion, SlowMotionLeavesAPauseAloneAndEndsWithItsComponent) {
  slow_.StartSlowMotionDelay(0.2f);
  Time::SetTimeScale(0);  // paused meanwhile
  // Runs past the 0.2 s duration. The end of the slow motion must not write 1 over the pause.
  engine_.Advance(0.5);
  EXPECT_EQ(Time::timeScale(), 0);
  Time::SetTimeScale(1);

  slow_.StartSlowMotionDelay(10);
  // Ten seconds are far from over, so the scale can return to 1 here only because the component is
  // switched off. The destroyed camera below checks the same for removal.
  slow_.SetEnabled(false);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  slow_.SetEnabled(true);
  slow_.StartSlowMotionDelay(10);
  engine_.world().Destroy(camera_);
  engine_.Frame();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(ShakeAndSlowMotion, ShakeJittersThenReturnsExactly) {
  const Vec3 rest = camera_.transform().localPosition;
  shake_.Shake(0.1f);
  shake_.Shake(0.3f);
  EXPECT_EQ(Records::Recent("effect"), (Lines{"shake 0.1", "shake 0.3"}));
  // Gathered over ten frames, because one frame's random offset could happen to be zero.
  bool moved = false;
  for (int frame = 0; frame < 10; ++frame) {
    engine_.Frame();
    const Vec3 offset = camera_.transform().localPosition - rest;
    EXPECT_LE(std::fabs(offset.x), 0.3f);
    EXPECT_LE(std::fabs(offset.y), 0.3f);
    // The jitter stays in the picture plane; the camera's depth must not change.
    EXPECT_EQ(offset.z, 0);
    moved = moved || offset != Vec3::Zero();
  }
  EXPECT_TRUE(moved);
  engine_.Advance(0.3);
  EXPECT_FALSE(shake_.IsShaking());
  // Compared exactly, so no rounding remainder of the added offsets may stay behind.
  EXPECT_EQ(camera_.transform().localPosition, rest);
}

TEST_F(ShakeAndSlowMotion, ShakeRunsInRealTimeEvenWhenPaused) {
  const Vec3 rest = camera_.transform().localPosition;
  // With a scale of 0 no game time passes, so a shake that counted game time would never end.
  Time::SetTimeScale(0);
  shake_.Shake(0.1f);
  engine_.Advance(0.5);
  EXPECT_EQ(camera_.transform().localPosition, rest);
  Time::SetTimeScale(1);
}

// Places its object every frame, as a follow camera does.
class Follower : public Component {
public:
  Vec3 target{5, 0, -10};
  void Update() override { transform().localPosition = target; }
};

// Both components write the same position. The target changes after a tenth of a second, so the
// camera must end at the follower's latest target and not at a place remembered from before.
TEST_F(ShakeAndSlowMotion, ShakeLeavesAFollowCameraWhereItPutsIt) {
  Follower& follow = camera_.AddComponent<Follower>();
  shake_.Shake(0.2f);
  engine_.Advance(0.1);
  follow.target = {6, 0, -10};
  engine_.Advance(0.4);
  EXPECT_EQ(camera_.transform().localPosition, Vec3(6, 0, -10));
}

TEST(VisualEffects, ShownEffectsAreRecordedByName) {
  Engine engine(testsupport::QuietOptions());
  Effects::ShowEffect("HitEffect", {1, 1, 0});
  // An empty name leaves no record, which is why two names are expected from three calls.
  Effects::ShowEffect("", {0, 0, 0});
  Effects::ShowEffect("LandDust", {0, 0, 0});
  EXPECT_EQ(Records::Recent("vfx"), (Lines{"HitEffect", "LandDust"}));
}

}  // namespace
}  // namespace zx
