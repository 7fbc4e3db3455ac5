#include "combat/CrowdSpacing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "combat/EnemyManager.h"
#include "platform/core/Transform.h"
#include "tests/combat/EnemyFixture.h"

namespace combattest {
namespace {

class CrowdSpacingTest : public EnemyFixture {};

TEST_F(CrowdSpacingTest, PushesAwayFromCloseNeighboursOnly) {
  struct Case {
    const char* what;
    zx::Vec3 other;
    float expectX, expectZ;  // the sign of the push along x and z (0: none)
  };
  const Case cases[] = {
      {"a neighbour on +x pushes towards -x", {0.4f, 0, 0}, -1, 0},
      {"a neighbour on -x pushes towards +x", {-0.4f, 0, 0}, 1, 0},
      {"a neighbour behind in depth pushes to the front", {0, 0, -0.3f}, 0, 1},
      {"one beyond personal space leaves it be", {CrowdSpacing::kPersonalSpace + 0.1f, 0, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EnemyManager::enemyList.clear();
    EnemyAI& self = SpawnEnemy("Self", {0, 0, 0});
    EnemyAI& other = SpawnEnemy("Other", c.other);
    Frames(1);
    const zx::Vec3 push = CrowdSpacing::Push(self);
    auto sign = [](float v) { return std::abs(v) < 1e-4f ? 0.0f : (v > 0 ? 1.0f : -1.0f); };
    EXPECT_EQ(sign(push.x), c.expectX) << push.x;
    EXPECT_EQ(sign(push.z), c.expectZ) << push.z;
    EXPECT_LE(std::hypot(push.x, push.z), 1.0001f);
    world().Destroy(self.gameObject());
    world().Destroy(other.gameObject());
    Frames(1);
  }
}

TEST_F(CrowdSpacingTest, TwoOnOneSpotPartBothWaysAndTheDeadTakeNoSpace) {
  EnemyAI& first = SpawnEnemy("First", {0, 0, 0});
  EnemyAI& second = SpawnEnemy("Second", {0, 0, 0});
  Frames(1);
  const float a = CrowdSpacing::Push(first).x, b = CrowdSpacing::Push(second).x;
  EXPECT_NE(a, 0);
  EXPECT_LT(a * b, 0) << "opposite ways, so they do not walk off together";
  second.isDead = true;
  EXPECT_EQ(CrowdSpacing::Push(first).x, 0) << "a body on the floor is walked over";
}

TEST_F(CrowdSpacingTest, AWalkingCrowdAroundTheHeroSpreadsOut) {
  SpawnHero({0, 0, 0});
  // Four thugs bunched up on one side of the hero, all walking in.
  EnemyAI* crowd[4];
  for (int i = 0; i < 4; ++i) crowd[i] = &SpawnEnemy("Thug" + std::to_string(i), {4.0f + 0.05f * i, 0, 0.02f * i});
  Seconds(4);
  float closest = 1e9f;
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) {
      const zx::Vec3 a = crowd[i]->transform().position(), b = crowd[j]->transform().position();
      closest = std::min(closest, std::hypot(a.x - b.x, (a.z - b.z) * CrowdSpacing::kDepthWeight));
    }
  EXPECT_GT(closest, CrowdSpacing::kPersonalSpace * 0.5f) << "no two bodies on top of each other";
}

}  // namespace
}  // namespace combattest
