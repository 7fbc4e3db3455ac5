/*
 * Maps progress onto preference entries: small helpers build the key from a number or type, and
 * the getters and setters read or write what is stored under it. Unlock flags are text compared
 * with one exact word, and their reads add the items that are open from the start. Numbers are not
 * range-checked and setters store what they are given, so valid values are up to the callers.
 */
#include "profile/GameData.h"

#include "platform/core/ClassDB.h"
#include "platform/core/Prefs.h"

namespace {

// Only this exact text marks a flag as set; "True" or "1" do not.
constexpr const char* kFlagSet = "true";

// The number's place differs by kind: 3 gives "IsLevelUnlock3", "IsMode3Unlock" and
// "PlayerIsPlayer3Unlock". Saved progress is found by these exact spellings, so changing one would
// lose the flags already stored under it.
std::string LevelUnlockKey(int levelNo) { return "IsLevelUnlock" + std::to_string(levelNo); }
std::string ModeUnlockKey(int modeNo) { return "IsMode" + std::to_string(modeNo) + "Unlock"; }
std::string PlayerUnlockKey(int playerNo) { return "PlayerIsPlayer" + std::to_string(playerNo) + "Unlock"; }
std::string BestScoreKey(int levelNo) { return "BestScoreOf" + std::to_string(levelNo); }
// The type already carries its item number: "Level7" gives "AlreadyWatchCountOfLevel7".
std::string WatchCountKey(const std::string& type) { return "AlreadyWatchCountOf" + type; }

bool IsFlagSet(const std::string& key) { return zx::Prefs::GetString(key) == kFlagSet; }

// Level 16 opens map 2, so it is as open as level 1 is on map 1.
bool IsBuiltInLevel(int levelNo) { return levelNo == 1 || levelNo == 16; }
// A built-in item cannot be locked through its flag: with "false" stored for mode 6,
// IsModeUnlock(6) is still true.
bool IsBuiltInMode(int modeNo) { return modeNo == 1 || modeNo == 6 || modeNo == 11; }
bool IsBuiltInPlayer(int playerNo) { return playerNo == 1; }

}  // namespace

// Held in memory and not in the store, so each launch starts again at 1, the multiplier that
// changes nothing.
std::int32_t GameData::vipBonus = 1;

int GameData::GetCoins() { return zx::Prefs::GetInt("Coins"); }
void GameData::SetCoins(int _toValue) { zx::Prefs::SetInt("Coins", _toValue); }
// The default of 1 names a built-in level, so a store without this key still selects an open one.
// The player number below defaults to 1 for the same result.
int GameData::GetLevel() { return zx::Prefs::GetInt("Level", 1); }
void GameData::SetLevel(int _toValue) { zx::Prefs::SetInt("Level", _toValue); }
int GameData::GetMode() { return zx::Prefs::GetInt("Mode"); }
void GameData::SetMode(int _toValue) { zx::Prefs::SetInt("Mode", _toValue); }
int GameData::GetCurrentPlayerNo() { return zx::Prefs::GetInt("CurrentPlayerNo", 1); }
void GameData::SetCurrentPlayerNo(int _toValue) { zx::Prefs::SetInt("CurrentPlayerNo", _toValue); }

std::string GameData::ComeFrom() { return zx::Prefs::GetString("ComeFrom"); }
void GameData::SetComeFrom(std::string _tovalue) { zx::Prefs::SetString("ComeFrom", _tovalue); }

int GameData::GetBestScore(int levelno) { return zx::Prefs::GetInt(BestScoreKey(levelno)); }
void GameData::SetBestScore(int levelNo, int toValue) { zx::Prefs::SetInt(BestScoreKey(levelNo), toValue); }

int GameData::GetAlreadyWatchCountOf(std::string _type) { return zx::Prefs::GetInt(WatchCountKey(_type)); }
void GameData::SetAlreadyWatchCountOf(std::string _type, int _ofNo) { zx::Prefs::SetInt(WatchCountKey(_type), _ofNo); }

// The flag is read even for a built-in level, so that every operation is
// exactly one store access whatever its argument.
bool GameData::IsLevelUnlock(int levelNo) {
  const bool flagSet = IsFlagSet(LevelUnlockKey(levelNo));
  return IsBuiltInLevel(levelNo) || flagSet;
}
// The text is stored unchecked. Only "true" opens the level; any other text closes it again unless
// it is built in.
void GameData::SetIsLevelUnlockTo(std::string _toValue, int levelNo) {
  zx::Prefs::SetString(LevelUnlockKey(levelNo), _toValue);
}
// The flag stands left of || so that it is read even for a built-in mode; with the operands
// swapped, short-circuiting would skip the store access. IsPlayerUnlock keeps the same order.
bool GameData::IsModeUnlock(int modeNo) { return IsFlagSet(ModeUnlockKey(modeNo)) || IsBuiltInMode(modeNo); }
void GameData::SetIsModeUnlockTo(std::string lockValue, int modeNo) {
  zx::Prefs::SetString(ModeUnlockKey(modeNo), lockValue);
}
bool GameData::IsPlayerUnlock(int playerNo) {
  return IsFlagSet(PlayerUnlockKey(playerNo)) || IsBuiltInPlayer(playerNo);
}
void GameData::SetPlayerUnlockTo(std::string _toValue, int playerNo) {
  zx::Prefs::SetString(PlayerUnlockKey(playerNo), _toValue);
}

ZX_REGISTER(GameData) {
  ZX_STATIC_FIELD(GameData, vipBonus);
  ZX_METHOD(GameData, GetCoins);
  ZX_METHOD(GameData, SetCoins);
  ZX_METHOD(GameData, GetLevel);
  ZX_METHOD(GameData, SetLevel);
  ZX_METHOD(GameData, GetMode);
  ZX_METHOD(GameData, SetMode);
  ZX_METHOD(GameData, GetCurrentPlayerNo);
  ZX_METHOD(GameData, SetCurrentPlayerNo);
  ZX_METHOD(GameData, ComeFrom);
  ZX_METHOD(GameData, SetComeFrom);
  ZX_METHOD(GameData, GetBestScore);
  ZX_METHOD(GameData, SetBestScore);
  ZX_METHOD(GameData, GetAlreadyWatchCountOf);
  ZX_METHOD(GameData, SetAlreadyWatchCountOf);
  ZX_METHOD(GameData, IsLevelUnlock);
  ZX_METHOD(GameData, SetIsLevelUnlockTo);
  ZX_METHOD(GameData, IsModeUnlock);
  ZX_METHOD(GameData, SetIsModeUnlockTo);
  ZX_METHOD(GameData, IsPlayerUnlock);
  ZX_METHOD(GameData, SetPlayerUnlockTo);
}
