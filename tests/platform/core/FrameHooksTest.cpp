// Components that say they take no frame hooks are left out of the frame's
// walks but keep the rest of their lifecycle.
#include <gtest/gtest.h>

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
