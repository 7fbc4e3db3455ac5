// Lifecycle hooks as the world calls them: order, batches, enabling and activation.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "tests/platform/core/HookProbe.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

using coretest::HookProbe;
using coretest::HooksOf;
using Lines = std::vector<std::string>;

// Frames of one physics step each, so FixedUpdate runs once per frame.
constexpr double kStepFrame = 0.02;

// The probes of a test share one log, so the order of its lines is the order of hooks across
// objects. Tests build probes, run frames and compare what TakeLog returns.
class CoreLifecycle : public ::testing::Test {
protected:
  // Gives every probe an object of its own with the same name. Outside a batch the probe has
  // already received Awake and OnEnable when this returns.
  HookProbe& AddProbe(const std::string& name, GameObject* parent = nullptr) {
    return world().CreateObject(name, parent).AddComponent<HookProbe>(name, &log_);
  }
  World& world() { return engine_.world(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Frame(kStepFrame);
  }
  // Hands over the lines and leaves the log empty, so the next check sees only hooks called since
  // this one.
  Lines TakeLog() { return std::exchange(log_, {}); }

  Lines log_;  // outlives the engine, whose teardown still calls hooks
  Engine engine_{testsupport::QuietOptions()};
};

TEST_F(CoreLifecycle, AwakeAndOnEnableComeAtOnceAndStartBeforeTheFirstFrameHooks) {
  AddProbe("A");
  EXPECT_EQ(TakeLog(), (Lines{"A.Awake", "A.OnEnable"}));
  Frames(2);
  // Start appears in the first frame only, and ahead of FixedUpdate, not just ahead of Update.
  EXPECT_EQ(TakeLog(), (Lines{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate",  //
                              "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(CoreLifecycle, EachPhaseVisitsEveryComponentInCreationOrder) {
  AddProbe("A");
  AddProbe("B");
  // Drops the Awake and OnEnable lines from building the probes.
  TakeLog();
  Frames(1);
  // The walk finishes one phase for all components before the next begins: B.FixedUpdate comes
  // before A.Update.
  EXPECT_EQ(TakeLog(), (Lines{"A.Start", "B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update",
                              "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(CoreLifecycle, ObjectsBuiltInABatchWakeWhenTheOutermostBatchClosesWithTheirFieldsSet) {
  HookProbe* outer = nullptr;
  HookProbe* inner = nullptr;
  {
    // While a batch is open, new components are built but not woken. This lets a builder set
    // fields after AddComponent and still have Awake see them.
    World::Batch batch(world());
    outer = &AddProbe("Outer");
    outer->setting = 7;
    {
      World::Batch nested(world());
      inner = &AddProbe("Inner");
      inner->setting = 3;
    }
    EXPECT_TRUE(log_.empty()) << "a nested batch closing must not wake anything";
  }
  // Waking goes object by object, each with Awake and then OnEnable, and the outer one comes first
  // because it was created first.
  EXPECT_EQ(TakeLog(), (Lines{"Outer.Awake", "Outer.OnEnable", "Inner.Awake", "Inner.OnEnable"}));
  EXPECT_EQ(outer->settingSeenInAwake, 7);
  EXPECT_EQ(inner->settingSeenInAwake, 3);
}

// Something switched off while built, then switched on after two frames.
struct SwitchCase {
  const char* label;
  // Switches one of three things: the component, its object or the parent of its object. Each case
  // ignores the arguments it does not need.
  std::function<void(GameObject& parent, HookProbe& probe, bool on)> flip;
  Lines whileOff;  // hooks of the probe from building through two frames
  Lines afterOn;   // hooks of the probe from switching on through one frame
};

TEST_F(CoreLifecycle, SwitchedOffComponentsGetNoHooksUntilSwitchedOn) {
  const Lines frameHooks{"FixedUpdate", "Update", "LateUpdate"};
  // A disabled component on an active object still gets Awake, while an inactive object or parent
  // holds back Awake as well. That is why Awake moves from the first list to the second in the
  // last two cases.
  const SwitchCase cases[] = {
      {"disabled component", [](GameObject&, HookProbe& p, bool on) { p.SetEnabled(on); },
       {"Awake"}, {"OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}},
      {"inactive object", [](GameObject&, HookProbe& p, bool on) { p.gameObject().SetActive(on); },
       {}, {"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}},
      {"inactive parent", [](GameObject& parent, HookProbe&, bool on) { parent.SetActive(on); },
       {}, {"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.label);
    GameObject* parent = nullptr;
    HookProbe* probe = nullptr;
    {
      World::Batch batch(world());
      parent = &world().CreateObject("Parent");
      probe = &AddProbe("P", parent);
      // Has to happen before the batch closes. After that the probe would already have received
      // Awake and OnEnable, and the case would test switching off a live component instead.
      c.flip(*parent, *probe, false);
    }
    Frames(2);
    EXPECT_EQ(HooksOf(TakeLog(), "P"), c.whileOff);
    c.flip(*parent, *probe, true);
    Frames(1);
    EXPECT_EQ(HooksOf(TakeLog(), "P"), c.afterOn);
    // All cases share one engine, so the tree is destroyed, a frame lets it leave, and its last
    // hooks are thrown away before the next case builds its own.
    world().Destroy(*parent);
    Frames(1);
    TakeLog();
  }
}

TEST_F(CoreLifecycle, DeactivatingAnObjectDisablesItsWholeSubtreeAndReactivatingEnablesIt) {
  HookProbe& p = AddProbe("P");
  HookProbe& c = AddProbe("C", &p.gameObject());
  // Builds a chain of three, P over C over G, so the change has to travel further than direct
  // children.
  AddProbe("G", &c.gameObject());
  Frames(1);
  TakeLog();

  p.gameObject().SetActive(false);
  // The hooks are called inside SetActive itself, parent before child, without waiting for a
  // frame.
  EXPECT_EQ(TakeLog(), (Lines{"P.OnDisable", "C.OnDisable", "G.OnDisable"}));
  Frames(2);
  EXPECT_EQ(TakeLog(), Lines{});

  p.gameObject().SetActive(true);
  EXPECT_EQ(TakeLog(), (Lines{"P.OnEnable", "C.OnEnable", "G.OnEnable"}));
  Frames(1);
  EXPECT_EQ(TakeLog(), (Lines{"P.FixedUpdate", "C.FixedUpdate", "G.FixedUpdate", "P.Update", "C.Update", "G.Update",
                              "P.LateUpdate", "C.LateUpdate", "G.LateUpdate"}))
      << "Start runs once, not again after reactivation";
}

TEST_F(CoreLifecycle, AChildSwitchedOffItselfStaysOffWhenItsParentComesBack) {
  HookProbe& p = AddProbe("P");
  HookProbe& c = AddProbe("C", &p.gameObject());
  Frames(1);
  // C is switched off by its own flag before its parent is. Reactivating P must restore only what
  // P's flag was holding back.
  c.gameObject().SetActive(false);
  p.gameObject().SetActive(false);
  TakeLog();

  p.gameObject().SetActive(true);
  Frames(1);
  // Reads log_ without emptying it, because the next check filters the same lines for P.
  EXPECT_EQ(HooksOf(log_, "C"), Lines{});
  EXPECT_EQ(HooksOf(log_, "P"), (Lines{"OnEnable", "FixedUpdate", "Update", "LateUpdate"}));
  EXPECT_FALSE(c.gameObject().activeInHierarchy());
  EXPECT_FALSE(c.isActiveAndEnabled());
}

TEST_F(CoreLifecycle, MovingUnderAnInactiveParentDisablesAndMovingBackEnables) {
  GameObject& off = world().CreateObject("Off");
  off.SetActive(false);
  GameObject& on = world().CreateObject("On");
  HookProbe& p = AddProbe("P", &on);
  TakeLog();
  // Neither object's own active flag changes here. The new parent alone makes P inactive in the
  // hierarchy, and the hook comes at once.
  p.gameObject().SetParent(&off);
  EXPECT_EQ(TakeLog(), Lines{"P.OnDisable"});
  // A null parent makes P a root object, with nothing inactive above it any more.
  p.gameObject().SetParent(nullptr);
  EXPECT_EQ(TakeLog(), Lines{"P.OnEnable"});
}

TEST_F(CoreLifecycle, StartRunsOnceWhateverTheEnableCycles) {
  HookProbe& early = AddProbe("Early");  // disabled before it ever started
  early.SetEnabled(false);
  HookProbe& late = AddProbe("Late");  // disabled after it started
  Frames(1);
  // The two probes take turns being enabled. Early gets its first enabled frame, and so its Start,
  // in the first round; the later rounds would reveal a second Start.
  for (int i = 0; i < 3; ++i) {
    late.SetEnabled(false);
    early.SetEnabled(true);
    Frames(1);
    late.SetEnabled(true);
    early.SetEnabled(false);
    Frames(1);
  }
  EXPECT_EQ(early.Count("Start"), 1);
  EXPECT_EQ(late.Count("Start"), 1);
  EXPECT_EQ(early.Count("Awake"), 1);
  // One OnEnable from being created and one from each of the three rounds.
  EXPECT_EQ(late.Count("OnEnable"), 4);
}

TEST_F(CoreLifecycle, AComponentAddedDuringUpdateWaitsForTheNextFrameAndStartsFirst) {
  HookProbe& a = AddProbe("A");
  Frames(1);
  a.On("Update", [this](HookProbe& self) {
    // Removes its own handler first, so that only this one Update adds a component.
    self.On("Update", nullptr);
    AddProbe("N", &self.gameObject());
  });
  TakeLog();
  Frames(1);
  // N wakes immediately in the middle of A's Update, but gets no Update or LateUpdate in this
  // frame.
  EXPECT_EQ(TakeLog(), (Lines{"A.FixedUpdate", "A.Update", "N.Awake", "N.OnEnable", "A.LateUpdate"}));
  Frames(1);
  // N starts before any FixedUpdate of the next frame, and from then on takes its place after A in
  // each phase.
  EXPECT_EQ(TakeLog(), (Lines{"N.Start", "A.FixedUpdate", "N.FixedUpdate", "A.Update", "N.Update", "A.LateUpdate",
                              "N.LateUpdate"}));
}

TEST_F(CoreLifecycle, ManyComponentsAddedDuringTheWalkDoNotDisturbIt) {
  HookProbe& a = AddProbe("A");
  HookProbe& b = AddProbe("B");
  Frames(1);
  a.On("Update", [this](HookProbe& self) {
    self.On("Update", nullptr);
    // Enough additions to make a growing list move its storage while it is being walked. A walk
    // holding iterators or references into such a list would not survive this.
    for (int i = 0; i < 500; ++i) world().CreateObject("Extra").AddComponent<HookProbe>("Extra", nullptr);
  });
  Frames(1);
  // One Update from the frame before and one from this frame, so B was neither skipped nor visited
  // twice.
  EXPECT_EQ(b.Count("Update"), 2);
  EXPECT_EQ(b.Count("LateUpdate"), 2);
  EXPECT_EQ(a.Count("Update"), 2);
}

TEST_F(CoreLifecycle, DeactivatingALaterObjectDuringTheWalkSkipsItThisFrame) {
  HookProbe& a = AddProbe("A");
  HookProbe& b = AddProbe("B");
  Frames(1);
  // B was created after A, so its FixedUpdate has already run but its Update has not been reached
  // when A switches it off.
  a.On("Update", [&b](HookProbe&) { b.gameObject().SetActive(false); });
  TakeLog();
  Frames(1);
  EXPECT_EQ(HooksOf(log_, "B"), (Lines{"FixedUpdate", "OnDisable"}));
}

TEST_F(CoreLifecycle, SwitchingOffAnExistingObjectInsideABatchTakesEffectWhenItCloses) {
  // A scene builder (which runs in a batch) may switch off objects that
  // survived the previous scene.
  HookProbe& kept = AddProbe("Kept");
  HookProbe& other = AddProbe("Other");
  Frames(1);
  TakeLog();
  {
    World::Batch batch(world());
    kept.gameObject().SetActive(false);
    other.SetEnabled(false);
  }
  // The batch delays hooks of components that were already awake too, and they have been called by
  // the time the block ends.
  EXPECT_EQ(TakeLog(), (Lines{"Kept.OnDisable", "Other.OnDisable"}));
  Frames(1);
  EXPECT_EQ(TakeLog(), Lines{});
  EXPECT_FALSE(kept.isActiveAndEnabled());
}

}  // namespace
}  // namespace zx
