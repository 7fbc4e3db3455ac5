// The tweening package: its easing curves, its moves and scales in scaled
// game time, and what a new request does to one still running.
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace {

// Single precision is enough, since the formulas below work in float and are compared with
// EXPECT_FLOAT_EQ.
constexpr float kPi = 3.14159265358979f;

TEST(TweenEase, CurvesFollowTheirFormulas) {
  struct Case {
    zx::Ease ease;
    // A plain function pointer will do because the lambdas in the table capture nothing; one that
    // captured a value would not convert.
    float (*formula)(float);
  };
  // Worked values at t = 0.5: InCirc gives 1 - sqrt(0.75), about 0.134, while OutSine gives sin(pi
  // / 4), about 0.707. Swapping an "in" curve for an "out" curve therefore shows up clearly.
  const Case cases[] = {
      {zx::Ease::Linear, [](float t) { return t; }},
      {zx::Ease::InCirc, [](float t) { return 1 - std::sqrt(1 - t * t); }},
      {zx::Ease::OutSine, [](float t) { return std::sin(t * kPi / 2); }},
      {zx::Ease::InSine, [](float t) { return 1 - std::cos(t * kPi / 2); }},
  };
  for (const Case& c : cases)
    for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f})
      EXPECT_FLOAT_EQ(zx::Evaluate(c.ease, t), c.formula(t)) << static_cast<int>(c.ease) << " at " << t;
}

TEST(TweenEase, EveryCurveRunsFromZeroToOneAndClampsOutsideIt) {
  for (zx::Ease ease : {zx::Ease::Linear, zx::Ease::InCirc, zx::Ease::OutCirc, zx::Ease::InSine, zx::Ease::OutSine,
                        zx::Ease::InOutSine, zx::Ease::InQuad, zx::Ease::OutQuad, zx::Ease::OutBack,
                        zx::Ease::Bounce}) {
    EXPECT_NEAR(zx::Evaluate(ease, 0), 0, 1e-6) << static_cast<int>(ease);
    EXPECT_NEAR(zx::Evaluate(ease, 1), 1, 1e-6) << static_cast<int>(ease);
    // Clamping is compared exactly, and against the curve's own end value instead of a literal 0
    // or 1. The small rounding tolerated at the ends above therefore does not matter here.
    EXPECT_EQ(zx::Evaluate(ease, -3), zx::Evaluate(ease, 0)) << static_cast<int>(ease);
    EXPECT_EQ(zx::Evaluate(ease, 7), zx::Evaluate(ease, 1)) << static_cast<int>(ease);
  }
}

TEST(TweenEase, BounceTouchesDownBeforeItSettles) {
  // The first landing comes at t = 1 / 2.75; it then rises and falls again.
  EXPECT_NEAR(zx::Evaluate(zx::Ease::Bounce, 1 / 2.75f), 1, 1e-5);
  // 1.5 / 2.75 lies midway between the landings at 1 / 2.75 and 2 / 2.75, so it is the lowest
  // point of that rebound, where the value has dropped back to 0.75.
  EXPECT_LT(zx::Evaluate(zx::Ease::Bounce, 1.5f / 2.75f), 1);
  EXPECT_NEAR(zx::Evaluate(zx::Ease::Bounce, 1.5f / 2.75f), 0.75f, 1e-5);
}

TEST(TweenEase, NamesAsScenesUseThem) {
  struct Case {
    const char* name;
    zx::Ease ease;
  };
  const Case cases[] = {{"easeInCirc", zx::Ease::InCirc}, {"easeOutSine", zx::Ease::OutSine},
                        {"bounce", zx::Ease::Bounce},     {"linear", zx::Ease::Linear}};
  // Matching is exact and case-sensitive. An unknown name gives nullopt, not a default curve, so
  // the caller has to choose the fallback.
  for (const Case& c : cases) EXPECT_EQ(zx::EaseFromName(c.name), c.ease) << c.name;
  for (const char* unknown : {"", "EaseInCirc", "bounceOut", "easeincirc"})
    EXPECT_EQ(zx::EaseFromName(unknown), std::nullopt) << unknown;
}

class TweenTest : public ::testing::Test {
protected:
  TweenTest() : object_(engine_.world().CreateObject("Moving")) {}
  zx::Transform& transform() { return object_.transform(); }

  // The engine must stay declared before object_: members are initialised in declaration order,
  // and the reference is bound to an object made in this engine's world.
  zx::Engine engine_;
  zx::GameObject& object_;
};

// The arguments after the target are the duration and then the delay, so this move runs from 0.5 s
// to 1.5 s. The three checks fall at 0.45 s, 1.0 s and 1.6 s.
TEST_F(TweenTest, AMoveWaitsOutItsDelayThenFollowsItsEasing) {
  zx::Tween::MoveLocal(object_, {100, 0, 0}, 1.0f, 0.5f, zx::Ease::InCirc);
  engine_.Advance(0.45);
  EXPECT_EQ(transform().localPosition, zx::Vec3::Zero());
  engine_.Advance(0.55);  // half-way
  // InCirc at one half is about 0.134, so x should be near 13.4. The curve climbs at roughly 58
  // units a second there, so the tolerance of 2.5 forgives about 0.04 s of timing difference.
  EXPECT_NEAR(transform().localPosition.x, 100 * zx::Evaluate(zx::Ease::InCirc, 0.5f), 2.5f);
  engine_.Advance(0.6);
  EXPECT_EQ(transform().localPosition, zx::Vec3(100, 0, 0));
  EXPECT_FALSE(zx::Tween::IsTweening(object_));
}

TEST_F(TweenTest, AWorldMoveEndsAtTheWorldPositionUnderAMovedParent) {
  zx::GameObject& parent = engine_.world().CreateObject("Parent");
  parent.transform().localPosition = {10, 20, 0};
  zx::GameObject& child = engine_.world().CreateObject("Child", &parent);
  // The target is a world position. With the parent at (10, 20, 0), unrotated and unscaled, the
  // child's local position has to end at (50 - 10, 50 - 20, 0).
  zx::Tween::Move(child, {50, 50, 0}, 0.2f);
  engine_.Advance(0.3);
  EXPECT_EQ(child.transform().position(), zx::Vec3(50, 50, 0));
  EXPECT_EQ(child.transform().localPosition, zx::Vec3(40, 30, 0));
}

TEST_F(TweenTest, RunsInScaledTime) {
  zx::Tween::ScaleTo(object_, {2, 2, 2}, 0.5f);
  zx::Time::SetTimeScale(0);
  engine_.Advance(2);
  EXPECT_EQ(transform().localScale, zx::Vec3::One()) << "a paused game holds the tween";
  // At half speed 0.6 s of real time adds 0.3 s to the tween, short of its 0.5 s. The next 0.5 s
  // adds 0.25 s and brings it to 0.55 s, past the end.
  zx::Time::SetTimeScale(0.5);
  engine_.Advance(0.6);
  EXPECT_TRUE(zx::Tween::IsTweening(object_)) << "0.3 s of game time so far";
  engine_.Advance(0.5);
  EXPECT_EQ(transform().localScale, zx::Vec3(2, 2, 2));
  // The scale is set through a static call, not through engine_, so it is put back to normal
  // before the test ends.
  zx::Time::SetTimeScale(1);
}

// With no duration there is nothing to interpolate: the object stays put through the 0.2 s delay
// and is then at the target in one step.
TEST_F(TweenTest, ZeroTimeJumpsWhenTheDelayEnds) {
  zx::Tween::MoveLocal(object_, {0, -30, 0}, 0, 0.2f);
  engine_.Advance(0.1);
  EXPECT_EQ(transform().localPosition, zx::Vec3::Zero());
  engine_.Advance(0.15);
  EXPECT_EQ(transform().localPosition, zx::Vec3(0, -30, 0));
}

TEST_F(TweenTest, ANewMoveReplacesARunningOneFromWhereTheObjectIs) {
  zx::Tween::MoveLocal(object_, {-1000, 0, 0}, 1.0f, 0, zx::Ease::Linear);
  engine_.Advance(0.5);
  const float halfWay = transform().localPosition.x;
  // This stops the test if the first move never got going; with the object still at zero, the
  // later checks would pass without proving anything.
  ASSERT_LT(halfWay, -100);
  // The new move waits 0.3 s and runs 0.4 s, so it is still waiting at 0.25 s and finished by 0.85
  // s. It has to start from halfWay, not from the old move's origin or target.
  zx::Tween::MoveLocal(object_, zx::Vec3::Zero(), 0.4f, 0.3f, zx::Ease::Linear);
  engine_.Advance(0.25);
  EXPECT_FLOAT_EQ(transform().localPosition.x, halfWay) << "the old move stopped at once; the new one waits";
  engine_.Advance(0.6);
  EXPECT_EQ(transform().localPosition, zx::Vec3::Zero());
  engine_.Advance(1);
  EXPECT_EQ(transform().localPosition, zx::Vec3::Zero()) << "the old move never comes back";
}

// Replacement happens when the request is made, not when its motion begins. Had the first move
// survived, it would have run from 0.5 s to 0.7 s and left the object at x = 500 well before the
// check.
TEST_F(TweenTest, ANewMoveDropsOneStillWaitingOutItsDelay) {
  zx::Tween::MoveLocal(object_, {500, 0, 0}, 0.2f, 0.5f);
  zx::Tween::MoveLocal(object_, {0, 80, 0}, 0.2f, 0);
  engine_.Advance(1.5);
  EXPECT_EQ(transform().localPosition, zx::Vec3(0, 80, 0));
}

// A new request replaces a running one of the same kind. A move and a scale change different parts
// of the transform, so neither cancels the other.
TEST_F(TweenTest, AMoveAndAScaleOfOneObjectRunSideBySide) {
  zx::Tween::MoveLocal(object_, {0, 40, 0}, 0.3f);
  zx::Tween::ScaleTo(object_, zx::Vec3::Zero(), 0.3f);
  engine_.Advance(0.4);
  EXPECT_EQ(transform().localPosition, zx::Vec3(0, 40, 0));
  EXPECT_EQ(transform().localScale, zx::Vec3::Zero());
}

TEST_F(TweenTest, TweensOfADestroyedObjectAreDropped) {
  zx::Tween::MoveLocal(object_, {0, 40, 0}, 1.0f);
  engine_.world().Destroy(object_);
  engine_.Advance(0.2);
  // Only 0.2 s of the 1 s move has passed, so it cannot have ended by itself. The total count is
  // asked for because IsTweening would need the destroyed object.
  EXPECT_EQ(zx::Tween::ActiveCount(), 0u);
}

}  // namespace
