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
