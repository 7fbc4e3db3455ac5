// The dressing of the 30 levels: where the shop doors and zoom zones go.
#include <gtest/gtest.h>

#include <algorithm>

#include "scenes/LevelData.h"

namespace scenetest {
namespace {

class LevelDressing : public ::testing::TestWithParam<int> {};

TEST_P(LevelDressing, OneDoorInsideEachAreaAwayFromTheHolesAndAZoneWhereEachBegins) {
  const LevelData& level = *LevelData::Get(GetParam());
  ASSERT_EQ(level.doors.size(), level.waves.size());
  ASSERT_EQ(level.zooms.size(), level.waves.size());
  EXPECT_EQ(level.night, level.map == 2);
  for (std::size_t w = 0; w < level.waves.size(); ++w) {
    SCOPED_TRACE(w);
    const float door = level.doors[w].at;
    EXPECT_GT(door, level.AreaStart(w));
    EXPECT_LT(door, level.waves[w].areaEnd);
    for (const LevelData::Hazard& hole : level.hazards)
      EXPECT_FALSE(door > hole.at - 1.5f && door < hole.at + hole.width + 1.5f) << "a door beside the hole at " << hole.at;
    // The first zone lies under the hero's start, so the level opens at its zoom.
    EXPECT_FLOAT_EQ(level.zooms[w].at, level.AreaStart(w) + LevelData::kHeroStart);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelDressing, ::testing::Range(1, LevelData::kLevelCount + 1));

struct ZoomCase {
  int level;
  std::size_t wave;
  float zoom;
};

class LevelZooms : public ::testing::TestWithParam<ZoomCase> {};

// Nearer for a small fight, farther for a crowd, farthest for the Boss.
TEST_P(LevelZooms, TheCameraDrawsBackForBiggerFights) {
  const ZoomCase c = GetParam();
  EXPECT_FLOAT_EQ(LevelData::Get(c.level)->zooms[c.wave].value, c.zoom);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelZooms,
                         ::testing::Values(ZoomCase{1, 0, 1},         // 2 Runners
                                           ZoomCase{2, 0, 0},         // 3 enemies
                                           ZoomCase{17, 3, -1.5f},    // 2 Brawlers, 2 Runners
                                           ZoomCase{15, 3, -2.5f},    // the Boss
                                           ZoomCase{30, 4, -2.5f}));  // the Boss with others

}  // namespace
}  // namespace scenetest
