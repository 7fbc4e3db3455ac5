// The 30 levels' content: every level can be played through, and they grow harder.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "combat/EnemyWaveSystem.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "scenes/LevelData.h"
#include "scenes/enemies/EnemyCatalog.h"
#include "scenes/levels/LevelBuilder.h"
#include "tests/support/QuietOptions.h"

namespace scenetest {
namespace {

// Clearance kept on either side of an area's end, by waiting enemies and by holes.
constexpr float kAreaHalfWidth = 0.5f;

// The margin widens the hole on all four sides, so that things near its edge count as in it. A
// hole at 31 with width 1.5 covers 30.6 to 32.9 with the default 0.4.
bool InHole(const LevelData& level, float at, float z, float margin = 0.4f) {
  for (const LevelData::Hazard& h : level.hazards)
    if (at > h.at - margin && at < h.at + h.width + margin && z > h.zFrom - margin && z < h.zTo + margin) return true;
  return false;
}

// Keeps half a unit away from both ends of the street and from both of its long edges.
bool OnStreet(const LevelData& level, float at, float z) {
  return at > -LevelData::kStreetBehind + 0.5f && at < level.Length() - 0.5f &&
         std::fabs(z) <= LevelData::kStreetHalfDepth - 0.5f;
}

class EveryLevel : public ::testing::TestWithParam<int> {
protected:
  // Get returns null for a number outside the game, so this relies on the suite being run with
  // valid levels only.
  const LevelData& Level() const { return *LevelData::Get(GetParam()); }
};

TEST_P(EveryLevel, HasWavesOfKnownEnemiesAlongTheStreet) {
  ASSERT_NE(LevelData::Get(GetParam()), nullptr);
  const LevelData& level = Level();
  EXPECT_EQ(level.number, GetParam());
  EXPECT_EQ(level.map, GetParam() <= LevelData::kLevelsPerMap ? 1 : 2);
  ASSERT_FALSE(level.waves.empty());
  // The first area must end beyond the hero's start plus the entry distance; after that, each area
  // is measured against the end of the one before.
  float previous = LevelData::kHeroStart + LevelData::kAheadOfEntry;
  for (std::size_t w = 0; w < level.waves.size(); ++w) {
    SCOPED_TRACE("wave " + std::to_string(w + 1));
    EXPECT_GT(level.waves[w].areaEnd, previous) << "areas follow one another along the street";
    previous = level.waves[w].areaEnd;
    EXPECT_GT(level.EnemyCount(w), 0);
    EXPECT_LE(level.waves[w].fromBehind, level.EnemyCount(w));
    for (const LevelData::EnemyGroup& group : level.waves[w].enemies) EXPECT_TRUE(EnemyCatalog::Has(group.type));
  }
  EXPECT_LT(level.waves.back().areaEnd, level.Length());
}

// Off the screen: those ahead just beyond their area's end, those from behind
// in the area before.
TEST_P(EveryLevel, EnemiesWaitOnSolidStreetJustOutsideTheirArea) {
  const LevelData& level = Level();
  for (std::size_t w = 0; w < level.waves.size(); ++w) {
    const std::vector<LevelData::Spawn> spawns = level.Spawns(w);
    ASSERT_EQ(static_cast<int>(spawns.size()), level.EnemyCount(w));
    for (const LevelData::Spawn& s : spawns) {
      SCOPED_TRACE(s.type + " of wave " + std::to_string(w + 1) + " at " + std::to_string(s.at));
      EXPECT_TRUE(OnStreet(level, s.at, s.z));
      EXPECT_FALSE(InHole(level, s.at, s.z));
      // A spawn does not say which side it belongs to, so its position decides: anything before
      // the area's start came from behind.
      const bool behind = s.at < level.AreaStart(w);
      if (behind) {
        // Those behind stand from 3 units beyond the entry distance to half a unit inside it.
        // Those ahead stand more than half a unit past the area's end and less than kBeyondAreaEnd
        // + 4 past it.
        EXPECT_GT(s.at, level.AreaStart(w) - LevelData::kBehindEntry - 3);
        EXPECT_LT(s.at, level.AreaStart(w) - LevelData::kBehindEntry + kAreaHalfWidth);
      } else {
        EXPECT_GT(s.at, level.waves[w].areaEnd + kAreaHalfWidth);
        EXPECT_LT(s.at, level.waves[w].areaEnd + LevelData::kBeyondAreaEnd + 4);
      }
    }
  }
}

TEST_P(EveryLevel, PropsLieOnTheStreetAndHolesLeaveAWayRound) {
  const LevelData& level = Level();
  const std::set<std::string> kinds{"HealthPack", "Pipe", "Bat"};
  for (const LevelData::Pickup& p : level.pickups) {
    EXPECT_TRUE(kinds.count(p.kind)) << p.kind;
    EXPECT_TRUE(OnStreet(level, p.at, p.z)) << p.kind << " at " << p.at;
    EXPECT_FALSE(InHole(level, p.at, p.z)) << p.kind << " at " << p.at;
  }
  for (const LevelData::Crate& c : level.crates) {
    // A crate may name no item, but one that is named must be a known pickup.
    EXPECT_TRUE(c.item.empty() || kinds.count(c.item)) << c.item;
    EXPECT_TRUE(OnStreet(level, c.at, c.z)) << "crate at " << c.at;
    EXPECT_FALSE(InHole(level, c.at, c.z)) << "crate at " << c.at;
  }
  for (const LevelData::Hazard& h : level.hazards) {
    SCOPED_TRACE("hole at " + std::to_string(h.at));
    EXPECT_TRUE(h.respawn.empty() || h.respawn == "Pos" || h.respawn == "DPos");
    // Adds the free street on both sides of the hole, which is the street's depth less the hole's.
    const float left = (h.zFrom + LevelData::kStreetHalfDepth) + (LevelData::kStreetHalfDepth - h.zTo);
    EXPECT_GE(left, 1.5f) << "a strip of street to walk round it";
    EXPECT_GT(h.at, LevelData::kHeroStart + 1);
    // A hole lies wholly before or wholly after each area's end. For one from 31 to 32.5, an area
    // may end before 30.5 or after 33, but not between.
    for (const LevelData::Wave& wave : level.waves)
      EXPECT_TRUE(h.at + h.width < wave.areaEnd - kAreaHalfWidth || h.at > wave.areaEnd + kAreaHalfWidth);
  }
}

// Walks the built street: at every step along it some depth has floor under
// it, and the hero can pass from each step to the next without a jump.
TEST_P(EveryLevel, EveryAreaCanBeReachedOnFoot) {
  zx::Engine engine(zx::testsupport::QuietOptions());
  const LevelData& level = Level();
  const LevelBuilder::Built built = LevelBuilder::Build(engine.world(), level, 1);
  ASSERT_NE(built.waves, nullptr);
  const float radius = 0.35f;
  std::vector<float> depths;
  // The probes run in lanes 0.25 apart and stay 0.45 inside both edges, the radius plus 0.1.
  for (float z = -LevelData::kStreetHalfDepth + radius + 0.1f; z <= LevelData::kStreetHalfDepth - radius - 0.1f; z += 0.25f)
    depths.push_back(z);
  std::set<int> previous;
  for (float at = LevelData::kHeroStart; at <= level.waves.back().areaEnd; at += 0.25f) {
    std::set<int> solid;
    for (std::size_t i = 0; i < depths.size(); ++i) {
      // The ray starts half a unit above the street and ends half a unit below it. Triggers are
      // ignored because a trigger volume is nothing to stand on.
      const auto hit = zx::Physics::Raycast({-at, 0.5f, depths[i]}, {0, -1, 0}, 1, zx::Layers::Mask("Environment"),
                                            zx::QueryTriggers::Ignore);
      // Only a surface at street height counts as floor; the top of something higher or a bottom
      // further down does not.
      if (hit && std::fabs(hit->point.y) < 0.01f) solid.insert(static_cast<int>(i));
    }
    ASSERT_FALSE(solid.empty()) << "no floor at " << at;
    if (!previous.empty()) {
      bool shared = false;
      // A lane that is solid at both steps lets the hero go straight on. With lanes 0, 1 and 2
      // before and 2 and 3 now, lane 2 is the way; with 0 and 1 before, there would be none.
      for (int i : solid) shared = shared || previous.count(i);
      ASSERT_TRUE(shared) << "no way on at " << at;
    }
    previous = solid;
  }
}

// Range leaves out its end, so the + 1 brings in the last level.
INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::Range(1, LevelData::kLevelCount + 1));

// Neighbouring levels may have equal counts, but the last must have more than three times the
// first: with 5 enemies in level 1 it would need at least 16.
TEST(LevelProgression, EnemyCountsNeverDropFromOneLevelToTheNext) {
  for (int n = 2; n <= LevelData::kLevelCount; ++n)
    EXPECT_GE(LevelData::Get(n)->EnemyCount(), LevelData::Get(n - 1)->EnemyCount()) << "level " << n;
  EXPECT_GT(LevelData::Get(LevelData::kLevelCount)->EnemyCount(), 3 * LevelData::Get(1)->EnemyCount());
}

TEST(LevelProgression, EachMapEndsWithItsBossAndOnlyThen) {
  for (int n = 1; n <= LevelData::kLevelCount; ++n) {
    const LevelData& level = *LevelData::Get(n);
    int bosses = 0, bossesLast = 0;
    for (std::size_t w = 0; w < level.waves.size(); ++w) {
      for (const LevelData::EnemyGroup& g : level.waves[w].enemies) {
        if (g.type != "Boss") continue;
        bosses += g.count;
        // Bosses are counted twice, over all waves and in the last wave alone; equal totals mean
        // that none appears early.
        if (w + 1 == level.waves.size()) bossesLast += g.count;
      }
    }
    const bool mapEnd = n % LevelData::kLevelsPerMap == 0;
    EXPECT_EQ(bosses, mapEnd ? 1 : 0) << "level " << n;
    EXPECT_EQ(bossesLast, bosses) << "level " << n;
  }
}

TEST(LevelProgression, LaterLevelsHaveMoreWavesHazardsAndRespawnPoints) {
  int respawns = 0, withoutRespawn = 0;
  for (int n = 1; n <= LevelData::kLevelCount; ++n) {
    const LevelData& level = *LevelData::Get(n);
    if (n > 1) {
      EXPECT_GE(level.waves.size(), LevelData::Get(n - 1)->waves.size()) << "level " << n;
    }
    // The conditional picks one of the two counters itself, so the + 1 goes to holes without a
    // respawn name or to those with one. Both kinds must occur somewhere in the game.
    for (const LevelData::Hazard& h : level.hazards) (h.respawn.empty() ? withoutRespawn : respawns) += 1;
  }
  EXPECT_TRUE(LevelData::Get(1)->hazards.empty()) << "the first level teaches the fight only";
  EXPECT_GT(respawns, 0);
  EXPECT_GT(withoutRespawn, 0);
  EXPECT_GT(LevelData::Get(30)->hazards.size(), LevelData::Get(10)->hazards.size());
}

// Get refuses a number outside 1 to 30 with null, while ClampLevel moves it to the nearest end and
// leaves a valid one such as 12 alone. A number from outside therefore needs clamping before the
// result of Get is dereferenced.
TEST(LevelProgression, NumbersOutsideTheGameAreBroughtIntoIt) {
  EXPECT_EQ(LevelData::Get(0), nullptr);
  EXPECT_EQ(LevelData::Get(31), nullptr);
  EXPECT_EQ(LevelData::ClampLevel(0), 1);
  EXPECT_EQ(LevelData::ClampLevel(-7), 1);
  EXPECT_EQ(LevelData::ClampLevel(31), 30);
  EXPECT_EQ(LevelData::ClampLevel(12), 12);
}

}  // namespace
}  // namespace scenetest
