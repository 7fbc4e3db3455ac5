/*
 * Checks the saved profile behind GameData's static functions: coins, level, map, hero, scores,
 * watch counts and unlock flags. The fixture runs an engine on a recording store that the test
 * also holds, so a value can be written through GameData and inspected in the store, or planted in
 * the store and read through GameData. This pins down key names, value kinds and defaults as well
 * as the answers. The last tests make the same calls by name, through the class registry and
 * through the driver. An engine has to be alive whenever GameData is used, since the functions
 * take no store of their own.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/ClassDB.h"
#include "platform/core/Engine.h"
#include "platform/driver/Driver.h"
#include "profile/GameData.h"
#include "tests/profile/RecordingPreferenceStore.h"

namespace {

using Shared = RecordingPreferenceStore::Shared;

// The store is declared before the engine because the engine's options are built from it. Both are
// new for each test, so every test begins with an empty profile.
class GameDataTest : public ::testing::Test {
protected:
  std::shared_ptr<Shared> store = std::make_shared<Shared>();
  zx::Engine engine{OptionsWithStore(store)};

  // The "<no text>" marker stands for a missing key or a value of another kind, which keeps both
  // apart from a stored empty text.
  std::string StoredText(const std::string& key) const {
    auto value = store->values.Read(key);
    return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value) : "<no text>";
  }
  // Writes straight into the store, as if another program part had saved the value without using
  // GameData.
  void StoreText(const std::string& key, const std::string& text) { store->values.Write(key, text); }
};

// The three kinds of unlockable item share one shape: a read, a write (value
// first, number second) and a key.
struct UnlockKind {
  const char* name;
  bool (*isUnlocked)(int);
  // The argument order matters when calling through this pointer: the text comes first and the
  // item's number second.
  void (*setFlag)(std::string, int);
  std::string (*key)(int);
};

const UnlockKind kLevel{"level", &GameData::IsLevelUnlock, &GameData::SetIsLevelUnlockTo,
                        [](int n) { return "IsLevelUnlock" + std::to_string(n); }};
const UnlockKind kMode{"map", &GameData::IsModeUnlock, &GameData::SetIsModeUnlockTo,
                       [](int n) { return "IsMode" + std::to_string(n) + "Unlock"; }};
const UnlockKind kPlayer{"hero", &GameData::IsPlayerUnlock, &GameData::SetPlayerUnlockTo,
                         [](int n) { return "PlayerIsPlayer" + std::to_string(n) + "Unlock"; }};

struct BuiltInItem {
  const UnlockKind* kind;
  int number;
};
// The items that are open without a stored flag: levels 1 and 16, maps 1, 6 and 11, and hero 1.
const BuiltInItem kBuiltIns[] = {{&kLevel, 1}, {&kLevel, 16}, {&kMode, 1}, {&kMode, 6}, {&kMode, 11}, {&kPlayer, 1}};

// A missing key has a default that depends on the value: level and hero start at 1, while coins,
// map, scores and watch counts start at 0 and the marker is empty. Odd arguments such as level -1
// or an empty type give the same default.
TEST_F(GameDataTest, EmptyStoreGivesTheFreshProfile) {
  EXPECT_EQ(GameData::GetCoins(), 0);
  EXPECT_EQ(GameData::GetLevel(), 1);
  EXPECT_EQ(GameData::GetMode(), 0);
  EXPECT_EQ(GameData::GetCurrentPlayerNo(), 1);
  EXPECT_EQ(GameData::ComeFrom(), "");
  for (int level : {1, 15, 16, 30, 0, -1}) EXPECT_EQ(GameData::GetBestScore(level), 0) << "level " << level;
  for (const char* type : {"Level2", "Player2", "Mode2", ""})
    EXPECT_EQ(GameData::GetAlreadyWatchCountOf(type), 0) << "type " << type;
}

TEST_F(GameDataTest, EmptyStoreUnlocksOnlyTheBuiltInItems) {
  struct Case {
    const UnlockKind* kind;
    int number;
    bool unlocked;
  };
  // The built-in numbers do not continue as a series: levels 1 and 16 are 15 apart, yet 31 is
  // locked, and maps 1, 6 and 11 are 5 apart, yet 16 is locked. Neighbours and negative numbers
  // are listed to catch a rule based on a remainder.
  const Case cases[] = {
      {&kLevel, 1, true},   {&kLevel, 16, true},  {&kLevel, 2, false},  {&kLevel, 15, false},  {&kLevel, 17, false},
      {&kLevel, 31, false}, {&kLevel, 0, false},  {&kLevel, -1, false}, {&kLevel, -16, false}, {&kMode, 1, true},
      {&kMode, 6, true},    {&kMode, 11, true},   {&kMode, 0, false},   {&kMode, 2, false},    {&kMode, 5, false},
      {&kMode, 7, false},   {&kMode, 12, false},  {&kMode, 16, false},  {&kMode, -1, false},   {&kMode, -6, false},
      {&kPlayer, 1, true},  {&kPlayer, 0, false}, {&kPlayer, 2, false}, {&kPlayer, -1, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.kind->isUnlocked(c.number), c.unlocked) << c.kind->name << " " << c.number;
}

TEST_F(GameDataTest, StoredTextCannotLockABuiltInItem) {
  for (const BuiltInItem& item : kBuiltIns) {
    for (const char* text : {"false", "", "True", "0", "locked"}) {
      // The text goes under the item's own key, so the read that follows could see it. The item
      // must stay open whatever that text says.
      item.kind->setFlag(text, item.number);
      EXPECT_TRUE(item.kind->isUnlocked(item.number)) << item.kind->name << " " << item.number << " = '" << text << "'";
    }
  }
}

TEST_F(GameDataTest, OnlyTheExactTextTrueUnlocks) {
  struct Case {
    const char* text;
    bool unlocked;
  };
  // The comparison is case-sensitive and trims nothing, so " true" and "truee" both leave the item
  // locked.
  const Case cases[] = {{"true", true}, {"True", false}, {"TRUE", false}, {" true", false}, {"true ", false},
                        {"1", false},   {"yes", false},  {"", false},     {"false", false}, {"truee", false}};
  for (const UnlockKind* kind : {&kLevel, &kMode, &kPlayer}) {
    for (const Case& c : cases) {
      // Number 2 is built in for none of the three kinds, so the answer depends on the stored text
      // alone. Each case overwrites the one before.
      kind->setFlag(c.text, 2);
      EXPECT_EQ(kind->isUnlocked(2), c.unlocked) << kind->name << " 2 = '" << c.text << "'";
    }
  }
}

TEST_F(GameDataTest, UnlockKeysAppendPlainDigits) {
  struct Case {
    const UnlockKind* kind;
    int number;
    const char* key;
  };
  // These keys are the save format: changing one would lose the flags players already have.
  // Numbers are appended without padding, and for maps and heroes they stand in the middle of the
  // key, as in "IsMode12Unlock".
  const Case cases[] = {
      {&kLevel, 3, "IsLevelUnlock3"},           {&kLevel, 30, "IsLevelUnlock30"},
      {&kLevel, 105, "IsLevelUnlock105"},       {&kMode, 2, "IsMode2Unlock"},
      {&kMode, 12, "IsMode12Unlock"},           {&kPlayer, 4, "PlayerIsPlayer4Unlock"},
      {&kPlayer, 10, "PlayerIsPlayer10Unlock"},
  };
  for (const Case& c : cases) {
    c.kind->setFlag("true", c.number);
    EXPECT_EQ(StoredText(c.key), "true") << c.kind->name << " " << c.number;
  }
  // And the reads look at those keys: a flag stored by another writer counts.
  StoreText("IsLevelUnlock7", "true");
  StoreText("IsMode3Unlock", "true");
  StoreText("PlayerIsPlayer5Unlock", "true");
  EXPECT_TRUE(GameData::IsLevelUnlock(7));
  EXPECT_TRUE(GameData::IsModeUnlock(3));
  EXPECT_TRUE(GameData::IsPlayerUnlock(5));
  // The number must match as a whole; comparing only the start of the key would confuse 7 with 70.
  EXPECT_FALSE(GameData::IsLevelUnlock(70)) << "level 7's flag must not open level 70";
}

TEST_F(GameDataTest, NumbersRoundTripWithoutBounds) {
  struct Case {
    const char* name;
    void (*set)(int);
    int (*get)();
    const char* key;
  };
  const Case cases[] = {
      {"coins", &GameData::SetCoins, &GameData::GetCoins, "Coins"},
      {"level", &GameData::SetLevel, &GameData::GetLevel, "Level"},
      {"map", &GameData::SetMode, &GameData::GetMode, "Mode"},
      {"hero", &GameData::SetCurrentPlayerNo, &GameData::GetCurrentPlayerNo, "CurrentPlayerNo"},
  };
  for (const Case& c : cases) {
    // Neither the setters nor the getters clamp: negative numbers and both ends of the int range
    // come back unchanged. A caller that needs a limit has to apply it itself.
    for (int value : {0, 7, -250, INT_MAX, INT_MIN}) {
      c.set(value);
      EXPECT_EQ(c.get(), value) << c.name;
      // Reading the store directly checks the key and the kind together, because an equal number
      // held as text would not compare equal.
      EXPECT_EQ(store->values.Read(c.key), zx::PrefValue(std::int32_t{value})) << c.name << " is stored as an integer";
    }
  }
}

TEST_F(GameDataTest, ComeFromHoldsTheMarker) {
  GameData::SetComeFrom("Com");
  EXPECT_EQ(GameData::ComeFrom(), "Com");
  EXPECT_EQ(StoredText("ComeFrom"), "Com");
  // An empty marker is stored over the old one and then reads the same as a profile that never had
  // one.
  GameData::SetComeFrom("");
  EXPECT_EQ(GameData::ComeFrom(), "");
}

// Keeping the highest score is up to the caller: after 900, writing 120 leaves 120.
TEST_F(GameDataTest, SetBestScoreOverwritesEvenALowerScore) {
  GameData::SetBestScore(3, 900);
  GameData::SetBestScore(3, 120);
  EXPECT_EQ(GameData::GetBestScore(3), 120);
  EXPECT_EQ(store->values.Read("BestScoreOf3"), zx::PrefValue(std::int32_t{120}));
  EXPECT_EQ(GameData::GetBestScore(4), 0);
  EXPECT_EQ(GameData::GetBestScore(30), 0) << "level 3's score must not leak into level 30";
}

// The caller passes kind and number as one text, which is appended to a fixed prefix: "Level2" is
// kept under "AlreadyWatchCountOfLevel2". The kind keeps level 2 and hero 2 apart, and the full
// number keeps "Level2" apart from "Level20".
TEST_F(GameDataTest, WatchCountsOfDifferentKindsAreDistinct) {
  GameData::SetAlreadyWatchCountOf("Level2", 3);
  GameData::SetAlreadyWatchCountOf("Player2", 1);
  EXPECT_EQ(GameData::GetAlreadyWatchCountOf("Level2"), 3);
  EXPECT_EQ(GameData::GetAlreadyWatchCountOf("Player2"), 1);
  EXPECT_EQ(GameData::GetAlreadyWatchCountOf("Mode2"), 0);
  EXPECT_EQ(GameData::GetAlreadyWatchCountOf("Level20"), 0);
  EXPECT_EQ(store->values.Read("AlreadyWatchCountOfLevel2"), zx::PrefValue(std::int32_t{3}));
  EXPECT_EQ(store->values.Read("AlreadyWatchCountOfPlayer2"), zx::PrefValue(std::int32_t{1}));
}

TEST_F(GameDataTest, AnIntegerFlagIsNotText) {
  // Flags are text; an integer 1 under a flag key (another writer's mistake) stays locked.
  store->values.Write("IsLevelUnlock4", std::int32_t{1});
  EXPECT_FALSE(GameData::IsLevelUnlock(4));
}

TEST_F(GameDataTest, EveryOperationIsOneStoreAccess) {
  // The built-in items are listed next to ordinary ones because they too are expected to make one
  // access, even though their answer does not depend on the stored text.
  const std::vector<std::pair<const char*, std::function<void()>>> operations = {
      {"GetCoins", [] { GameData::GetCoins(); }},
      {"SetCoins", [] { GameData::SetCoins(5); }},
      {"GetLevel", [] { GameData::GetLevel(); }},
      {"SetLevel", [] { GameData::SetLevel(2); }},
      {"GetMode", [] { GameData::GetMode(); }},
      {"SetMode", [] { GameData::SetMode(1); }},
      {"GetCurrentPlayerNo", [] { GameData::GetCurrentPlayerNo(); }},
      {"SetCurrentPlayerNo", [] { GameData::SetCurrentPlayerNo(3); }},
      {"ComeFrom", [] { GameData::ComeFrom(); }},
      {"SetComeFrom", [] { GameData::SetComeFrom("Com"); }},
      {"GetBestScore", [] { GameData::GetBestScore(2); }},
      {"SetBestScore", [] { GameData::SetBestScore(2, 10); }},
      {"GetAlreadyWatchCountOf", [] { GameData::GetAlreadyWatchCountOf("Level2"); }},
      {"SetAlreadyWatchCountOf", [] { GameData::SetAlreadyWatchCountOf("Level2", 1); }},
      {"IsLevelUnlock built in", [] { GameData::IsLevelUnlock(1); }},
      {"IsLevelUnlock", [] { GameData::IsLevelUnlock(2); }},
      {"SetIsLevelUnlockTo", [] { GameData::SetIsLevelUnlockTo("true", 2); }},
      {"IsModeUnlock built in", [] { GameData::IsModeUnlock(6); }},
      {"IsModeUnlock", [] { GameData::IsModeUnlock(2); }},
      {"SetIsModeUnlockTo", [] { GameData::SetIsModeUnlockTo("true", 2); }},
      {"IsPlayerUnlock built in", [] { GameData::IsPlayerUnlock(1); }},
      {"IsPlayerUnlock", [] { GameData::IsPlayerUnlock(2); }},
      {"SetPlayerUnlockTo", [] { GameData::SetPlayerUnlockTo("true", 2); }},
  };
  for (const auto& [name, run] : operations) {
    // Clearing the log before each run limits the count to that operation. The stored values carry
    // over, but the count does not depend on them.
    store->ClearLog();
    run();
    EXPECT_EQ(store->Accesses(), 1u) << name;
  }
}

TEST_F(GameDataTest, VipBonusStartsAtOne) {
  EXPECT_EQ(GameData::vipBonus, 1);
  const zx::FieldInfo* field = zx::ClassDB::Get().FindField("GameData", "vipBonus");
  ASSERT_NE(field, nullptr);
  EXPECT_TRUE(field->isStatic);
  // A static field has no object, so the getter is given null. The registry hands integers out as
  // 64-bit values, whatever the width of the field.
  EXPECT_EQ(field->get(nullptr).As<std::int64_t>(), 1);
}

// Equal kind and content, for the kinds these operations return.
bool SameValue(const zx::Value& a, const zx::Value& b) {
  if (a.Is<bool>() && b.Is<bool>()) return a.As<bool>() == b.As<bool>();
  if (a.Is<std::int64_t>() && b.Is<std::int64_t>()) return a.As<std::int64_t>() == b.As<std::int64_t>();
  if (a.Is<std::string>() && b.Is<std::string>()) return a.As<std::string>() == b.As<std::string>();
  return false;
}

// Calls a static operation by name, as named callbacks and the driver do.
zx::Value CallByName(const std::string& method, std::vector<zx::Value> args) {
  const zx::MethodInfo* m = zx::ClassDB::Get().FindMethod("GameData", method, static_cast<int>(args.size()));
  if (!m) {
    ADD_FAILURE() << "GameData." << method << " with " << args.size() << " arguments is not registered";
    return {};
  }
  EXPECT_TRUE(m->isStatic) << method;
  std::string error;
  zx::Value result = m->invoke(nullptr, args, error);
  EXPECT_EQ(error, "") << method;
  return result;
}

TEST_F(GameDataTest, WritesByNameKeepTheArgumentOrder) {
  CallByName("SetCoins", {250});
  CallByName("SetLevel", {17});
  CallByName("SetMode", {2});
  CallByName("SetCurrentPlayerNo", {4});
  CallByName("SetComeFrom", {"Com"});
  // Here the level comes first and the score second, the reverse of the unlock calls below, which
  // take the text first. Swapped arguments would store 7 as the score of level 300, and the read
  // of level 7 would show it.
  CallByName("SetBestScore", {7, 300});
  CallByName("SetAlreadyWatchCountOf", {"Mode3", 2});
  CallByName("SetIsLevelUnlockTo", {"true", 5});
  CallByName("SetIsModeUnlockTo", {"true", 2});
  CallByName("SetPlayerUnlockTo", {"true", 3});

  // Reading through the C++ functions rather than by name keeps a mistake in the registered names
  // from hiding itself on both sides.
  EXPECT_EQ(GameData::GetCoins(), 250);
  EXPECT_EQ(GameData::GetLevel(), 17);
  EXPECT_EQ(GameData::GetMode(), 2);
  EXPECT_EQ(GameData::GetCurrentPlayerNo(), 4);
  EXPECT_EQ(GameData::ComeFrom(), "Com");
  EXPECT_EQ(GameData::GetBestScore(7), 300);
  EXPECT_EQ(GameData::GetAlreadyWatchCountOf("Mode3"), 2);
  EXPECT_TRUE(GameData::IsLevelUnlock(5));
  EXPECT_TRUE(GameData::IsModeUnlock(2));
  EXPECT_TRUE(GameData::IsPlayerUnlock(3));
}

// Mixes stored values with defaults, so that a name bound to the wrong getter gives a visibly
// different answer, such as -40 coins against level 1.
TEST_F(GameDataTest, ReadsByNameGiveTheSameAnswers) {
  GameData::SetCoins(-40);
  GameData::SetBestScore(9, 1234);
  GameData::SetAlreadyWatchCountOf("Player3", 2);
  GameData::SetComeFrom("Com");
  struct Case {
    const char* method;
    std::vector<zx::Value> args;
    zx::Value expected;
  };
  const std::vector<Case> cases = {
      {"GetCoins", {}, std::int64_t{-40}},
      {"GetLevel", {}, std::int64_t{1}},
      {"GetMode", {}, std::int64_t{0}},
      {"GetCurrentPlayerNo", {}, std::int64_t{1}},
      {"ComeFrom", {}, "Com"},
      {"GetBestScore", {9}, std::int64_t{1234}},
      {"GetAlreadyWatchCountOf", {"Player3"}, std::int64_t{2}},
      {"IsLevelUnlock", {16}, true},
      {"IsLevelUnlock", {2}, false},
      {"IsModeUnlock", {11}, true},
      {"IsModeUnlock", {2}, false},
      {"IsPlayerUnlock", {1}, true},
      {"IsPlayerUnlock", {2}, false},
  };
  for (const Case& c : cases) EXPECT_TRUE(SameValue(CallByName(c.method, c.args), c.expected)) << c.method;
}

TEST(GameDataByDriver, OperationsAndBonusAnswerByName) {
  zx::Driver driver([] { return std::make_unique<zx::Engine>(); });
  struct Step {
    const char* command;
    const char* reply;
  };
  // The steps share one engine and must run in this order: level 5 is locked, then opened, then
  // read as open. That last reply also shows that the word true reached the setter as text. Calls
  // that return nothing answer "null".
  const Step steps[] = {
      {"call GameData IsLevelUnlock 16", "true"},
      {"call GameData IsLevelUnlock 5", "false"},
      {"call GameData SetIsLevelUnlockTo true 5", "null"},
      {"call GameData IsLevelUnlock 5", "true"},
      {"call GameData SetCoins -15", "null"},
      {"call GameData GetCoins", "-15"},
      {"get GameData vipBonus", "1"},
  };
  for (const Step& step : steps) EXPECT_EQ(driver.Execute(step.command), step.reply) << step.command;
}

}  // namespace
