// A player's way through the menu's economy, through the executable's
// driver: the hero page, buying heroes, the hero video sequence with an
// interruption, coin videos, and the level buttons of both maps. The
// rewarded-video relay is played by calling Menu OnCallBackVideo, as it does
// once per video watched to the end.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/DriveScript.h"

namespace zx::apptest {
namespace {

TEST(EconomyJourney, HeroesVideosCoinsAndLevelButtons) {
  const testsupport::DriveSteps steps = {
      {"launch", "null"},
      // A returning player, signed in, today's reward claimed, who played hero 5 last.
      {"setpref int FirstTime 1", "null"},
      {"setpref string IsSignInGoogleCreditGet true", "null"},
      {"setpref string DailyReward \"12/31/2099 9:00:00 AM\"", "null"},
      {"setpref int CurrentPlayerNo 5", "null"},
      {"advance 4.5", "null"},
      {"scene", "\"Menu\""},
      {"advance 3", "null"},
      {"get Menu currentPage", "\"Menu\""},
      {"press StartButton", "null"},
      {"advance 1.2", "null"},
      {"press Map1Button", "null"},
      {"advance 1.2", "null"},
      {"press Level1Button", "null"},
      {"advance 1.2", "null"},
      // The hero page opens on hero 1; there is none before it.
      {"get Menu currentPage", "\"PlayerSelectionPage\""},
      {"get Menu currentPlayer", "1"},
      {"get Menu playerNameText", "\"Kai\""},
      {"call Menu PreviousPlayer", "null"},
      {"get Menu currentPlayer", "1"},
      // Exactly the price of hero 2.
      {"setpref int Coins 5000", "null"},
      {"call Menu NextPlayer", "null"},
      {"get Menu playerPricesText", "\"5000\""},
      {"press BuyPlayerButton", "null"},
      {"call GameData GetCoins", "0"},
      {"call GameData IsPlayerUnlock 2", "true"},
      {"get Menu coinsText", "\"0\""},
      {"get Menu buyPlayerButton", "false"},
      {"call Menu NextPlayer", "null"},
      // One coin short of hero 3 (9000 in the menu scene): the video offer opens, nothing else changes.
      {"setpref int Coins 8999", "null"},
      {"advance 1.2", "null"},
      {"press BuyPlayerButton", "null"},
      {"advance 1", "null"},
      {"call GameData GetCoins", "8999"},
      {"call GameData IsPlayerUnlock 3", "false"},
      {"get VideoPopUp msg", "\"Watch 10 videos to unlock this hero\""},
      // Hero 3 with 4 videos stored needs 6 more; the relay calls back once per video.
      {"setpref int AlreadyWatchCountOfPlayer3 4", "null"},
      {"call Menu CheckPlayerDetail", "null"},
      {"call Menu GetWatchCountPlayer 3", "6"},
      {"get Menu playerWatchCountText", "\"6 VIDEOS\""},
      {"count ad rewarded", "0"},
      {"press VideoOkButton", "null"},
      {"count ad rewarded", "1"},
      {"call Menu OnCallBackVideo", "null"},
      {"pref AlreadyWatchCountOfPlayer3", "5"},
      {"advance 1.3", "null"},
      {"count ad rewarded", "2"},
      {"call Menu OnCallBackVideo", "null"},
      {"advance 1.3", "null"},
      {"count ad rewarded", "3"},
      // A skipped video: no callback, so the menu asks for nothing more.
      {"advance 5", "null"},
      {"count ad rewarded", "3"},
      {"call Menu GetWatchCountPlayer 3", "4"},
      // Accepted again later: the remaining 4 unlock the hero.
      {"press VideoOkButton", "null"},
      {"count ad rewarded", "4"},
      {"call Menu OnCallBackVideo", "null"},
      {"advance 1.3", "null"},
      {"call Menu OnCallBackVideo", "null"},
      {"advance 1.3", "null"},
      {"call Menu OnCallBackVideo", "null"},
      {"advance 1.3", "null"},
      {"call Menu OnCallBackVideo", "null"},
      {"pref AlreadyWatchCountOfPlayer3", "10"},
      {"pref PlayerIsPlayer3Unlock", "\"true\""},
      {"count toast \"Successfully Unlock Player\"", "1"},
      {"get Menu rewardType", "\"\""},
      // Unlocked: no further video is asked for.
      {"advance 2", "null"},
      {"count ad rewarded", "7"},
      // Two coin videos pay 500, then 1000; the message's yes button asks for another.
      {"call GameData GetCoins", "8999"},
      {"call Menu OnWatchToGetCoins", "null"},
      {"call Menu OnCallBackVideo", "null"},
      {"call GameData GetCoins", "9499"},
      {"call Menu OnWatchToGetCoins", "null"},
      {"call Menu OnCallBackVideo", "null"},
      {"call GameData GetCoins", "10499"},
      {"count toast \"Successfully Get Coins\"", "2"},
      {"advance 1", "null"},
      {"press YesButton", "null"},
      {"get Menu rewardType", "\"DoubleEarning\""},
      // The last hero: next keeps it.
      {"set Menu currentPlayer 9", "null"},
      {"call Menu NextPlayer", "null"},
      {"get Menu currentPlayer", "9"},
      // Map 2's level list: levels 16 to 30 under buttons 1 to 15, opened though the map shows its lock.
      {"press HeroBackButton", "null"},
      {"advance 1.2", "null"},
      {"press LevelBackButton", "null"},
      {"advance 1.2", "null"},
      {"setpref int BestScoreOf19 1200", "null"},
      {"press Map2Button", "null"},
      {"advance 1.2", "null"},
      {"get Menu currentPage", "\"LevelSelectionPage\""},
      {"get Map2Button:ModeButton lockObj", "true"},
      {"get Menu levelMapText", "\"MAP 2  -  LEVELS 16 TO 30\""},
      {"get Level1Button:LevelButton levelText", "\"LEVEL 1\""},
      {"get Level1Button:LevelButton unlockObj", "true"},
      {"get Level1Button:LevelButton bextscoreText", "\"----\""},
      {"get Level2Button:LevelButton bextscoreText", "\"----\""},
      {"get Level4Button:LevelButton bextscoreText", "\"1200\""},
      {"get Level3Button:LevelButton watchCountTxt", "\"3X\""},
      {"get Level12Button:LevelButton watchCountTxt", "\"10X\""},
      // A number past the last level on map 2 opens nothing.
      {"call Menu LevelButton 2147483647", "null"},
      {"get Menu currentPage", "\"LevelSelectionPage\""},
  };
  testsupport::ExpectDriveReplies(steps);
}

}  // namespace
}  // namespace zx::apptest
