// Destruction between frames: marking, hooks, children, and handles that go stale.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "tests/platform/core/HookProbe.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

using coretest::HookProbe;
using coretest::HooksOf;
using Lines = std::vector<std::string>;

// The hook lists expected below hold a single FixedUpdate for a frame because of this length.
constexpr double kStepFrame = 0.02;  // one physics step per frame

class CoreDestruction : public ::testing::Test {
protected:
  // The object and its probe share one name, so the same string finds the object through Find and
  // the probe's lines through HooksOf.
  HookProbe& AddProbe(const std::string& name, GameObject* parent = nullptr) {
    return world().CreateObject(name, parent).AddComponent<HookProbe>(name, &log_);
  }
  World& world() { return engine_.world(); }
  void Frame() { engine_.Frame(kStepFrame); }
  // Hands out the lines so far and leaves the log empty, so the next read covers only the hooks
  // that come after this call.
  Lines TakeLog() { return std::exchange(log_, {}); }

  // Members are destroyed in reverse order of declaration, so log_ has to stay above engine_: the
  // probes keep a pointer to it.
  Lines log_;  // outlives the engine, whose teardown still calls hooks
  Engine engine_{testsupport::QuietOptions()};
};

// The child is never passed to Destroy itself; it has to go because its parent does.
TEST_F(CoreDestruction, AnObjectDestroyedDuringUpdateStaysUntilTheFrameEndsAndTakesItsChildren) {
  HookProbe& killer = AddProbe("Killer");
  HookProbe& victim = AddProbe("Victim");
  HookProbe& child = AddProbe("Child", &victim.gameObject());
  // Gets Awake, OnEnable and Start out of the way, so that the frame under test logs only its own
  // hooks.
  Frame();
  const Ref<HookProbe> victimRef(victim), childRef(child);
  const ObjectRef victimObject(victim.gameObject()), childObject(child.gameObject());
  bool presentDuringFrame = false;
  killer.On("Update", [&](HookProbe& self) {
    // Clears the action so that the kill happens once. This is allowed while it runs, because the
    // probe runs a copy.
    self.On("Update", nullptr);
    world().Destroy(victim.gameObject());
  });
  // LateUpdate follows the Update walk in the same frame, so this looks at the handles after the
  // victim was marked but before anything is removed.
  killer.On("LateUpdate", [&](HookProbe&) { presentDuringFrame = victimRef && childRef && victimObject; });
  TakeLog();

  Frame();
  EXPECT_TRUE(presentDuringFrame) << "nothing may vanish in the middle of a frame";
  // FixedUpdate came before the kill. Update is absent because the killer was created first and so
  // ran first, and LateUpdate is absent because the victim was marked by then.
  EXPECT_EQ(HooksOf(log_, "Victim"), (Lines{"FixedUpdate", "OnDisable", "OnDestroy"}));
  EXPECT_EQ(HooksOf(log_, "Child"), (Lines{"FixedUpdate", "OnDisable", "OnDestroy"}));
  EXPECT_FALSE(victimRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(victimObject);
  EXPECT_FALSE(childObject);
  EXPECT_EQ(world().Find("Victim"), nullptr);
  EXPECT_EQ(world().Find("Child"), nullptr);
}

struct KillCase {
  const char* label;
  bool killerFirst;      // the killer comes before the victim in the walk
  bool destroyObject;    // else only the victim component
  Lines victimHooks;     // in the frame of the kill
};

TEST_F(CoreDestruction, AVictimMarkedDuringTheWalkGetsNoFurtherFrameHooks) {
  // The kill happens in the killer's Update. A victim earlier in the walk has had its own Update
  // by then, a later one has not, and neither gets a LateUpdate.
  const KillCase cases[] = {
      {"object, victim later", true, true, {"FixedUpdate", "OnDisable", "OnDestroy"}},
      {"object, victim earlier", false, true, {"FixedUpdate", "Update", "OnDisable", "OnDestroy"}},
      {"component, victim later", true, false, {"FixedUpdate", "OnDisable", "OnDestroy"}},
      {"component, victim earlier", false, false, {"FixedUpdate", "Update", "OnDisable", "OnDestroy"}},
  };
  for (const KillCase& c : cases) {
    SCOPED_TRACE(c.label);
    HookProbe* first = &AddProbe("First");
    HookProbe* second = &AddProbe("Second");
    // Creation order decides the walk order, so swapping the roles of the two probes is enough to
    // put the victim before or after its killer.
    HookProbe& killer = c.killerFirst ? *first : *second;
    HookProbe& victim = c.killerFirst ? *second : *first;
    const std::string victimName = victim.name();  // the probe is gone when we look
    Frame();
    killer.On("Update", [&](HookProbe& self) {
      self.On("Update", nullptr);
      if (c.destroyObject) {
        world().Destroy(victim.gameObject());
      } else {
        world().Destroy(victim);
      }
    });
    // Drops the hooks of the first frame, and from the second case on also those logged while the
    // previous case was cleared away.
    TakeLog();
    Frame();
    EXPECT_EQ(HooksOf(TakeLog(), victimName), c.victimHooks);
    // Empties the world for the next case, which uses the names First and Second again. After a
    // component kill the victim's object is still here too.
    for (GameObject* o : world().AllObjects()) world().Destroy(*o);
    Frame();
  }
}

TEST_F(CoreDestruction, ADestroyedComponentLeavesItsObjectAndIsHiddenAtOnce) {
  HookProbe& probe = AddProbe("Holder");
  GameObject& holder = probe.gameObject();
  const Ref<HookProbe> ref(probe);
  // Only the component is marked, not its object, and this happens before any frame has run.
  world().Destroy(probe);
  EXPECT_EQ(holder.GetComponent<HookProbe>(), nullptr) << "lookups skip what is marked";
  EXPECT_TRUE(ref) << "but it is only removed between frames";
  Frame();
  EXPECT_FALSE(ref);
  EXPECT_EQ(world().Find("Holder"), &holder);
  // There is no Start: Awake and OnEnable came as the probe was added, but it was marked before
  // the first frame could start it.
  EXPECT_EQ(HooksOf(log_, "Holder"), (Lines{"Awake", "OnEnable", "OnDisable", "OnDestroy"}));
}

// Teardown hooks mirror the earlier ones: OnDisable needs an OnEnable before it, and OnDestroy
// needs an Awake.
TEST_F(CoreDestruction, HooksOnDestructionMatchWhatTheComponentWentThrough) {
  struct Case {
    const char* label;
    bool activeObject;
    bool enabled;
    Lines hooks;
  };
  const Case cases[] = {
      {"live", true, true, {"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy"}},
      {"disabled", true, false, {"Awake", "OnDestroy"}},
      {"never active", false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    HookProbe* probe = nullptr;
    {
      // The batch holds Awake and OnEnable back until this block ends. Without it they would run
      // inside AddProbe, before the probe is disabled or its object deactivated.
      World::Batch batch(world());
      probe = &AddProbe("P");
      probe->SetEnabled(c.enabled);
      probe->gameObject().SetActive(c.activeObject);
    }
    engine_.Frame(0.001);  // no physics step
    world().Destroy(probe->gameObject());
    world().Destroy(probe->gameObject());  // twice is once
    engine_.Frame(0.001);
    // Taking the log also empties it, so the next case, whose probe is named P again, starts from
    // nothing.
    EXPECT_EQ(HooksOf(TakeLog(), "P"), c.hooks);
  }
}

TEST_F(CoreDestruction, DestroyingFromOnDestroyFinishesInTheSameFrame) {
  HookProbe& first = AddProbe("First");
  HookProbe& second = AddProbe("Second");
  const Ref<HookProbe> secondRef(second);
  // This second Destroy arrives while the frame is already removing First, so the removal has to
  // pick up objects marked along the way.
  first.On("OnDestroy", [&](HookProbe&) { world().Destroy(second.gameObject()); });
  world().Destroy(first.gameObject());
  // A single frame has to finish both; there is no second one in which Second could go.
  Frame();
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(HooksOf(log_, "Second").back(), "OnDestroy");
}

TEST_F(CoreDestruction, AChildDetachedAfterItsParentWasDestroyedStillGoesAtTheFrameEnd) {
  HookProbe& parent = AddProbe("Parent");
  HookProbe& child = AddProbe("Child", &parent.gameObject());
  const ObjectRef childObject(child.gameObject());
  world().Destroy(parent.gameObject());
  // The child was marked together with its parent. Once detached it can no longer be reached
  // through the parent's children, so its removal must not depend on that path.
  child.gameObject().SetParent(nullptr);
  Frame();
  EXPECT_FALSE(childObject) << "a marked child must not linger, neither updated nor destroyed";
  EXPECT_EQ(HooksOf(log_, "Child").back(), "OnDestroy");
}

TEST_F(CoreDestruction, AReusedSlotDoesNotReviveAnOldHandle) {
  HookProbe& old = AddProbe("Old");
  const Ref<HookProbe> oldRef(old);
  const ObjectRef oldObject(old.gameObject());
  world().Destroy(old.gameObject());
  Frame();

  HookProbe& fresh = AddProbe("Fresh");
  const ObjectId freshObject = fresh.gameObject().id();
  // With the slot equal, only the rest of the id can tell the old handle from the new object. Were
  // the slot different, the checks below would prove nothing.
  ASSERT_EQ(freshObject.slot, oldObject.id().slot) << "the test needs the freed slot to be taken again";
  // Old freed two component slots, its transform's and its probe's. Either new component may have
  // taken the probe's, so both are searched.
  const std::vector<std::uint32_t> componentSlots{fresh.id().slot, fresh.transform().id().slot};
  ASSERT_NE(std::find(componentSlots.begin(), componentSlots.end(), oldRef.id().slot), componentSlots.end());
  EXPECT_FALSE(oldRef);
  EXPECT_FALSE(oldObject);
  EXPECT_EQ(world().Resolve(oldRef.id()), nullptr);
  EXPECT_EQ(world().Resolve(freshObject), &fresh.gameObject());
}

// Handles keep what they resolved to: every way their target can go must
// still be seen by a handle that resolved it just before.
TEST_F(CoreDestruction, AHandleResolvedJustBeforeItsTargetWentReadsAsGone) {
  HookProbe& alone = AddProbe("Alone");
  HookProbe& withObject = AddProbe("WithObject");
  const Ref<HookProbe> aloneRef(alone), withObjectRef(withObject);
  const ObjectRef aloneObject(alone.gameObject()), withObjectObject(withObject.gameObject());
  // Testing the handles also resolves them, so whatever they keep is filled in before their
  // targets go.
  ASSERT_TRUE(aloneRef && withObjectRef && aloneObject && withObjectObject);

  // The cast passes the probe as a plain Component, so the destruction goes by the base type.
  world().Destroy(static_cast<Component&>(alone));
  EXPECT_TRUE(aloneRef) << "still there until the frame ends";
  Frame();
  EXPECT_FALSE(aloneRef) << "a component destroyed on its own";
  EXPECT_TRUE(aloneObject) << "its object stays";
  // Resolves these two again, right before their own target goes.
  ASSERT_TRUE(withObjectRef && withObjectObject);

  world().Destroy(withObject.gameObject());
  Frame();
  EXPECT_FALSE(withObjectRef) << "a component destroyed with its object";
  EXPECT_FALSE(withObjectObject);

  // A slot taken again by a new object does not bring an old handle back.
  HookProbe& fresh = AddProbe("Fresh");
  EXPECT_FALSE(withObjectRef);
  EXPECT_FALSE(withObjectObject);
  EXPECT_EQ(Ref<HookProbe>(fresh).get(), &fresh);

  // Resetting a copy made from a stale handle must leave it empty too.
  Ref<HookProbe> copy = aloneRef;
  copy.reset();
  EXPECT_FALSE(copy);
}

TEST(CoreHandles, AHandleFromAnEarlierEngineResolvesToNothing) {
  // Declared outside the block so that the handles outlive the engine they point into.
  Ref<HookProbe> earlier;
  ObjectRef earlierObject;
  {
    Engine first(testsupport::QuietOptions());
    HookProbe& p = first.world().CreateObject("P").AddComponent<HookProbe>("P", nullptr);
    earlier = p;
    earlierObject = p.gameObject();
    // Resolved once here, so that what the handles keep must be let go.
    ASSERT_EQ(earlier.get(), &p);
    ASSERT_EQ(earlierObject.get(), &p.gameObject());
  }
  EXPECT_FALSE(earlier) << "no world";
  Engine second(testsupport::QuietOptions());
  HookProbe& q = second.world().CreateObject("P").AddComponent<HookProbe>("P", nullptr);
  // Both engines hand out the same first slot and generation, so those two numbers cannot set the
  // old handle apart; it must still read as gone.
  ASSERT_EQ(q.gameObject().id().slot, earlierObject.id().slot);
  ASSERT_EQ(q.gameObject().id().generation, earlierObject.id().generation) << "same slot and generation";
  EXPECT_FALSE(earlier);
  EXPECT_FALSE(earlierObject);
  EXPECT_EQ(second.world().Resolve(earlier.id()), nullptr);
}

}  // namespace
}  // namespace zx
