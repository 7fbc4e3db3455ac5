/*
 * Checks that JRandomAnimator switches on a random share of the animations beside it, as the
 * engine's seed decides. AddProp builds each prop, and the tests then read the animator's enabled
 * state from the finished object. An animation that is already on must stay on, and a prop without
 * one must not be given one.
 */
#include "level/JRandomAnimator.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "tests/support/QuietOptions.h"

namespace leveltest {
namespace {

std::shared_ptr<const zx::AnimatorController> Idle() {
  auto c = std::make_shared<zx::AnimatorController>();
  c->AddState("Idle", 1, true);
  return c;
}

// Props built as a scene does: the animation is set up switched off, then
// the random animator sits beside it.
zx::Animator& AddProp(zx::World& world, bool animationOn) {
  // The batch ends when the function returns, after the controller and the switch are set, so
  // callers read enabled() on a prop built in full.
  zx::World::Batch batch(world);
  zx::GameObject& prop = world.CreateObject("Sign");
  auto& animator = prop.AddComponent<zx::Animator>();
  animator.controller = Idle();
  animator.SetEnabled(animationOn);
  prop.AddComponent<JRandomAnimator>();
  return animator;
}

TEST(JRandomAnimatorTest, SwitchesOnAboutHalfOfTheAnimationsTheSameWayForASeed) {
  constexpr int kProps = 400;
  std::vector<bool> first;
  for (int run = 0; run < 2; ++run) {
    // A new engine with the same seed restarts the random sequence for each run. The limits below
    // accept 161 to 239 of the 400 props.
    zx::Engine engine(zx::testsupport::QuietOptions(11));
    std::vector<bool> on;
    for (int i = 0; i < kProps; ++i) on.push_back(AddProp(engine.world(), false).enabled());
    const auto animated = std::count(on.begin(), on.end(), true);
    EXPECT_GT(animated, kProps * 4 / 10);
    EXPECT_LT(animated, kProps * 6 / 10);
    if (run == 0) first = on;
    else EXPECT_EQ(on, first) << "a seeded run repeats";
  }
}

TEST(JRandomAnimatorTest, AnAnimationTheSceneSwitchedOnStaysOn) {
  zx::Engine engine(zx::testsupport::QuietOptions(3));
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(AddProp(engine.world(), true).enabled());
}

TEST(JRandomAnimatorTest, APropWithoutAnimationIsLeftAlone) {
  zx::Engine engine(zx::testsupport::QuietOptions());
  zx::GameObject& prop = engine.world().CreateObject("Crate");
  prop.AddComponent<JRandomAnimator>();
  engine.Frame();
  EXPECT_EQ(prop.GetComponent<zx::Animator>(), nullptr);
}

}  // namespace
}  // namespace leveltest
