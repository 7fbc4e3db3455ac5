// Keyboard state as frames see it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "tests/platform/core/HookProbe.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

// What Update saw of one key: down, held, up.
struct KeySeen {
  bool down, held, up;
  // Lets EXPECT_EQ compare whole vectors of these.
  bool operator==(const KeySeen&) const = default;
};

// GoogleTest finds this by argument type and uses it to print a mismatch readably.
void PrintTo(const KeySeen& k, std::ostream* out) {
  *out << "{down " << k.down << ", held " << k.held << ", up " << k.up << "}";
}

TEST(CoreInput, AQueuedKeyPressIsDownForOneFrameThenUp) {
  Engine engine(testsupport::QuietOptions());
  auto& probe = engine.world().CreateObject("P").AddComponent<coretest::HookProbe>("P", nullptr);
  std::vector<KeySeen> seen;
  // Reads the keys inside Update, so each entry is what a component sees in that frame.
  probe.On("Update", [&seen](coretest::HookProbe&) {
    seen.push_back({Input::GetKeyDown("space"), Input::GetKey("space"), Input::GetKeyUp("space")});
  });
  // Runs without input and gives the first, all-false entry.
  engine.Frame();
  Input::QueueKeyPress("space");
  EXPECT_FALSE(Input::GetKey("space")) << "queued keys wait for the next frame";
  // The three frames see the press, the release and then nothing: down and held, then up alone,
  // then all false.
  for (int i = 0; i < 3; ++i) engine.Frame();
  const std::vector<KeySeen> expected{
      {false, false, false}, {true, true, false}, {false, false, true}, {false, false, false}};
  EXPECT_EQ(seen, expected);
  EXPECT_FALSE(Input::AnyKeyDown());
}

TEST(CoreInput, AHeldKeyIsDownOnlyInItsFirstFrame) {
  Engine engine(testsupport::QuietOptions());
  // No release is queued yet, so the key stays held over the next two frames.
  Input::QueueKeyDown("a");
  engine.Frame();
  EXPECT_TRUE(Input::GetKeyDown("a"));
  EXPECT_TRUE(Input::AnyKeyDown());
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
  // The key is still held but no longer new, so GetKeyDown turns false while GetKey stays true.
  engine.Frame();
  EXPECT_FALSE(Input::GetKeyDown("a"));
  EXPECT_TRUE(Input::GetKey("a"));
  Input::QueueKeyUp("a");
  engine.Frame();
  EXPECT_TRUE(Input::GetKeyUp("a"));
  EXPECT_FALSE(Input::GetKey("a"));
  // The axis falls back to zero in the same frame that reports the release.
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
}

}  // namespace
}  // namespace zx
