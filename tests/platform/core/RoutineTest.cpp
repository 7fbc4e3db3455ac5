// Waiting routines: when each kind of wait resumes, nesting, and ending with the owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "tests/platform/core/HookProbe.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

using Lines = std::vector<std::string>;

// Owner for the routines under test: it has no behaviour of its own, so what a test sees comes
// from the scheduler and the routine body.
class RoutineHost : public Component {
public:
  // Null until a test sets it, and it must be set before HoldAndWait starts, because the guard
  // writes through it unchecked. The counter lives outside the host so that it can still be read
  // once the host is destroyed.
  int* released = nullptr;  // counts guards of this host's routines that were let go
};

// Stamps a line with the frame count at the moment of the call, so "tick@3" fixes both the order
// and the frame. Before the first frame the stamp is "@0".
std::string At(const std::string& what) { return what + "@" + std::to_string(Time::frameCount()); }

Routine MarkAfterSeconds(double seconds, bool* resumed) {
  co_await WaitForSeconds{seconds};
  *resumed = true;
}

Routine MarkAfterRealSeconds(double seconds, bool* resumed) {
  co_await WaitForSecondsRealtime{seconds};
  *resumed = true;
}

// Waits before it logs, so the first tick belongs to the frame after the start. With zero frames
// it would finish without waiting at all.
Routine MarkEachFrame(int frames, Lines* log) {
  for (int i = 0; i < frames; ++i) {
    co_await NextFrame{};
    log->push_back(At("tick"));
  }
}

Routine MarkAfterPhysicsStep(Lines* log) {
  co_await NextPhysicsStep{};
  // Inside a physics step deltaTime equals the fixed step of 0.02 s, while the frames used here
  // last 1/60 s. The comparison therefore tells whether the routine resumed within the step or
  // elsewhere in the frame.
  log->push_back("step " + std::to_string(Time::physicsStepCount()) +
                 (Time::deltaTime() == Time::fixedDeltaTime() ? " inside" : " outside"));
}

// An operation that finishes when the test sets the flag, which puts the finishing frame under the
// test's control.
class FakeOperation : public AsyncOperation {
public:
  bool done = false;
  bool IsDone() const override { return done; }
};

// Keeps pointers to the operation and the log, so both must outlive the wait. The first line is
// logged before the await and so appears during StartCoroutine.
Routine MarkAfterOperation(const FakeOperation* operation, Lines* log) {
  log->push_back(At("waiting"));
  co_await WaitFor{*operation};
  log->push_back(At("done"));
}

// With zero frames the child never suspends and ends within the parent's co_await.
Routine Child(Lines* log, int frames) {
  log->push_back(At("child begins"));
  for (int i = 0; i < frames; ++i) co_await NextFrame{};
  log->push_back(At("child ends"));
}

Routine Parent(Lines* log, int childFrames) {
  log->push_back(At("parent begins"));
  // The parent goes on in the same frame in which the child ends, with no extra frame for the
  // hand-over: two child frames give "child ends@2" and then "parent continues@2".
  co_await Child(log, childFrames);
  log->push_back(At("parent continues"));
  co_await NextFrame{};
  log->push_back(At("parent ends"));
}

Routine Grandparent(Lines* log) {
  co_await Parent(log, 1);
  log->push_back(At("grandparent ends"));
}

// Touches its host when the routine is let go, as a scope guard would.
struct ReleaseOnExit {
  RoutineHost& host;
  // Reads the host while the coroutine frame is being destroyed, so the owner must let its
  // routines go before its own memory is released. This makes the guard a check on that order as
  // well as a counter.
  ~ReleaseOnExit() { ++*host.released; }
};

Routine HoldAndWait(RoutineHost& host, bool* resumed) {
  // The guard lives in the coroutine frame, so its destructor runs when a suspended routine is
  // destroyed, not just when the body reaches its end.
  ReleaseOnExit guard{host};
  // Far longer than any time the tests advance, so the routine can end here only by being let go.
  co_await WaitForSeconds{1e9};
  *resumed = true;
}

Routine StopSelfThenWait(RoutineHost& host, Lines* log) {
  log->push_back("before stop");
  // The routine is still running at this call, and a coroutine may be destroyed only while
  // suspended. The stop must therefore let the body run on to its next wait and drop it there.
  host.StopAllCoroutines();
  log->push_back("after stop");
  co_await NextFrame{};
  log->push_back("resumed");
}

class CoreRoutines : public ::testing::Test {
protected:
  RoutineHost& AddHost(const std::string& name = "Host") {
    return engine_.world().CreateObject(name).AddComponent<RoutineHost>();
  }
  Scheduler& scheduler() { return engine_.scheduler(); }

  Lines log_;
  int released_ = 0;
  // Declared last so that it is destroyed first: routines still waiting at that point hold
  // pointers to log_ and other members above.
  Engine engine_{testsupport::QuietOptions()};
};

struct SecondsCase {
  const char* label;
  std::vector<double> frames;  // real frame lengths
  int resumingFrame;           // 1-based; the first frame whose end reaches 4 s
};

TEST(CoreRoutineSeconds, WaitForSecondsResumesInTheFirstFrameThatReachesTheTime) {
  // Neither 1/60 nor 0.1 is exact in binary, so the running sum may land slightly beside 4 s. The
  // expected frames, 240 and 40, leave no room for rounding to cost a frame.
  std::vector<double> sixtieths(250, 1.0 / 60.0);
  std::vector<double> tenths(45, 0.1);
  const SecondsCase cases[] = {
      {"3.99 s then 0.01 s", {3.99, 0.01, 0.01}, 2},
      {"sixtieths", sixtieths, 240},
      {"tenths", tenths, 40},
      {"0.3 s overshooting", {0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3}, 14},
      {"one long frame", {10.0}, 1},
  };
  for (const SecondsCase& c : cases) {
    SCOPED_TRACE(c.label);
    Engine engine(testsupport::QuietOptions());
    auto& host = engine.world().CreateObject("Host").AddComponent<RoutineHost>();
    bool resumed = false;
    host.StartCoroutine(MarkAfterSeconds(4.0, &resumed));
    // Stays 0 if the routine never resumes, which matches no case because the expected frames
    // count from 1. For 0.3 s frames, 13 of them give 3.9 s and the 14th gives 4.2 s, hence 14.
    int resumedIn = 0;
    for (std::size_t i = 0; i < c.frames.size() && !resumed; ++i) {
      engine.Frame(c.frames[i]);
      if (resumed) resumedIn = static_cast<int>(i) + 1;
    }
    EXPECT_EQ(resumedIn, c.resumingFrame);
  }
}

TEST_F(CoreRoutines, NextFrameResumesOncePerFollowingFrame) {
  auto& probe = engine_.world().CreateObject("P").AddComponent<coretest::HookProbe>("P", nullptr);
  // Frame 1 passes before the handler is set, so the routine starts in the middle of frame 2. Its
  // first wait must not end in that same frame, which is why the first tick is at 3.
  engine_.Frame();
  probe.On("Update", [this](coretest::HookProbe& self) {
    self.On("Update", nullptr);
    log_.push_back(At("start"));
    self.StartCoroutine(MarkEachFrame(3, &log_));
  });
  for (int i = 0; i < 5; ++i) engine_.Frame();
  EXPECT_EQ(log_, (Lines{"start@2", "tick@3", "tick@4", "tick@5"}));
}

TEST_F(CoreRoutines, UnderTimeScaleZeroOnlyRealTimeWaitsResume) {
  RoutineHost& host = AddHost();
  bool scaled = false, real = false;
  // Set after the engine exists, since a new engine puts the scale back to 1.
  Time::SetTimeScale(0.0f);
  host.StartCoroutine(MarkAfterSeconds(1.0, &scaled));
  host.StartCoroutine(MarkAfterRealSeconds(1.0, &real));
  // 59 sixtieths are about 0.983 s, just short of the wait; the next frame completes the second.
  for (int i = 0; i < 59; ++i) engine_.Frame(1.0 / 60.0);
  EXPECT_FALSE(real);
  engine_.Frame(1.0 / 60.0);
  EXPECT_TRUE(real);
  for (int i = 0; i < 120; ++i) engine_.Frame(1.0 / 60.0);
  EXPECT_FALSE(scaled);
  EXPECT_EQ(Time::timeExact(), 0.0);
  Time::SetTimeScale(1.0f);
  // The scaled clock stood at 0 all along, so this one frame has to supply the whole second.
  engine_.Frame(1.0);
  EXPECT_TRUE(scaled) << "scaled waits go on once time moves again";
}

TEST_F(CoreRoutines, NextPhysicsStepResumesInsideTheNextStepAfterFixedUpdate) {
  auto& probe = engine_.world().CreateObject("P").AddComponent<coretest::HookProbe>("P", nullptr);
  probe.On("FixedUpdate", [this](coretest::HookProbe&) { log_.push_back("FixedUpdate"); });
  probe.StartCoroutine(MarkAfterPhysicsStep(&log_));
  engine_.Frame(1.0 / 60.0);  // too short for a step
  EXPECT_TRUE(log_.empty());
  // Two frames add up to about 0.033 s, which covers one step of 0.02 s. The routine's line must
  // come after the probe's FixedUpdate of that step.
  engine_.Frame(1.0 / 60.0);
  EXPECT_EQ(log_, (Lines{"FixedUpdate", "step 1 inside"}));
}

TEST_F(CoreRoutines, WaitForResumesInTheFrameTheOperationIsDone) {
  RoutineHost& host = AddHost();
  FakeOperation operation;
  host.StartCoroutine(MarkAfterOperation(&operation, &log_));
  for (int i = 0; i < 3; ++i) engine_.Frame();
  EXPECT_EQ(log_, Lines{"waiting@0"});
  operation.done = true;
  engine_.Frame();
  EXPECT_EQ(log_, (Lines{"waiting@0", "done@4"}));

  log_.clear();
  host.StartCoroutine(MarkAfterOperation(&operation, &log_));
  EXPECT_EQ(log_, (Lines{"waiting@4", "done@4"})) << "a finished operation does not wait at all";
}

TEST(CoreRoutineNesting, AnAwaitedRoutineRunsInsideItsParent) {
  struct Case {
    const char* label;
    int childFrames;
    Lines expected;
  };
  // In the second case everything up to the parent's own NextFrame runs inside StartCoroutine, so
  // four lines carry frame 0.
  const Case cases[] = {
      {"child waits", 2,
       {"parent begins@0", "child begins@0", "child ends@2", "parent continues@2", "parent ends@3"}},
      {"child does not wait", 0,
       {"parent begins@0", "child begins@0", "child ends@0", "parent continues@0", "parent ends@1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Engine engine(testsupport::QuietOptions());
    auto& host = engine.world().CreateObject("Host").AddComponent<RoutineHost>();
    Lines log;
    host.StartCoroutine(Parent(&log, c.childFrames));
    for (int i = 0; i < 5; ++i) engine.Frame();
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(engine.scheduler().RoutineCount(), 0u);
  }
}

// The child's single wait ends in frame 1 and the parent's in frame 2. Ending the parent resumes
// the grandparent at once, so both report frame 2.
TEST_F(CoreRoutines, RoutinesNestThreeDeep) {
  AddHost().StartCoroutine(Grandparent(&log_));
  for (int i = 0; i < 4; ++i) engine_.Frame();
  EXPECT_EQ(log_, (Lines{"parent begins@0", "child begins@0", "child ends@1", "parent continues@1", "parent ends@2",
                         "grandparent ends@2"}));
}

TEST_F(CoreRoutines, ARoutineRunsUpToItsFirstWaitAtOnce) {
  AddHost().StartCoroutine(MarkEachFrame(1, &log_));
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(scheduler().RoutineCount(), 1u);
  engine_.Frame();
  EXPECT_EQ(log_, Lines{"tick@1"});
  EXPECT_EQ(scheduler().RoutineCount(), 0u) << "a finished routine is let go";
}

struct OwnerCase {
  const char* label;
  bool destroyObject;  // else the component alone
};

TEST_F(CoreRoutines, RoutinesEndWithTheirOwnerWithoutResuming) {
  const OwnerCase cases[] = {{"object destroyed", true}, {"component destroyed", false}};
  for (const OwnerCase& c : cases) {
    SCOPED_TRACE(c.label);
    released_ = 0;
    RoutineHost& host = AddHost();
    host.released = &released_;
    bool resumed = false;
    host.StartCoroutine(HoldAndWait(host, &resumed));
    // Would tick in every later frame if it outlived its owner, so an empty log shows that it is
    // gone.
    host.StartCoroutine(MarkEachFrame(100, &log_));
    engine_.Frame();
    if (c.destroyObject) {
      engine_.world().Destroy(host.gameObject());
    } else {
      engine_.world().Destroy(host);
    }
    engine_.Frame();
    // Cleared after the frame that follows Destroy, so a last tick in that frame is neither
    // required nor forbidden.
    log_.clear();
    for (int i = 0; i < 3; ++i) engine_.Frame();
    EXPECT_TRUE(log_.empty());
    EXPECT_FALSE(resumed);
    // One, although two routines were ended, because only HoldAndWait carries the guard.
    EXPECT_EQ(released_, 1);
    EXPECT_EQ(scheduler().RoutineCount(), 0u);
  }
}

TEST(CoreRoutinesTeardown, RoutinesStillWaitingWhenTheEngineGoesAreLetGoSafely) {
  // Both variables stand outside the engine's scope because the guard writes its count while the
  // engine is being destroyed.
  int released = 0;
  bool resumed = false;
  {
    Engine engine(testsupport::QuietOptions());
    auto& host = engine.world().CreateObject("Host").AddComponent<RoutineHost>();
    host.released = &released;
    host.StartCoroutine(HoldAndWait(host, &resumed));
    engine.Frame();
  }
  EXPECT_EQ(released, 1);
  EXPECT_FALSE(resumed);
}

TEST_F(CoreRoutines, StopAllCoroutinesEndsOnlyTheOwnersRoutines) {
  RoutineHost& stopped = AddHost("Stopped");
  RoutineHost& other = AddHost("Other");
  Lines otherLog;
  stopped.StartCoroutine(MarkEachFrame(5, &log_));
  stopped.StartCoroutine(MarkEachFrame(5, &log_));
  other.StartCoroutine(MarkEachFrame(5, &otherLog));
  engine_.Frame();
  stopped.StopAllCoroutines();
  for (int i = 0; i < 3; ++i) engine_.Frame();
  EXPECT_EQ(log_, (Lines{"tick@1", "tick@1"}));
  // Four frames have passed and this routine wants five, so it is also the one still counted
  // below.
  EXPECT_EQ(otherLog.size(), 4u);
  EXPECT_EQ(scheduler().RoutineCount(), 1u);
}

TEST_F(CoreRoutines, ARoutineStoppingItsOwnRoutinesFinishesItsStepAndNeverResumes) {
  RoutineHost& host = AddHost();
  host.StartCoroutine(StopSelfThenWait(host, &log_));
  for (int i = 0; i < 3; ++i) engine_.Frame();
  EXPECT_EQ(log_, (Lines{"before stop", "after stop"}));
  EXPECT_EQ(scheduler().RoutineCount(), 0u);
}

}  // namespace
}  // namespace zx
