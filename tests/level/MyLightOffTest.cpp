/*
 * Feeds queued key events to a MyLightOff component and checks the light it points at: each new
 * press of space flips it, while holding or releasing space, or pressing another key, does not.
 * The second test leaves the light unset and passes if the frames run through. Queued keys are
 * followed by Frame or Advance, so the component has run before the checks.
 */
#include "level/MyLightOff.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Light.h"
#include "tests/support/QuietOptions.h"

namespace leveltest {
namespace {

TEST(MyLightOffTest, EachPressOfSpaceFlipsTheLight) {
  zx::Engine engine(zx::testsupport::QuietOptions());
  zx::GameObject& lamp = engine.world().CreateObject("StreetLamp");
  auto& light = lamp.AddComponent<zx::Light>();
  lamp.AddComponent<MyLightOff>().myLight = &light;
  engine.Frame();
  ASSERT_TRUE(light.enabled());

  zx::Input::QueueKeyDown("space");
  engine.Frame();
  EXPECT_FALSE(light.enabled());
  engine.Advance(0.5);  // held down: no new press
  EXPECT_FALSE(light.enabled());
  zx::Input::QueueKeyUp("space");
  engine.Frame();
  EXPECT_FALSE(light.enabled());
  zx::Input::QueueKeyPress("space");
  engine.Advance(0.1);
  EXPECT_TRUE(light.enabled());
  zx::Input::QueueKeyPress("z");  // another key
  engine.Advance(0.1);
  EXPECT_TRUE(light.enabled());
}

TEST(MyLightOffTest, WithoutALightTheKeyDoesNothing) {
  zx::Engine engine(zx::testsupport::QuietOptions());
  engine.world().CreateObject("Switch").AddComponent<MyLightOff>();
  zx::Input::QueueKeyPress("space");
  engine.Advance(0.1);
  SUCCEED();
}

}  // namespace
}  // namespace leveltest
