// The engine's clocks: scaled and unscaled time and the fixed physics steps.
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "tests/platform/core/HookProbe.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

// Expected clocks after one real second. Steps follow scaled time: at scale 0.5 that is 0.5 s, or
// 25 steps of 0.02 s.
struct ClockCase {
  float timeScale;
  double time;
  std::uint64_t steps;
};

TEST(CoreTime, SixtyFramesOfASixtiethAdvanceTheClocksByTheTimeScale) {
  const ClockCase cases[] = {{1.0f, 1.0, 50}, {0.5f, 0.5, 25}, {2.0f, 2.0, 100}, {0.0f, 0.0, 0}};
  for (const ClockCase& c : cases) {
    SCOPED_TRACE(c.timeScale);
    Engine engine(testsupport::QuietOptions());
    auto& probe = engine.world().CreateObject("P").AddComponent<coretest::HookProbe>("P", nullptr);
    // No step has a negative length, so a FixedUpdate that never ran cannot pass for a correct
    // one.
    float fixedDelta = -1;
    probe.On("FixedUpdate", [&](coretest::HookProbe&) { fixedDelta = Time::deltaTime(); });
    Time::SetTimeScale(c.timeScale);
    for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 60.0);

    // Sixty additions of 1/60 may round, so the time gets a tolerance. The step count gets none: a
    // sum a hair under 1 s must still give the 50th step.
    EXPECT_NEAR(Time::timeExact(), c.time, 1e-9);
    EXPECT_EQ(Time::physicsStepCount(), c.steps);
    EXPECT_EQ(probe.Count("FixedUpdate"), static_cast<int>(c.steps));
    EXPECT_NEAR(Time::unscaledTimeExact(), 1.0, 1e-9) << "real time moves whatever the scale";
    EXPECT_EQ(Time::frameCount(), 60u);
    EXPECT_EQ(probe.Count("Update"), 60);
    EXPECT_NEAR(Time::deltaTime(), c.timeScale / 60.0, 1e-6);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0 / 60.0, 1e-6);
    if (c.steps > 0) {
      EXPECT_FLOAT_EQ(fixedDelta, Time::fixedDeltaTime()) << "deltaTime inside a physics step is the step";
    }
  }
}

TEST(CoreTime, ALongFrameTakesEveryPhysicsStepItCovers) {
  Engine engine(testsupport::QuietOptions());
  engine.Frame(0.1);
  EXPECT_EQ(Time::physicsStepCount(), 5u);
  // 0.1 s was used up by five steps of 0.02 s, and 0.01 s is half a step, so nothing runs until
  // the next 0.01 s completes it.
  engine.Frame(0.01);
  EXPECT_EQ(Time::physicsStepCount(), 5u);
  engine.Frame(0.01);
  EXPECT_EQ(Time::physicsStepCount(), 6u) << "leftovers carry over to the next frame";
}

TEST(CoreTime, AFrameTakesAtMostItsCapOfPhysicsStepsAndSaysOnceThatItDroppedTheRest) {
  // Without the cap, 1e30 s would never be worked off: 1e30 - 0.02 is 1e30.
  Engine engine(testsupport::QuietOptions());
  auto& probe = engine.world().CreateObject("P").AddComponent<coretest::HookProbe>("P", nullptr);
  engine.Frame(1e30);
  EXPECT_EQ(Time::physicsStepCount(), static_cast<std::uint64_t>(Time::kMaxPhysicsStepsPerFrame));
  // An hour is far beyond the cap too, so time is dropped again, but the log must keep its single
  // entry from the first time.
  engine.Frame(3600.0);
  EXPECT_EQ(Time::physicsStepCount(), 2u * Time::kMaxPhysicsStepsPerFrame);
  EXPECT_EQ(probe.Count("Update"), 2);
  ASSERT_EQ(Log::Entries().size(), 1u);
  EXPECT_NE(Log::Entries()[0].text.find("Physics fell behind: dropped 1e+30 s of scaled time after 100 steps"),
            std::string::npos)
      << Log::Entries()[0].text;
  engine.Frame(1.0 / 60.0);
  // The two short frames make about 0.033 s, enough for one step. Any backlog kept from before
  // would push the count higher.
  engine.Frame(1.0 / 60.0);
  EXPECT_EQ(Time::physicsStepCount(), 2u * Time::kMaxPhysicsStepsPerFrame + 1) << "the backlog is gone";
}

TEST(CoreTime, TheTimeScaleRefusesWhatIsNotAFiniteNumberUpToAHundred) {
  struct ScaleCase {
    double requested;
    bool taken;
    float after;
  };
  const ScaleCase cases[] = {
      {0.5, true, 0.5f},   {0, true, 0.0f},      {100, true, 100.0f},
      {-3, true, 0.0f},  // below zero pauses, as it always did
      {100.5, false, 2.0f}, {1e30, false, 2.0f}, {std::numeric_limits<double>::infinity(), false, 2.0f},
      {std::numeric_limits<double>::quiet_NaN(), false, 2.0f},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.requested);
    Engine engine(testsupport::QuietOptions());
    // Starts from 2, a value no accepted case produces, so a refused request is seen to leave the
    // scale untouched.
    Time::SetTimeScale(2);
    EXPECT_EQ(Time::SetTimeScale(c.requested), c.taken);
    EXPECT_EQ(Time::timeScale(), c.after);
    // A refusal adds one log entry. The value -3 adds none, because it counts as taken and becomes
    // 0.
    EXPECT_EQ(Log::Entries().size(), c.taken ? 0u : 1u);
  }
}

TEST(CoreTime, ANewEngineStartsItsClocksAtZero) {
  {
    Engine first(testsupport::QuietOptions());
    // The clocks are read through static functions, so the scale and the frame left by this engine
    // would show in the next one if its start did not reset them.
    Time::SetTimeScale(0.25f);
    first.Frame(1.0);
  }
  Engine second(testsupport::QuietOptions());
  EXPECT_EQ(Time::timeExact(), 0.0);
  EXPECT_EQ(Time::frameCount(), 0u);
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace zx
