// The phone's services as a player meets them, through the executable's
// driver: the daily reward's reminder and its delivery (also across a
// restart), the engagement pair, signing in to the game services from the
// free-credit panel, the panel's pay-on-return rewards, achievements from
// the level flow, the leaderboard, and the star rating after a level.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/DriveScript.h"
#include "tests/support/TempDir.h"

namespace zx::apptest {
namespace {

using testsupport::DriveSteps;

// The reminder is due exactly one day after the claim. kToTheMenu advances 4.2 + 1.5 = 5.7 s from
// 21:30:00, so the claim falls in second 21:30:05. Changing the waits in kToTheMenu shifts this
// due time and the ones written out below.
const std::string kReminder =
    R"([{"channel":"game_reward","due":"2026-12-24T21:30:05","title":"Today Reward"}])";

// From the splash to the menu as a returning player whose daily reward is due.
const DriveSteps kToTheMenu = {
    {"launch", "null"}, {"frames 1", "null"}, {"net wait", "true"}, {"frames 2", "null"},
    {"setpref int FirstTime 1", "null"},
    {"setpref string IsSignInGoogleCreditGet true", "null"},
    {"advance 4.2", "null"},
    {"scene", "\"Menu\""},
    {"advance 1.5", "null"},
};

// Takes the first list by value, so appending to it leaves shared lists such as kToTheMenu as they
// were.
DriveSteps Then(DriveSteps steps, const DriveSteps& more) {
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

// The claim leaves IsNotificationSet at 0, and the first SetEngagementNotification turns it to 1,
// so the second call adds no entries. The pending list comes in order of due time. Moving the
// clock by 3600 s reaches 22:30:05, which delivers only "More Levels!"; another 86400 s passes
// both 00:30:05 and 21:30:05 of the next day. "Today Reward" is then the last one delivered,
// because it was due later. Each clock jump is followed by a frame before the deliveries are
// counted.
TEST(ServicesJourney, TheDailyRewardRemindsADayLaterAndTheEngagementPairComesOncePerClaim) {
  testsupport::ExpectDriveReplies(Then(kToTheMenu, {
      {"get JNotification isInitialize", "true"},
      {"notifications", "[]"},
      {"press Day1Button", "null"},
      {"notifications", kReminder},
      {"count log \"DailyReward: reminder not scheduled\"", "0"},
      {"pref IsNotificationSet", "0"},
      // The engagement pair, once: 1 h and 3 h from now on the engagement channel.
      {"call JNotification SetEngagementNotification", "null"},
      {"call JNotification SetEngagementNotification", "null"},
      {"pref IsNotificationSet", "1"},
      {"notifications",
       R"([{"channel":"game_engagement","due":"2026-12-23T22:30:05","title":"More Levels!"},)"
       R"({"channel":"game_engagement","due":"2026-12-24T00:30:05","title":"Get More Reward!"},)"
       R"({"channel":"game_reward","due":"2026-12-24T21:30:05","title":"Today Reward"}])"},
      {"clock advance 3600", "null"},
      {"frames 1", "null"},
      {"count notification \"More Levels!\"", "1"},
      {"count notification \"Today Reward\"", "0"},
      {"clock advance 86400", "null"},
      {"frames 1", "null"},
      {"count notification \"Get More Reward!\"", "1"},
      {"count notification \"Today Reward\"", "1"},
      {"last notification", "\"Today Reward\""},
      {"notifications", "[]"},
  }));
}

// Two sessions share one store file, so the pending reminder has to survive the first one's quit.
// The second starts at 22:30:00, about an hour past the due time of 21:30:05, and must count the
// delivery once, log it with its original due time, and no longer list it as pending.
TEST(ServicesJourney, AReminderDueWhileTheGameWasClosedIsReportedAtTheNextStart) {
  testsupport::TempDir dir;
  const std::string prefs = dir.File("prefs.db");
  testsupport::ExpectDriveRepliesOnStore(Then(kToTheMenu, {
      {"press Day1Button", "null"},
      {"notifications", kReminder},
      {"quit", "null"},
  }), prefs, "2026-12-23T21:30:00");
  // A day and an hour later the phone has shown it.
  testsupport::ExpectDriveRepliesOnStore({
      {"launch", "null"}, {"frames 1", "null"}, {"net wait", "true"}, {"frames 2", "null"},
      {"count notification \"Today Reward\"", "1"},
      {"count log \"LocalNotifications: delivered \\\"Today Reward\\\" on game_reward while the game was closed "
       "(due 2026-12-24T21:30:05)\"", "1"},
      {"notifications", "[]"},
  }, prefs, "2026-12-24T22:30:00");
}

// Coins go 0, 0 after the cancelled sheet, 250 after the sign-in, and still 250 after the extra
// callback. A cancelled attempt has to leave the button pressable, or the retry could not start.
// The payment is remembered in IsSignInGoogleCreditGet as the text "true", the same key kToTheMenu
// sets to get past the sign-in page.
TEST(ServicesJourney, SigningInFromTheFreeCreditPanelPaysOnceAndGreysItsButton) {
  testsupport::ExpectDriveReplies({
      {"launch", "null"}, {"frames 1", "null"}, {"net wait", "true"}, {"frames 2", "null"},
      {"advance 4.2", "null"},
      {"call JAllCalls ShowFreeCredit", "null"},
      {"get FreeCreditSignInGButton:Button interactable", "true"},
      {"get FreeCreditSignInFButton:Button interactable", "false"},
      // The first sign-in configures the client and asks a second later.
      {"press FreeCreditSignInGButton", "null"},
      {"frames 1", "null"},
      {"count gameservices \"signin sheet\"", "0"},
      {"advance 1.1", "null"},
      {"count gameservices \"signin sheet\"", "1"},
      {"signin cancelled", "null"},
      {"frames 2", "null"},
      {"count log \"Failed to authenticate\"", "1"},
      {"call JAllCalls IsConnectedWithGoogle", "false"},
      {"call GameData GetCoins", "0"},
      {"get FreeCreditSignInGButton:Button interactable", "true"},
      // Again, at once now, and the player signs in.
      {"press FreeCreditSignInGButton", "null"},
      {"frames 1", "null"},
      {"press PlayGamesSignInButton", "null"},
      {"frames 2", "null"},
      {"call JAllCalls IsConnectedWithGoogle", "true"},
      {"call GameData GetCoins", "250"},
      {"count toast \"Successfully Rewarded 250 Coins\"", "1"},
      {"pref IsSignInGoogleCreditGet", "\"true\""},
      {"get FreeCreditSignInGButton:Button interactable", "false"},
      {"count log \"Got 5 achievements\"", "1"},
      // Paid once: a later sign-in callback pays nothing.
      {"call JAllCalls CallBackSignInGoogle", "null"},
      {"call GameData GetCoins", "250"},
  }, {"--dev"});
}

// The wait of 1.1 s covers the second that the first sign-in takes before it asks, so that the
// answer meets an open sheet. Once it succeeds, 0.6 s is enough for the page to give way to the
// menu, with the 250 coins already paid.
TEST(ServicesJourney, SigningInOnTheSignInPageMovesOnAndAnAnswerAfterTheSceneChangedIsSafe) {
  testsupport::ExpectDriveReplies({
      {"launch", "null"}, {"frames 1", "null"}, {"net wait", "true"}, {"frames 2", "null"},
      {"advance 4.2", "null"},
      {"press AcceptButton", "null"},
      {"press SignInButton", "null"},
      {"advance 1.1", "null"},
      {"signin success", "null"},
      {"advance 0.6", "null"},
      {"scene", "\"Menu\""},
      {"call GameData GetCoins", "250"},
  });
  // A separate session with its own coins, so 250 here is one payment and not a sum with the
  // session above. The answer arrives when the sign-in page is already gone: it must still pay and
  // check the achievements once, without moving the player away from the menu.
  testsupport::ExpectDriveReplies({
      {"launch", "null"}, {"frames 1", "null"}, {"net wait", "true"}, {"frames 2", "null"},
      {"advance 4.2", "null"},
      {"press AcceptButton", "null"},
      {"press SignInButton", "null"},
      {"advance 1.1", "null"},
      // The player leaves as a guest while the sheet is up; the answer comes later.
      {"press GuestButton", "null"},
      {"advance 0.5", "null"},
      {"scene", "\"Menu\""},
      {"signin success", "null"},
      {"advance 0.5", "null"},
      {"scene", "\"Menu\""},
      {"call GameData GetCoins", "250"},
      {"count log \"Authenticated, checking achievements\"", "1"},
  });
}

// Each visit is a button press, a loss of focus, some game time and a regained focus; the time
// away decides the outcome. Coins run 0 after the refused channel visit, 1000 after the second,
// 1000 after 19 s of video, 1050 after 20 s and 1100 after 25 s. The channel pays once and greys
// its button, while the video can be repeated, hence two toasts for 50 coins. The last absence of
// 30 s follows no press, so the total stays at 1100.
TEST(ServicesJourney, TheFreeCreditPanelPaysOnlyForLongEnoughVisits) {
  testsupport::ExpectDriveReplies({
      {"launch", "null"}, {"frames 1", "null"}, {"net wait", "true"}, {"frames 2", "null"},
      {"advance 4.2", "null"},
      {"call JAllCalls ShowFreeCredit", "null"},
      // The channel: the first quick return is turned away, the second believed.
      {"press FreeCreditSubscribeButton", "null"},
      {"last url", "\"https://www.youtube.com/channel/UCz7Qh3nR5tK9wXb2LmVfE1a\""},
      {"focus lost", "null"},
      {"advance 2", "null"},
      {"focus gained", "null"},
      {"last toast", "\"Must subscribe to channel, Try Again\""},
      {"call GameData GetCoins", "0"},
      {"press FreeCreditSubscribeButton", "null"},
      {"focus lost", "null"},
      {"advance 2", "null"},
      {"focus gained", "null"},
      {"last toast", "\"You just rewarded 1,000 coins for subscribing our channel\""},
      {"call GameData GetCoins", "1000"},
      {"get FreeCreditSubscribeButton:Button interactable", "false"},
      {"pref IsSubscribeChannel", "\"true\""},
      // A video: 19 s away is too short, 20 s pays, and again.
      {"press FreeCreditWatchButton", "null"},
      {"focus lost", "null"},
      {"advance 19", "null"},
      {"focus gained", "null"},
      {"last toast", "\"Must watch a video, Try again\""},
      {"call GameData GetCoins", "1000"},
      {"press FreeCreditWatchButton", "null"},
      {"focus lost", "null"},
      {"advance 20", "null"},
      {"focus gained", "null"},
      {"call GameData GetCoins", "1050"},
      {"press FreeCreditWatchButton", "null"},
      {"focus lost", "null"},
      {"advance 25", "null"},
      {"focus gained", "null"},
      {"call GameData GetCoins", "1100"},
      {"count toast \"You just rewarded 50 coins for subscribing our channel\"", "2"},
      // Losing focus alone, or gaining it with nothing pending, pays nothing.
      {"focus lost", "null"},
      {"advance 30", "null"},
      {"focus gained", "null"},
      {"call GameData GetCoins", "1100"},
      {"press FreeCreditCloseButton", "null"},
      {"advance 0.3", "null"},
      {"get JAdsHandler isShowing", "false"},
  });
}

// The counterpart of the quick return above: 2 s away is refused on the first try, while 3 s pays
// the 1000 coins without a second visit.
TEST(ServicesJourney, ASlowReturnFromTheChannelPaysAtOnce) {
  testsupport::ExpectDriveReplies({
      {"launch", "null"}, {"frames 1", "null"}, {"net wait", "true"}, {"frames 2", "null"},
      {"advance 4.2", "null"},
      {"call JAllCalls ShowFreeCredit", "null"},
      {"press FreeCreditSubscribeButton", "null"},
      {"focus lost", "null"},
      {"advance 3", "null"},
      {"focus gained", "null"},
      {"call GameData GetCoins", "1000"},
      {"get FreeCreditSubscribeButton:Button interactable", "false"},
  });
}

// The DailyReward date is put far ahead of the session's clock before the menu is loaded again, so
// the settings are opened on a menu with no reward due. The handler must be logged as added once
// although the menu was entered twice. The 4 s away is longer than the 3 s that already pays on a
// first return, so one visit is enough to grey the button.
TEST(ServicesJourney, TheSettingsSubscribeButtonGreysWhenTheFacadePaysTheSubscription) {
  testsupport::ExpectDriveReplies(Then(kToTheMenu, {
      {"setpref string DailyReward \"12/31/2099 9:00:00 AM\"", "null"},
      {"load Menu", "null"},
      {"advance 3", "null"},
      {"press SettingsButton", "null"},
      {"advance 1", "null"},
      {"count log \"Subscribed Event Added\"", "1"},
      {"get SubscribeChannelButton:Button interactable", "true"},
      {"press SubscribeChannelButton", "null"},
      {"focus lost", "null"},
      {"advance 4", "null"},
      {"focus gained", "null"},
      {"call GameData GetCoins", "1000"},
      {"get SubscribeChannelButton:Button interactable", "false"},
      // Leaving the menu takes the button's handler away.
      {"load InGame", "null"},
      {"count log \"Subscribed Event Removed\"", "1"},
  }));
}

// Level 1 is first finished while signed out, and the list must still read "0 of 5 unlocked" after
// the later sign-in: earlier progress is not reported afterwards. HelpShowed is set before the
// first level is loaded.
TEST(ServicesJourney, AchievementsUnlockFromTheLevelFlowAndTheLeaderboardKeepsTheBest) {
  DriveSteps steps = {
      {"launch", "null"}, {"frames 1", "null"}, {"net wait", "true"}, {"frames 2", "null"},
      {"advance 4.5", "null"},
      {"setpref int HelpShowed 1", "null"},
      // Signed out, nothing is reported.
      {"setpref int Level 1", "null"},
      {"load InGame", "null"},
      {"frames 2", "null"},
      {"call GameManager OnLevelCompleted", "null"},
      {"frames 2", "null"},
      {"call JAllCalls SignInGoogle", "null"},
      {"advance 1.1", "null"},
      {"signin success", "null"},
      {"frames 2", "null"},
      {"call JAllCalls ShowAchivements", "null"},
      {"get GameServicesAchievements/Card/Line1:Text text", "\"0 of 5 unlocked\""},
  };
  // Level 1 comes again because its first completion went unreported. The preference is written
  // before InGame is loaded, so each completion counts for the level just set. Six levels are
  // played for five achievements, so one of them unlocks nothing.
  for (int level : {1, 2, 3, 5, 10, 15}) {
    steps.push_back({"setpref int Level " + std::to_string(level), "null"});
    steps.push_back({"load InGame", "null"});
    steps.push_back({"frames 2", "null"});
    steps.push_back({"call GameManager OnLevelCompleted", "null"});
  }
  // Seven level_up events are the one signed-out completion plus the six of the loop: analytics
  // count without a sign-in, achievements do not. Line1 of the card holds the summary, so the five
  // achievements take Line2 to Line6. The score of 5 is sent after 900000 to show that a lower
  // score does not replace the best.
  const DriveSteps more = {
      {"frames 2", "null"},
      {"count analytics level_up", "7"},
      {"call JAllCalls ShowAchivements", "null"},
      {"frames 1", "null"},
      {"get GameServicesAchievements/Card/Line1:Text text", "\"5 of 5 unlocked\""},
      {"get GameServicesAchievements/Card/Line2:Text text", "\"\u2713  First Blood: Finish level 1\""},
      {"get GameServicesAchievements/Card/Line6:Text text", "\"\u2713  King of the Streets: Finish level 15\""},
      {"press GameServicesAchievementsCloseButton", "null"},
      {"frames 1", "null"},
      {"call JAllCalls SubmitScore 900000", "null"},
      {"call JAllCalls SubmitScore 5", "null"},
      {"frames 1", "null"},
      {"call JAllCalls ShowLeaderboard", "null"},
      {"frames 1", "null"},
      {"get GameServicesLeaderboard/Card/Line2:Text text", "\"1.  Player One     900000\""},
  };
  testsupport::ExpectDriveReplies(Then(steps, more));
}

// Both ratings happen in one session, and the counts of URLs and toasts run over all of it. The
// three-star round must therefore leave the store URL at 0 for the five-star round to read 1.
TEST(ServicesJourney, FiveStarsOpenTheStoreAndFewerGoBackToTheMenu) {
  // Goes from a completed level to the rating page. The closing check of currentPage makes a
  // failure show up here rather than at the star press that follows. The list is played twice, so
  // it loads InGame afresh and relies on nothing left from the round before.
  const DriveSteps toRate = {
      {"setpref int Level 3", "null"},
      {"load InGame", "null"},
      {"frames 2", "null"},
      {"call GameManager OnLevelCompleted", "null"},
      {"call GameManager OnHomeAtCom", "null"},
      {"advance 0.6", "null"},
      {"call GameManager AnimateCoins", "null"},
      {"get GameManager currentPage", "\"Rate\""},
  };
  // The start-up is spelled out instead of taken from kToTheMenu, because this flow loads the
  // level directly and needs neither the menu nor its preferences.
  DriveSteps steps = Then({{"launch", "null"}, {"frames 1", "null"}, {"net wait", "true"}, {"frames 2", "null"}, {"advance 4.5", "null"}, {"setpref int HelpShowed 1", "null"}},
                          toRate);
  // Three stars thank the player, store IsRatedTheGame and open no store page; 2.1 s later the
  // game is on its way out through the loading page. The preference is then put back to false so
  // that the second round can reach the rating page again.
  steps = Then(steps, {
      {"press RateStar3", "null"},
      {"get RateThanks:Text text", "\"Thank you!\""},
      {"pref IsRatedTheGame", "\"true\""},
      {"count url \"market://details?id=com.zentharox.beatemup\"", "0"},
      {"advance 2.1", "null"},
      {"get GameManager currentPage", "\"Loading\""},
      {"setpref string IsRatedTheGame false", "null"},
  });
  steps = Then(steps, toRate);
  // Five stars open the store page at once, and the feedback toast is counted after the 2.1 s
  // wait. A toast count of 1 also means that the three-star round showed none.
  steps = Then(steps, {
      {"press RateStar5", "null"},
      {"count url \"market://details?id=com.zentharox.beatemup\"", "1"},
      {"advance 2.1", "null"},
      {"count toast \"Thanks for your valuable feedback!\"", "1"},
      {"get GameManager currentPage", "\"Loading\""},
  });
  testsupport::ExpectDriveReplies(steps);
}

// The analytics file on a full disk (/dev/full refuses every write): the
// game says so once, the driver still counts every event, and play goes on.
TEST(ServicesJourney, AnalyticsOnAFullDiskAreSaidOnceAndStillCounted) {
  testsupport::TempDir dir;
  // The name has to match the file the game writes beside prefs.db; with another name the events
  // would go to an ordinary file and the failure would not occur.
  const std::string analytics = dir.File("prefs-analytics.jsonl");
  // The link is made before the launch, so the game's very first write already goes to /dev/full.
  // That device can be opened like a file, and it is the writing that fails.
  std::filesystem::create_symlink("/dev/full", analytics);
  // Four events are sent: AnalyticEvent1 twice, counted as login, then one level_up and one
  // counted under the name it was given, menu. All four must be counted although nothing reaches
  // the file, and the warning must appear once, not once per event. Reaching SignInPage afterwards
  // shows that the start-up went on undisturbed.
  testsupport::ExpectDriveRepliesOnStore({
      {"launch", "null"}, {"frames 1", "null"}, {"net wait", "true"}, {"frames 2", "null"},
      {"advance 1.5", "null"},
      {"call JFirebaseManager AnalyticEvent1", "null"},
      {"call JFirebaseManager AnalyticEventLevelUp 2", "null"},
      {"call JFirebaseManager AnalyticEvent1", "null"},
      {"call JFirebaseManager AnalyticEventError menu", "null"},
      {"count analytics login", "2"},
      {"count analytics level_up", "1"},
      {"count analytics menu", "1"},
      {"count log \"Analytics: writing to " + analytics +
       " failed (disk full?); events are kept as records only from now on\"", "1"},
      {"advance 3", "null"},
      {"scene", "\"SignInPage\""},
      {"quit", "null"},
  }, dir.File("prefs.db"), "2026-12-23T21:30:00");
}

}  // namespace
}  // namespace zx::apptest
