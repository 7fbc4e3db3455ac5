/*
 * Checks that a hit stop slows time for a short real-time span and then gives normal speed back,
 * without disturbing a slow motion or a pause. HitStop and SlowMotionDelay sit on the same camera
 * and both work through the one global time scale, so the tests read that scale after moving the
 * engine on.
 */
#include "platform/effects/HitStop.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Records.h"
#include "platform/core/Time.h"
#include "platform/effects/SlowMotionDelay.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

class HitStopTest : public ::testing::Test {
protected:
  // The body runs after the members are initialised, so this first frame already includes the
  // camera and both components.
  HitStopTest() { engine_.Frame(); }
  Engine engine_{testsupport::QuietOptions()};
  GameObject& camera_ = engine_.world().CreateObject("Main Camera");
  HitStop& stop_ = camera_.AddComponent<HitStop>();
  SlowMotionDelay& slow_ = camera_.AddComponent<SlowMotionDelay>();
};

TEST_F(HitStopTest, HaltsForItsRealTimeThenNormalSpeedComesBack) {
  stop_.Stop(0.07f);
  EXPECT_FLOAT_EQ(Time::timeScale(), stop_.stopTimeScale);
  EXPECT_EQ(Records::Count("effect", "hitstop"), 1);
  engine_.Advance(0.05);
  EXPECT_TRUE(stop_.IsStopped());
  engine_.Advance(0.05);
  EXPECT_FALSE(stop_.IsStopped());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(HitStopTest, NeverTouchesASlowMotionOrAPause) {
  // The flags say what happens before and after the call to Stop.
  struct Case {
    const char* what;
    bool slowFirst, pauseFirst, slowDuring, pauseDuring;
    float scaleAfter;  // once the stop would be over
  };
  const Case cases[] = {
      {"a stop in slow motion does nothing", true, false, false, false, 0.2f},
      {"a stop in a pause does nothing", false, true, false, false, 0},
      {"a slow motion begun during a stop runs its course", false, false, true, false, 0.2f},
      {"a pause begun during a stop stays", false, false, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The pause cases leave the scale at 0, so it is reset here.
    Time::SetTimeScale(1);
    if (c.slowFirst) slow_.StartSlowMotionDelay(0.5f);
    if (c.pauseFirst) Time::SetTimeScale(0);
    stop_.Stop(0.07f);
    if (c.slowDuring) slow_.StartSlowMotionDelay(0.5f);
    if (c.pauseDuring) Time::SetTimeScale(0);
    // Past the stop's 0.07 s but inside the slow motion's 0.5 s. The next advance brings the total
    // to 0.65 s, past both.
    engine_.Advance(0.15);
    EXPECT_FLOAT_EQ(Time::timeScale(), c.scaleAfter);
    engine_.Advance(0.5);
    if (c.slowFirst || c.slowDuring) {
      EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "the slow motion still ends";
    }
    // Switching the component off ends a slow motion that might still run, so none reaches the
    // next case.
    slow_.SetEnabled(false);
    slow_.SetEnabled(true);
  }
}

}  // namespace
}  // namespace zx
