// Finding the engine's systems by type.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

// Two empty types that differ only in identity, so a look-up can tell them apart by type alone.
struct CountingSystem : FrameSystem {};
struct OtherSystem : FrameSystem {};

TEST(EngineSystems, EachTypeFindsTheFirstOfItsKindAndOneAddedLaterIsFound) {
  Engine engine(testsupport::QuietOptions());
  // Asking before anything is added matters: an answer of "none" must not be remembered once a
  // system arrives.
  EXPECT_EQ(engine.GetSystem<CountingSystem>(), nullptr) << "none yet";

  CountingSystem& first = engine.AddSystem(std::make_unique<CountingSystem>());
  EXPECT_EQ(engine.GetSystem<CountingSystem>(), &first) << "added after a look-up that found none";
  CountingSystem& second = engine.AddSystem(std::make_unique<CountingSystem>());
  EXPECT_NE(&second, &first);
  EXPECT_EQ(engine.GetSystem<CountingSystem>(), &first) << "the first added stays the one found";
  EXPECT_EQ(engine.GetSystem<OtherSystem>(), nullptr) << "another type has a look-up of its own";
  // Both systems derive from FrameSystem, so this pins down only that repeated look-ups by the
  // base agree, not which system they return.
  EXPECT_EQ(engine.GetSystem<FrameSystem>(), engine.GetSystem<FrameSystem>());

  Engine next(testsupport::QuietOptions());
  EXPECT_EQ(next.GetSystem<CountingSystem>(), nullptr) << "each engine has its own systems";
}

}  // namespace
}  // namespace zx
