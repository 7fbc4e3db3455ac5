// Components that say they take no frame hooks are left out of the frame's
// walks but keep the rest of their lifecycle; each walk lists only the
// classes that declare its hook, and decides on each one at the moment it
// reaches it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

struct Counts {
  int awake = 0, enable = 0, start = 0, frames = 0, destroyed = 0;
};

class Scenery : public Component {
public:
  // Asked once, as the component is added.
  static inline bool walked = false;
  Counts* counts = nullptr;
  bool TakesFrameHooks() const override { return walked; }
  void Awake() override { ++counts->awake; }
  void OnEnable() override { ++counts->enable; }
  void Start() override { ++counts->start; }
  void FixedUpdate() override { ++counts->frames; }
  void Update() override { ++counts->frames; }
  void LateUpdate() override { ++counts->frames; }
  void OnApplicationFocus(bool) override { ++counts->frames; }
  void OnDestroy() override { ++counts->destroyed; }
};

TEST(FrameHooksTest, ScenerySkipsTheWalksButNotItsLifecycle) {
  for (bool walked : {false, true}) {
    SCOPED_TRACE(walked);
    Engine engine(testsupport::QuietOptions());
    Counts counts;
    {
      World::Batch batch(engine.world());
      Scenery::walked = walked;
      engine.world().CreateObject("Scenery").AddComponent<Scenery>().counts = &counts;
    }
    engine.Advance(0.1);
    engine.SetFocus(false);
    EXPECT_EQ(counts.awake, 1);
    EXPECT_EQ(counts.enable, 1);
    EXPECT_EQ(counts.start, 1);
    EXPECT_EQ(counts.frames > 0, walked);
    engine.world().Destroy(*engine.world().Find("Scenery"));
    engine.Frame();
    EXPECT_EQ(counts.destroyed, 1);
  }
}

}  // namespace
}  // namespace zx

namespace zx {
namespace {

// Which classes the walks keep, told from their declarations alone.
class DataOnly : public Component {
public:
  void OnEnable() override {}
};
class Ticking : public Component {
public:
  int updates = 0;
  void Update() override { ++updates; }
};
class TickingByItsBase : public Ticking {};
class QuitListener : public Component {
public:
  void OnApplicationQuit() override {}
};
class FocusListener : public Component {
public:
  void OnApplicationFocus(bool) override {}
};
static_assert(!detail::DeclaresFrameHooks<Component>());
static_assert(!detail::DeclaresFrameHooks<DataOnly>());
static_assert(detail::DeclaresFrameHooks<Ticking>());
static_assert(detail::DeclaresFrameHooks<TickingByItsBase>(), "a hook inherited from a base below Component counts");
static_assert(detail::DeclaresFrameHooks<QuitListener>());
static_assert(detail::DeclaresFrameHooks<FocusListener>());

TEST(FrameHooksTest, AClassWhoseBaseTicksIsWalked) {
  Engine engine(testsupport::QuietOptions());
  auto& derived = engine.world().CreateObject("Derived").AddComponent<TickingByItsBase>();
  engine.Advance(0.1);
  EXPECT_GT(derived.updates, 0);
}

}  // namespace
}  // namespace zx

namespace zx {
namespace {

// Classes that take part in only some of the walks; each writes "Name.Hook"
// to a shared log and may run an action after its Update.
class Logged : public Component {
public:
  std::string name;
  std::vector<std::string>* log = nullptr;
  std::function<void()> afterUpdate;

protected:
  void Note(const char* hook) { log->push_back(name + "." + hook); }
};
class FixedAndUpdate : public Logged {
public:
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
};
class UpdateOnly : public Logged {
public:
  void Update() override {
    Note("Update");
    if (afterUpdate) afterUpdate();
  }
};
class LateOnly : public Logged {
public:
  void LateUpdate() override { Note("LateUpdate"); }
};
static_assert(detail::FrameHooksOf<LateOnly>() == 1u << kLateUpdateHook);
static_assert(detail::FrameHooksOf<FixedAndUpdate>() == ((1u << kFixedUpdateHook) | (1u << kUpdateHook)));
static_assert(detail::FrameHooksOf<FocusListener>() == 1u << kBroadcastHook);

class WalkLists : public ::testing::Test {
protected:
  template <class T>
  T& Add(const std::string& name, GameObject* parent = nullptr) {
    T& c = engine_.world().CreateObject(name, parent).AddComponent<T>();
    c.name = name;
    c.log = &log_;
    return c;
  }
  std::vector<std::string> Frame() {
    log_.clear();
    engine_.Frame(0.02);  // one physics step
    return log_;
  }

  std::vector<std::string> log_;
  Engine engine_{testsupport::QuietOptions()};
};

TEST_F(WalkLists, EachWalkCallsOnlyTheClassesWithItsHookInCreationOrder) {
  Add<FixedAndUpdate>("A");
  Add<LateOnly>("B");
  Add<UpdateOnly>("C");
  Add<LateOnly>("D");
  EXPECT_EQ(Frame(), (std::vector<std::string>{"A.FixedUpdate", "A.Update", "C.Update", "B.LateUpdate", "D.LateUpdate"}));
}

// What an Update does to a component that only takes LateUpdate, and whether
// that component still gets its LateUpdate in the same frame.
struct MidWalkCase {
  const char* label;
  bool startDisabled;
  std::function<void(World&, LateOnly&)> act;
  bool lateUpdateCalled;
};

TEST_F(WalkLists, AChangeDuringAnEarlierWalkDecidesTheLaterWalkAtOnce) {
  const MidWalkCase cases[] = {
      {"disabled", false, [](World&, LateOnly& c) { c.SetEnabled(false); }, false},
      {"enabled again", true, [](World&, LateOnly& c) { c.SetEnabled(true); }, true},
      {"component destroyed", false, [](World& w, LateOnly& c) { w.Destroy(c); }, false},
      {"object destroyed", false, [](World& w, LateOnly& c) { w.Destroy(c.gameObject()); }, false},
      {"parent destroyed", false, [](World& w, LateOnly& c) { w.Destroy(*c.gameObject().parent()); }, false},
      {"parent deactivated", false, [](World&, LateOnly& c) { c.gameObject().parent()->SetActive(false); }, false},
  };
  for (const MidWalkCase& c : cases) {
    SCOPED_TRACE(c.label);
    World& world = engine_.world();
    GameObject& parent = world.CreateObject("Parent");
    auto& target = Add<LateOnly>("Target", &parent);
    auto& actor = Add<UpdateOnly>("Actor");
    Frame();  // both started
    if (c.startDisabled) target.SetEnabled(false);
    bool acted = false;
    actor.afterUpdate = [&] {
      if (!std::exchange(acted, true)) c.act(world, target);
    };
    const auto log = Frame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Target.LateUpdate"), c.lateUpdateCalled ? 1 : 0);
    for (GameObject* o : world.AllObjects()) world.Destroy(*o);
    Frame();
  }
}

TEST_F(WalkLists, MarksStayWithTheirComponentsWhenDestroyedOnesLeaveAndSlotsAreReused) {
  Add<LateOnly>("X");
  auto& y = Add<LateOnly>("Y");
  auto& z = Add<LateOnly>("Z");
  Frame();
  engine_.world().Destroy(*engine_.world().Find("X"));
  Frame();  // X leaves the list at the end of this frame
  z.SetEnabled(false);
  EXPECT_EQ(Frame(), std::vector<std::string>{"Y.LateUpdate"});
  Add<LateOnly>("W");  // may take X's old slot
  EXPECT_EQ(Frame(), (std::vector<std::string>{"Y.LateUpdate", "W.LateUpdate"}));
  z.SetEnabled(true);
  y.SetEnabled(false);
  EXPECT_EQ(Frame(), (std::vector<std::string>{"Z.LateUpdate", "W.LateUpdate"}));
}

}  // namespace
}  // namespace zx
