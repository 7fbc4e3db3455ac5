#pragma once
#include <cstdint>

// What a level pays and scores, by its global number L. Pure arithmetic, so
// the game manager and its tests share one table.
class LevelResults {
public:
  LevelResults() = delete;

  // Fight times at or under which a completed level scores L x 300, x 200, x 180; beyond: x 150.
  static constexpr double kFastSeconds = 30;
  static constexpr double kSteadySeconds = 65;
  static constexpr double kSlowSeconds = 120;
  // Frame times are sums of 1/60 s steps: a fight time this close to a
  // boundary counts as on it.
  static constexpr double kBoundarySlack = 1e-4;

  static constexpr int kCompleteCoinsPerLevel = 250;
  static constexpr int kFailedCoinsPerLevel = 150;
  static constexpr int kFreeCoinsVideo = 500;

  static std::int32_t Score(int level, double fightSeconds);
  static int CompleteCoins(int level) { return level * kCompleteCoinsPerLevel; }
  static int FailedCoins(int level) { return level * kFailedCoinsPerLevel; }
  // The achievement a completed level unlocks (1 to 5), or 0 for none.
  static int AchievementFor(int level);
  // Levels after which the rate prompt may come.
  static bool IsRateLevel(int level);
  // Map 2 opens once a level past this one is completed.
  static constexpr int kLastLevelBeforeMap2 = 4;
  // `coins` + `amount`, held within a 32-bit balance.
  static int AddClamped(int coins, int amount);
};
