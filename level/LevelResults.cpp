/*
 * Works out scores, achievement numbers, rate-prompt levels and coin sums from the arguments
 * alone, keeping no state between calls.
 */
#include "level/LevelResults.h"

#include <algorithm>
#include <iterator>
#include <cstdint>
#include <limits>

std::int32_t LevelResults::Score(int level, double fightSeconds) {
  int perLevel = 150;
  // Limits are tested from shortest to longest, so the first match wins: level 4 in 65 s misses
  // the 30 s limit, meets the 65 s one and scores 4 x 200 = 800.
  if (fightSeconds <= kFastSeconds + kBoundarySlack) perLevel = 300;
  else if (fightSeconds <= kSteadySeconds + kBoundarySlack) perLevel = 200;
  else if (fightSeconds <= kSlowSeconds + kBoundarySlack) perLevel = 180;
  return level * perLevel;
}

int LevelResults::AchievementFor(int level) {
  switch (level) {
    case 1: return 1;
    case 2: return 2;
    case 5: return 3;
    case 10: return 4;
    case 15: return 5;
    default: return 0;
  }
}

bool LevelResults::IsRateLevel(int level) {
  constexpr int kRateLevels[] = {3, 5, 10, 12, 15, 20};
  return std::find(std::begin(kRateLevels), std::end(kRateLevels), level) != std::end(kRateLevels);
}

int LevelResults::AddClamped(int coins, int amount) {
  // Widening before the addition avoids int overflow: 2147483647 + 500 is summed exactly, then
  // clamped to 2147483647.
  const std::int64_t total = static_cast<std::int64_t>(coins) + amount;
  return static_cast<int>(std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
