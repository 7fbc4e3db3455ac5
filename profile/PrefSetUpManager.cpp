#include "profile/PrefSetUpManager.h"

#include "platform/core/ClassDB.h"
#include "platform/core/LocalTime.h"
#include "platform/core/Prefs.h"

// Keyed on "FirstTime" alone, so clearing the store runs the setup again.
bool PrefSetUpManager::HasRunBefore() { return zx::Prefs::GetInt("FirstTime") > 0; }

void PrefSetUpManager::Awake() {
  if (HasRunBefore()) return;
  WriteFirstLaunchProfile();
}

// Writes over whatever the listed keys hold; every other key keeps its value.
void PrefSetUpManager::WriteFirstLaunchProfile() {
  zx::Prefs::SetInt("FirstTime", 1);
  zx::Prefs::SetInt("Level", 1);

  nextTime = zx::LocalTime::Now();
  WriteDate({"videoDiamondTime", "videoMovesTime"}, nextTime);

  zx::Prefs::SetInt("CurrentLive", 5);
  zx::Prefs::SetInt("DiamondVideo", 1);
  zx::Prefs::SetInt("videoMoves", 1);

  // Timers that start out elapsed, so their rewards are ready at once.
  WriteDate({"RateTime", "CurrentLiveTime", "FreeLootNextTime", "DailyReward", "TrainingNextTime", "FreePowerNextTime",
             "FreeCoinsNextTime", "FreeGemsNextTime", "DailyChallengeNextTime", "CarSessionEnd"},
            nextTime);

  WriteHoursFromNow({"Bonus1NextTime", "RentGun"}, 0);
  WriteHoursFromNow({"Bonus2NextTime"}, 24);
  WriteHoursFromNow({"CarSession"}, 8);
  WriteHoursFromNow({"Bonus3NextTime"}, 48);
  WriteHoursFromNow({"Bonus4NextTime"}, 72);

  zx::Prefs::SetInt("CurrentLives", 4);
  WriteInts({"NoOfFreeLoot", "NoOfDailyLoot", "NoOfTraining", "FreeRewardCoins", "FreeRewardPower", "FreeRewardGems",
             "DailyChallenge"},
            0);

  zx::Prefs::SetString("Sound", "On");
  zx::Prefs::SetString("Music", "On");
}

void PrefSetUpManager::WriteDate(std::initializer_list<const char*> keys, zx::DateTime moment) {
  const std::string text = zx::LocalTime::ToCultureText(moment);
  for (const char* key : keys) zx::Prefs::SetString(key, text);
}

// "Now" is taken again for each group rather than reusing nextTime.
void PrefSetUpManager::WriteHoursFromNow(std::initializer_list<const char*> keys, int hours) {
  WriteDate(keys, zx::LocalTime::Now().AddHours(hours));
}

void PrefSetUpManager::WriteInts(std::initializer_list<const char*> keys, int value) {
  for (const char* key : keys) zx::Prefs::SetInt(key, value);
}

ZX_REGISTER(PrefSetUpManager) {
  // Shown as the culture text it was stored with.
  c.property("nextTime", [](PrefSetUpManager& self) { return zx::LocalTime::ToCultureText(self.nextTime); });
}
