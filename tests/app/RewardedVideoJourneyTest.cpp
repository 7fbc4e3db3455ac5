// Rewarded videos in the running game, through the executable's driver, with
// the sandbox networks filling: the menu's coin videos and hero unlock and
// the level's revive, free coins and doubled bonus pay when a video is watched
// to the end, nothing when it is skipped or fails to show, and once when a
// network reports the same view twice (or AppLovin reports one view in three
// texts). The game uses the ads data it ships
// with (the test run's request goes to a closed port).
#include <gtest/gtest.h>

#include <string>

#include "tests/support/DriveScript.h"

namespace zx::apptest {
namespace {

using testsupport::DriveSteps;

const DriveSteps kNetworksFill = {
    {"sdk bannernet fill on", "null"},
    {"sdk videonet fill on", "null"},
};

const std::string kNothingUp = "{\"banner\":null,\"showing\":null}";
const std::string kRewardedUp = "{\"banner\":null,\"remaining\":5,\"showing\":\"videonet rewardedVideo\"}";

DriveSteps Join(std::initializer_list<DriveSteps> parts) {
  DriveSteps all;
  for (const DriveSteps& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(RewardedVideoJourney, MenuCoinVideosAndAHeroUnlockPayForWatchedVideosOnly) {
  const DriveSteps steps = Join({kNetworksFill, {
      {"launch", "null"},
      {"setpref int FirstTime 1", "null"},
      {"setpref string IsSignInGoogleCreditGet true", "null"},
      {"setpref string DailyReward \"12/31/2099 9:00:00 AM\"", "null"},
      {"setpref int Coins 100", "null"},
      {"frames 1", "null"},  // the start-up posts for the ads data
      {"net wait", "true"},
      {"advance 4.5", "null"},
      {"scene", "\"Menu\""},
      {"advance 3", "null"},
      // Watched to the end: 500 coins, paid after the ad has gone.
      {"call Menu OnWatchToGetCoins", "null"},
      {"frames 2", "null"},
      {"sdk state", kRewardedUp},
      {"call GameData GetCoins", "100"},
      {"advance 5.2", "null"},
      {"sdk state", kNothingUp},
      {"call GameData GetCoins", "600"},
      // Both networks report the next view twice: it pays once (the next coin video pays 1000).
      {"sdk videonet repeat-reward on", "null"},
      {"sdk bannernet repeat-reward on", "null"},
      {"call Menu OnWatchToGetCoins", "null"},
      {"advance 5.3", "null"},
      {"call GameData GetCoins", "1600"},
      {"count ad \"reward repeated\"", "1"},
      // Skipped, then failing to show: nothing.
      {"advance 2", "null"},
      {"sdk videonet result skipped", "null"},
      {"sdk bannernet result skipped", "null"},
      {"call Menu OnWatchToGetCoins", "null"},
      {"advance 6", "null"},
      {"sdk videonet result failed", "null"},
      {"sdk bannernet result failed", "null"},
      {"call Menu OnWatchToGetCoins", "null"},
      {"advance 6", "null"},
      {"call GameData GetCoins", "1600"},
      {"count ad reward", "2"},
      // Hero 3 with 9 of its 10 videos stored: the next watched one unlocks it.
      {"sdk videonet result finished", "null"},
      {"sdk bannernet result finished", "null"},
      {"setpref int AlreadyWatchCountOfPlayer3 9", "null"},
      {"setpref int Coins 0", "null"},
      {"press StartButton", "null"},
      {"advance 1.2", "null"},
      {"press Map1Button", "null"},
      {"advance 1.2", "null"},
      {"press Level1Button", "null"},
      {"advance 1.2", "null"},
      {"call Menu NextPlayer", "null"},
      {"call Menu NextPlayer", "null"},
      {"advance 1.2", "null"},
      {"press BuyPlayerButton", "null"},
      {"advance 1", "null"},
      {"press VideoOkButton", "null"},
      {"advance 5.3", "null"},
      {"pref PlayerIsPlayer3Unlock", "\"true\""},
      {"count toast \"Successfully Unlock Player\"", "1"},
      // An AppLovin view forwarded by its host: displayed, approved and approved with
      // details pay one coin video (the third: 2000).
      {"set Menu rewardType DoubleEarning", "null"},  // what a coin video is asked for
      {"sdk events DISPLAYEDREWARDED", "null"},
      {"sdk events REWARDAPPROVED", "null"},
      {"sdk events \"REWARDAPPROVEDINFO|amount=1|currency=coins\"", "null"},
      {"sdk events HIDDENREWARDED", "null"},
      {"call GameData GetCoins", "2000"},
  }});
  testsupport::ExpectDriveReplies(steps);
}

TEST(RewardedVideoJourney, TheLevelsReviveFreeCoinsAndDoubledBonusPayForWatchedVideosOnly) {
  const DriveSteps steps = Join({kNetworksFill, {
      {"launch", "null"},
      {"frames 1", "null"},  // the start-up posts for the ads data
      {"net wait", "true"},
      {"advance 4.5", "null"},
      {"setpref int HelpShowed 1", "null"},
      {"setpref int Level 3", "null"},
      {"setpref int Coins 0", "null"},
      {"load InGame", "null"},
      {"advance 1", "null"},
      // Defeated: a skipped video leaves the offer up, a watched one revives.
      {"call #Player:HealthSystem SubstractHealth 1000", "null"},
      {"advance 2.1", "null"},
      {"get GameManager currentPage", "\"SaveMe\""},
      {"sdk videonet result skipped", "null"},
      {"press ReviveButton", "null"},
      {"advance 6", "null"},
      {"get GameManager currentPage", "\"SaveMe\""},
      {"sdk videonet result finished", "null"},
      {"advance 1.2", "null"},  // the placement loads again
      {"press ReviveButton", "null"},
      {"frames 2", "null"},
      {"sdk state", kRewardedUp},
      {"get GameManager currentPage", "\"SaveMe\""},
      {"advance 5.2", "null"},
      {"get GameManager currentPage", "\"\""},
      // Level complete pays 750; the free-coins video 500, once though reported twice.
      {"call GameManager OnLevelCompleted", "null"},
      {"advance 3.3", "null"},
      {"get GameManager currentPage", "\"LevelComplete\""},
      {"call GameData GetCoins", "750"},
      {"sdk videonet repeat-reward on", "null"},
      {"sdk bannernet repeat-reward on", "null"},
      {"press FreeCoinsButton", "null"},
      {"advance 5.3", "null"},
      {"call GameData GetCoins", "1250"},
      // The doubled bonus of level 3 pays 1500 when its video is watched.
      {"advance 1.2", "null"},
      {"press NextButton", "null"},
      {"advance 1.1", "null"},
      {"press DoubleClaimButton", "null"},
      {"call GameData GetCoins", "1250"},
      {"advance 5.3", "null"},
      {"call GameData GetCoins", "2750"},
      {"count toast \"Successfully Double Coins\"", "1"},
      {"count ad reward", "3"},
  }});
  testsupport::ExpectDriveReplies(steps);
}

}  // namespace
}  // namespace zx::apptest
