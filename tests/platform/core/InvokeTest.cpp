// Named callbacks: due times in scaled time, order, cancelling, and receivers that are gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ClassDB.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

using Lines = std::vector<std::string>;

// Writes "<its name>.<callback>" for every callback it receives.
class CoreTestInvokeTarget : public Component {
public:
  // The log is borrowed and written to on every callback, so the caller must keep it alive for as
  // long as the target can still be called.
  CoreTestInvokeTarget(std::string name, Lines* log) : name_(std::move(name)), log_(log) {}
  void Note(const std::string& what) { log_->push_back(name_ + "." + what); }

private:
  std::string name_;
  Lines* log_;
};

// Registration makes these callbacks reachable by the string given to Invoke. Each one notes its
// name before doing anything else, so a callback that cancels others still leaves a trace of
// having run.
ZX_REGISTER(CoreTestInvokeTarget) {
  using T = CoreTestInvokeTarget;
  c.lambda("A", [](T& t) { t.Note("A"); });
  c.lambda("B", [](T& t) { t.Note("B"); });
  c.lambda("C", [](T& t) { t.Note("C"); });
  c.lambda("CancelB", [](T& t) {
    t.Note("CancelB");
    t.CancelInvoke("B");
  });
  c.lambda("CancelAll", [](T& t) {
    t.Note("CancelAll");
    t.CancelInvoke();
  });
  c.lambda("Again", [](T& t) {
    t.Note("Again");
    // Queues itself again from inside its own run, with no delay.
    t.Invoke("Again", 0);
  });
  // Takes one int, so a call by name without arguments finds nothing to run. A "Takes" line in the
  // log would mean that it was called anyway.
  c.lambda("Takes", [](T& t, int) { t.Note("Takes"); });
}

class CoreInvoke : public ::testing::Test {
protected:
  CoreTestInvokeTarget& AddTarget(const std::string& name) {
    return engine_.world().CreateObject(name).AddComponent<CoreTestInvokeTarget>(name, &log_);
  }

  // Declared before the engine and so destroyed after it, because targets in the world keep a
  // pointer to it.
  Lines log_;
  Engine engine_{testsupport::QuietOptions()};
};

struct DelayCase {
  float timeScale;
  int dueFrame;  // with frames of 0.1 s and a delay of 0.5 s
};

TEST(CoreInvokeDelay, ACallbackRunsInTheFrameThatReachesItsDelayInScaledTime) {
  // Each frame adds 0.1 s times the scale. At 1.0 the delay of 0.5 s is reached in frame 5, and at
  // 0.5 each frame adds 0.05 s, so it takes 10. At 2.0 two frames give 0.4 s and the third gives
  // 0.6 s, so the callback runs in frame 3.
  const DelayCase cases[] = {{1.0f, 5}, {0.5f, 10}, {2.0f, 3}};
  for (const DelayCase& c : cases) {
    SCOPED_TRACE(c.timeScale);
    Engine engine(testsupport::QuietOptions());
    Lines log;
    auto& target = engine.world().CreateObject("T").AddComponent<CoreTestInvokeTarget>("T", &log);
    Time::SetTimeScale(c.timeScale);
    target.Invoke("A", 0.5f);
    EXPECT_TRUE(target.IsInvoking("A"));
    int ranIn = 0;
    // Stops at the first frame that logs something. If nothing runs within 20 frames, ranIn stays
    // 0 and matches no case.
    for (int frame = 1; frame <= 20 && !ranIn; ++frame) {
      engine.Frame(0.1);
      if (!log.empty()) ranIn = frame;
    }
    EXPECT_EQ(ranIn, c.dueFrame);
    EXPECT_EQ(log, Lines{"T.A"}) << "once";
    EXPECT_FALSE(target.IsInvoking("A"));
  }
}

TEST_F(CoreInvoke, TimeScaleZeroHoldsCallbacks) {
  auto& target = AddTarget("T");
  Time::SetTimeScale(0.0f);
  target.Invoke("A", 0.1f);
  // At scale zero no scaled time passes, so even a hundred frames do not bring the 0.1 s delay
  // closer.
  for (int i = 0; i < 100; ++i) engine_.Frame();
  EXPECT_TRUE(log_.empty());
  Time::SetTimeScale(1.0f);
  engine_.Frame(0.2);
  EXPECT_EQ(log_, Lines{"T.A"});
}

TEST_F(CoreInvoke, CallbacksDueInOneFrameRunByDueTimeThenByCallOrder) {
  auto& t = AddTarget("T");
  auto& u = AddTarget("U");
  t.Invoke("B", 0.3f);
  u.Invoke("A", 0.1f);
  t.Invoke("A", 0.1f);
  t.Invoke("C", 0.2f);
  u.Invoke("C", 0.0f);
  // One long frame makes all five due together. U.A comes before T.A at 0.1 s because it was
  // invoked first, although T is the older object.
  engine_.Frame(1.0);
  EXPECT_EQ(log_, (Lines{"U.C", "U.A", "T.A", "T.C", "T.B"}));
}

TEST_F(CoreInvoke, CancelInvokeDropsAllOrOnlyTheNamedCallbacks) {
  auto& t = AddTarget("T");
  auto& u = AddTarget("U");
  t.Invoke("A", 0.1f);
  t.Invoke("B", 0.1f);
  t.Invoke("B", 0.2f);
  u.Invoke("B", 0.1f);
  // Both pending "B" entries of t go, the one at 0.1 s and the one at 0.2 s, since the name
  // selects callbacks and not a single call.
  t.CancelInvoke("B");
  EXPECT_FALSE(t.IsInvoking("B"));
  EXPECT_TRUE(t.IsInvoking("A"));
  EXPECT_TRUE(u.IsInvoking("B")) << "another receiver's callbacks stay";
  engine_.Frame(1.0);
  EXPECT_EQ(log_, (Lines{"T.A", "U.B"}));

  log_.clear();
  t.Invoke("A", 0.1f);
  t.Invoke("B", 0.1f);
  t.CancelInvoke();
  engine_.Frame(1.0);
  EXPECT_TRUE(log_.empty());
}

TEST_F(CoreInvoke, ACancelMadeByAnEarlierCallbackOfTheSameFrameStopsALaterOne) {
  auto& t = AddTarget("T");
  auto& u = AddTarget("U");
  // The due times put each cancel ahead of what it should stop: CancelB at 0.1 s removes T's B at
  // 0.2 s, and CancelAll at 0.4 s removes U's A at 0.5 s. U's B at 0.3 s survives the first
  // cancel, which concerns T alone. Collecting the due callbacks up front and running them
  // unchecked would break this.
  t.Invoke("CancelB", 0.1f);
  t.Invoke("B", 0.2f);
  u.Invoke("B", 0.3f);
  u.Invoke("CancelAll", 0.4f);
  u.Invoke("A", 0.5f);
  engine_.Frame(1.0);  // all of them are due in this frame
  EXPECT_EQ(log_, (Lines{"T.CancelB", "U.B", "U.CancelAll"}));
}

TEST_F(CoreInvoke, ACallbackInvokingItselfWithoutDelayRunsOncePerFrame) {
  auto& t = AddTarget("T");
  t.Invoke("Again", 0);
  // A callback queued during the run has to wait for the next frame. Running it in the same frame
  // would repeat without end, as its delay is zero.
  for (int i = 0; i < 3; ++i) engine_.Frame();
  EXPECT_EQ(log_, (Lines{"T.Again", "T.Again", "T.Again"}));
}

TEST_F(CoreInvoke, AMissingMethodOrAGoneReceiverIsNotAnError) {
  auto& t = AddTarget("T");
  auto& gone = AddTarget("Gone");
  auto& marked = AddTarget("Marked");
  t.Invoke("NoSuchMethod", 0.1f);
  t.Invoke("Takes", 0.1f);  // needs an argument: not callable by name without one
  // The longer delay keeps this callback pending while its receiver is removed. The test relies on
  // a default frame being shorter than 0.1 s, so that nothing of Marked is due before it is
  // destroyed either.
  gone.Invoke("A", 0.5f);
  marked.Invoke("A", 0.1f);
  engine_.world().Destroy(gone.gameObject());
  engine_.Frame();  // gone leaves at the end of this frame
  // Marked is doomed but still in the world when its callback comes due in the next frame, whereas
  // Gone has already left.
  engine_.world().Destroy(marked.gameObject());
  engine_.Frame(1.0);
  EXPECT_TRUE(log_.empty());
  EXPECT_TRUE(Log::Entries().empty());
  // Calls that could not be delivered are dropped, not kept for another try.
  EXPECT_EQ(engine_.scheduler().PendingInvokeCount(), 0u);
}

}  // namespace
}  // namespace zx
