/*
 * Shows named bursts and checks how long they are drawn, how many are kept and what a new engine
 * makes of old ones. Bursts are held behind static functions, not in the engine, so the fixture
 * clears them before and after a test. Their age follows the engine's clock, which the tests move
 * with Advance.
 */
#include "platform/effects/EffectBursts.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/effects/Effects.h"
#include "platform/render/FigureGeometry.h"
#include "platform/render/WorldProjection.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

class EffectBurstsTest : public ::testing::Test {
protected:
  void SetUp() override {
    EffectBursts::Clear();
    BurstStyle sparks;
    sparks.life = 0.25f;
    EffectBursts::SetStyle("TestSparks", sparks);
  }
  void TearDown() override { EffectBursts::Clear(); }
  // Builds the bursts into an empty mesh and counts them as triangles, with three indices to a
  // triangle.
  int Triangles() {
    const WorldProjection projection(nullptr, 1280, 720);
    ShapeMesh mesh;
    EffectBursts::AddTo(projection, mesh);
    return static_cast<int>(mesh.indices.size() / 3);
  }
  Engine engine{testsupport::QuietOptions()};
};

TEST_F(EffectBurstsTest, ANamedLookIsDrawnForItsLifeAndNamesWithoutOneOnlyRecord) {
  Effects::ShowEffect("NoSuchLook", {0, 1, 0});
  EXPECT_EQ(EffectBursts::AliveCount(), 0u);
  Effects::ShowEffect("TestSparks", {0, 1, 0});
  EXPECT_EQ(EffectBursts::AliveCount(), 1u);
  engine.Advance(0.1);
  EXPECT_GT(Triangles(), 10);
  // Makes 0.3 s in total, past the 0.25 s life set in SetUp; the check before it was at 0.1 s.
  engine.Advance(0.2);
  EXPECT_EQ(Triangles(), 0) << "over after its life";
  EXPECT_EQ(EffectBursts::AliveCount(), 0u);
}

TEST_F(EffectBurstsTest, KeepsABoundedNumberAndDropsThoseOfAnEarlierRun) {
  for (std::size_t i = 0; i < EffectBursts::kMostAlive + 10; ++i) EffectBursts::Add("TestSparks", {0, 1, 0});
  EXPECT_EQ(EffectBursts::AliveCount(), EffectBursts::kMostAlive);
  EffectBursts::Clear();
  // Places the next burst at 0.1 s on this engine's clock, ahead of the fresh clock of the engine
  // made below.
  engine.Advance(0.1);
  EffectBursts::Add("TestSparks", {0, 1, 0});
  // A new engine starts its clock again: the bursts shown later on the old one are not this run's.
  Engine next{testsupport::QuietOptions()};
  EXPECT_EQ(Triangles(), 0);
}

}  // namespace
}  // namespace zx
