#pragma once
#include <cstdint>
#include <string>

// The player's persistent progress: coins, the chosen level, map and hero,
// best scores, unlock flags and rewarded-video counts. Every operation reads
// or writes one preference key directly, with no cache, so a write is seen by
// the next read anywhere in the game. The fresh-install unlocks are part of
// the reads, so they hold even after the store was wiped.
class GameData {
public:
  GameData() = delete;

  // Multiplier of daily-reward coins.
  static std::int32_t vipBonus;

  static int GetCoins();
  static void SetCoins(int _toValue);
  static int GetLevel();
  static void SetLevel(int _toValue);
  static int GetMode();
  static void SetMode(int _toValue);
  static int GetCurrentPlayerNo();
  static void SetCurrentPlayerNo(int _toValue);

  // kComeFromLevel after leaving the level-complete page with Next, else empty.
  static constexpr const char* kComeFromLevel = "Com";
  static std::string ComeFrom();
  static void SetComeFrom(std::string _tovalue);

  static int GetBestScore(int levelno);
  // Overwrites unconditionally: keeping the best is the caller's decision.
  static void SetBestScore(int levelNo, int toValue);

  // `_type` is "Player", "Mode" or "Level" followed by the item number.
  static int GetAlreadyWatchCountOf(std::string _type);
  static void SetAlreadyWatchCountOf(std::string _type, int _ofNo);

  static bool IsLevelUnlock(int levelNo);
  static void SetIsLevelUnlockTo(std::string _toValue, int levelNo);
  static bool IsModeUnlock(int modeNo);
  static void SetIsModeUnlockTo(std::string lockValue, int modeNo);
  static bool IsPlayerUnlock(int playerNo);
  static void SetPlayerUnlockTo(std::string _toValue, int playerNo);
};
