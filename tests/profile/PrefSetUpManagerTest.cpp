/*
 * Checks the setup that fills the preferences on a first launch and stays out of the way
 * afterwards. Each test creates a PrefSetUpManager in an engine with a fixed launch moment and a
 * recording store, then examines the store's values and its list of writes. The store is held
 * outside the engine, so it can be prepared before a launch, inspected after it, or handed to a
 * second engine that plays the next launch. FirstTime decides which way a launch goes: a positive
 * integer there means the profile exists.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LocalTime.h"
#include "platform/core/Prefs.h"
#include "platform/core/World.h"
#include "profile/PrefSetUpManager.h"
#include "tests/profile/RecordingPreferenceStore.h"

namespace {

using Shared = RecordingPreferenceStore::Shared;

// Late evening on purpose: eight hours later is already the next day, 5:30 in the morning, so a
// sum that changed only the hour would be caught. Day 23 cannot be mistaken for a month either.
const zx::DateTime kLaunchMoment = zx::DateTime::FromCivil(2026, 12, 23, 21, 30, 0);

// Every key of the first-launch profile, in the order it is written.
const std::vector<std::string> kFirstLaunchWrites = {
    "FirstTime",
    "Level",
    "videoDiamondTime",
    "videoMovesTime",
    "CurrentLive",
    "DiamondVideo",
    "videoMoves",
    "RateTime",
    "CurrentLiveTime",
    "FreeLootNextTime",
    "DailyReward",
    "TrainingNextTime",
    "FreePowerNextTime",
    "FreeCoinsNextTime",
    "FreeGemsNextTime",
    "DailyChallengeNextTime",
    "CarSessionEnd",
    "Bonus1NextTime",
    "RentGun",
    "Bonus2NextTime",
    "CarSession",
    "Bonus3NextTime",
    "Bonus4NextTime",
    "CurrentLives",
    "NoOfFreeLoot",
    "NoOfDailyLoot",
    "NoOfTraining",
    "FreeRewardCoins",
    "FreeRewardPower",
    "FreeRewardGems",
    "DailyChallenge",
    "Sound",
    "Music",
};

// Hours after the launch moment of every date key.
const std::vector<std::pair<std::string, int>> kDateKeyHours = {
    {"videoDiamondTime", 0},
    {"videoMovesTime", 0},
    {"RateTime", 0},
    {"CurrentLiveTime", 0},
    {"FreeLootNextTime", 0},
    {"DailyReward", 0},
    {"TrainingNextTime", 0},
    {"FreePowerNextTime", 0},
    {"FreeCoinsNextTime", 0},
    {"FreeGemsNextTime", 0},
    {"DailyChallengeNextTime", 0},
    {"CarSessionEnd", 0},
    {"Bonus1NextTime", 0},
    {"RentGun", 0},
    {"Bonus2NextTime", 24},
    {"CarSession", 8},
    {"Bonus3NextTime", 48},
    {"Bonus4NextTime", 72},
};

// The values come back in the order of the keys, with an empty entry for a missing one. Two
// snapshots over the same keys therefore also differ when a key was added or removed.
std::vector<std::optional<zx::PrefValue>> Snapshot(const Shared& store, const std::vector<std::string>& keys) {
  std::vector<std::optional<zx::PrefValue>> values;
  for (const std::string& key : keys) values.push_back(store.values.Read(key));
  return values;
}

class PrefSetUpManagerTest : public ::testing::Test {
protected:
  // Sharing ownership keeps the contents alive after an engine is destroyed, which the
  // second-launch test depends on.
  std::shared_ptr<Shared> store = std::make_shared<Shared>();

  // The object that runs the setup on creation, as the first scene has it.
  static PrefSetUpManager& CreateSetUp(zx::Engine& engine) {
    // Adding the component is enough to run the setup, so the store is ready to inspect as soon as
    // this returns.
    return engine.world().CreateObject("PrefSetUp").AddComponent<PrefSetUpManager>();
  }
};

TEST_F(PrefSetUpManagerTest, FirstLaunchWritesTheWholeProfileInOrder) {
  zx::Engine engine(OptionsWithStore(store, kLaunchMoment));
  CreateSetUp(engine);
  // Comparing the whole list catches a missing, extra, repeated or misplaced write, none of which
  // the check of the values alone would fully show.
  EXPECT_EQ(store->writes, kFirstLaunchWrites);
}

TEST_F(PrefSetUpManagerTest, FirstLaunchValues) {
  zx::Engine engine(OptionsWithStore(store, kLaunchMoment));
  const PrefSetUpManager& setUp = CreateSetUp(engine);

  // The launch moment as en-US text. The offset dates further down count from it: CarSession is 8
  // hours later, and Bonus2NextTime, Bonus3NextTime and Bonus4NextTime are 24, 48 and 72 hours
  // later.
  const std::string now = "12/23/2026 9:30:00 PM";
  const std::vector<std::pair<std::string, zx::PrefValue>> expected = {
      {"FirstTime", 1},
      {"Level", 1},
      {"videoDiamondTime", now},
      {"videoMovesTime", now},
      {"CurrentLive", 5},
      {"DiamondVideo", 1},
      {"videoMoves", 1},
      {"RateTime", now},
      {"CurrentLiveTime", now},
      {"FreeLootNextTime", now},
      {"DailyReward", now},
      {"TrainingNextTime", now},
      {"FreePowerNextTime", now},
      {"FreeCoinsNextTime", now},
      {"FreeGemsNextTime", now},
      {"DailyChallengeNextTime", now},
      {"CarSessionEnd", now},
      {"Bonus1NextTime", now},
      {"RentGun", now},
      {"Bonus2NextTime", std::string("12/24/2026 9:30:00 PM")},
      {"CarSession", std::string("12/24/2026 5:30:00 AM")},
      {"Bonus3NextTime", std::string("12/25/2026 9:30:00 PM")},
      {"Bonus4NextTime", std::string("12/26/2026 9:30:00 PM")},
      {"CurrentLives", 4},
      {"NoOfFreeLoot", 0},
      {"NoOfDailyLoot", 0},
      {"NoOfTraining", 0},
      {"FreeRewardCoins", 0},
      {"FreeRewardPower", 0},
      {"FreeRewardGems", 0},
      {"DailyChallenge", 0},
      {"Sound", std::string("On")},
      {"Music", std::string("On")},
  };
  for (const auto& [key, value] : expected)
    EXPECT_EQ(store->values.Read(key), std::optional<zx::PrefValue>(value)) << key;
  // The field keeps the launch moment itself; working out the later dates must not shift it.
  EXPECT_EQ(setUp.nextTime, kLaunchMoment);
}

TEST_F(PrefSetUpManagerTest, DatesAreWrittenInTheDeviceCulture) {
  // Read back with the culture they were written in, as the timers do.
  for (const char* culture : {"en-US", "de-DE", "fr-FR", "ja-JP"}) {
    // A new store for each culture, since the FirstTime left by the previous one would stop the
    // setup from running.
    auto cultureStore = std::make_shared<Shared>();
    zx::Engine engine(OptionsWithStore(cultureStore, kLaunchMoment, culture));
    CreateSetUp(engine);
    for (const auto& [key, hours] : kDateKeyHours) {
      auto stored = cultureStore->values.Read(key);
      // Stops the test before the text is taken out of a missing or non-text value, which would
      // throw.
      ASSERT_TRUE(stored && std::holds_alternative<std::string>(*stored)) << culture << " " << key;
      // The comparison is between moments rather than texts, so the test needs no knowledge of
      // each culture's date format. It has to happen while this culture's engine is still alive.
      EXPECT_EQ(zx::LocalTime::FromCultureText(std::get<std::string>(*stored)), kLaunchMoment.AddHours(hours))
          << culture << " " << key << " = " << std::get<std::string>(*stored);
    }
  }
}

TEST_F(PrefSetUpManagerTest, SecondLaunchTouchesNothing) {
  {
    // The inner scope ends the first engine before the second is created, as two launches of the
    // game would.
    zx::Engine firstRun(OptionsWithStore(store, kLaunchMoment));
    CreateSetUp(firstRun);
    // The player switches sound and music off and earns coins.
    zx::Prefs::SetString("Sound", "Off");
    zx::Prefs::SetString("Music", "Off");
    zx::Prefs::SetInt("Coins", 300);
    zx::Prefs::SetInt("Level", 9);
  }
  std::vector<std::string> keys = kFirstLaunchWrites;
  // Coins is not part of the first-launch profile, so it is added by hand to be covered by the
  // comparison.
  keys.push_back("Coins");
  const auto before = Snapshot(*store, keys);
  // Drops the first launch's writes, so whatever is logged from here on comes from the second
  // launch.
  store->ClearLog();

  // Fifty hours is past the dates set 8, 24 and 48 hours ahead, so a setup that renewed expired
  // dates would be noticed.
  zx::Engine secondRun(OptionsWithStore(store, kLaunchMoment.AddHours(50)));
  const PrefSetUpManager& setUp = CreateSetUp(secondRun);

  // GoogleTest evaluates the message only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(store->writes.empty()) << "first write: " << store->writes.front();
  EXPECT_EQ(Snapshot(*store, keys), before);
  EXPECT_EQ(store->values.Read("Sound"), std::optional<zx::PrefValue>(std::string("Off")));
  EXPECT_EQ(store->values.Read("Music"), std::optional<zx::PrefValue>(std::string("Off")));
  EXPECT_EQ(setUp.nextTime, zx::DateTime{}) << "nextTime is only taken by the setup itself";
}

TEST_F(PrefSetUpManagerTest, RunsWhenFirstTimeIsNotAPositiveInteger) {
  struct Case {
    const char* name;
    std::optional<zx::PrefValue> firstTime;
    bool runs;
  };
  // The setup runs unless FirstTime reads as an integer above zero. Hence 7 blocks it as well as
  // 1, while the text "1" does not.
  const Case cases[] = {
      {"absent", std::nullopt, true},
      {"zero", std::int32_t{0}, true},
      {"negative", std::int32_t{-1}, true},
      {"written as text", std::string("1"), true},  // an integer read does not see text
      {"one", std::int32_t{1}, false},
      {"larger", std::int32_t{7}, false},
  };
  for (const Case& c : cases) {
    auto caseStore = std::make_shared<Shared>();
    // Writing to the values directly is not logged, so a write found in the log below can only
    // come from the setup.
    if (c.firstTime) caseStore->values.Write("FirstTime", *c.firstTime);
    zx::Engine engine(OptionsWithStore(caseStore, kLaunchMoment));
    CreateSetUp(engine);
    EXPECT_EQ(caseStore->writes.empty(), !c.runs) << c.name;
  }
}

TEST_F(PrefSetUpManagerTest, RerunOverExistingKeysRewritesOnlyTheListedOnes) {
  // FirstTime is zero, so the setup runs although the store already holds a player's progress.
  store->values.Write("FirstTime", std::int32_t{0});
  store->values.Write("Coins", std::int32_t{500});
  store->values.Write("Level", std::int32_t{12});
  store->values.Write("IsLevelUnlock5", std::string("true"));
  store->values.Write("Sound", std::string("Off"));
  store->values.Write("DailyReward", std::string("1/1/2020 8:00:00 AM"));
  store->values.Write("IsPrivacyAccept", std::string("true"));

  zx::Engine engine(OptionsWithStore(store, kLaunchMoment));
  CreateSetUp(engine);

  // The order and number of writes match an empty store: existing values are overwritten without
  // being checked first.
  EXPECT_EQ(store->writes, kFirstLaunchWrites);
  EXPECT_EQ(store->values.Read("Coins"), std::optional<zx::PrefValue>(std::int32_t{500}));
  EXPECT_EQ(store->values.Read("IsLevelUnlock5"), std::optional<zx::PrefValue>(std::string("true")));
  EXPECT_EQ(store->values.Read("IsPrivacyAccept"), std::optional<zx::PrefValue>(std::string("true")));
  // Keys of the profile lose their old values, so level 12 goes back to 1 and sound switched off
  // is on again. Coins, the unlock flag and the privacy answer above are not in the list and
  // survive.
  EXPECT_EQ(store->values.Read("Level"), std::optional<zx::PrefValue>(std::int32_t{1}));
  EXPECT_EQ(store->values.Read("Sound"), std::optional<zx::PrefValue>(std::string("On")));
  EXPECT_EQ(store->values.Read("DailyReward"), std::optional<zx::PrefValue>(std::string("12/23/2026 9:30:00 PM")));
  // FirstTime goes from 0 to 1, so the next launch would leave the profile alone.
  EXPECT_EQ(store->values.Read("FirstTime"), std::optional<zx::PrefValue>(std::int32_t{1}));
}

}  // namespace
