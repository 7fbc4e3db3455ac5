// The older menu ("--menu legacy") played through the executable's driver:
// hero prices in the culture's grouping, maps and levels unlocked by videos
// from their own buttons, coin videos, the store's way back, the hero cycle,
// a level in "Game" and the way back, and bad input. Outside --dev the
// rewarded-video relay is played by calling MenuOld OnCallBackVideo, as it
// does once per video watched to the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/DriveScript.h"

namespace zx::apptest {
namespace {

using testsupport::DriveSteps;

// Without --dev no step waits for a video result by itself. The journeys that use these options
// report a watched video by calling OnCallBackVideo, so they decide exactly when each one ends.
const std::vector<std::string> kLegacy = {"--menu", "legacy"};
// The journeys with --dev never call OnCallBackVideo. There the watch counts rise while the clock
// is advanced, so the waits in their steps stand for the videos.
const std::vector<std::string> kLegacyDev = {"--menu", "legacy", "--dev"};

// A returning player (signed in, today's reward claimed) on the main menu page.
DriveSteps OnTheMainMenu(DriveSteps more, const std::vector<std::pair<std::string, std::string>>& prefs = {}) {
  // These prefs are written after launch but before the clock moves, so they are in place when the
  // menu scene starts. FirstTime keeps the run away from the sign-in page, and the claim date far
  // in the future keeps a daily reward from being due.
  DriveSteps steps = {
      {"launch", "null"},
      {"setpref int FirstTime 1", "null"},
      {"setpref string IsSignInGoogleCreditGet true", "null"},
      {"setpref string DailyReward \"12/31/2099 9:00:00 AM\"", "null"},
  };
  // Extra prefs go in before the long wait for the same reason, and after the base ones, so a
  // caller may override a base value. Each entry is a whole command with its expected reply, such
  // as setpref int CurrentPlayerNo 7 with null.
  for (const auto& pref : prefs) steps.push_back(pref);
  // The first wait carries the run past the splash into the scene, and the second lets the main
  // page open. Checking both here makes a wrong start show up before any of the caller's own
  // steps.
  steps.insert(steps.end(), {{"advance 4.5", "null"}, {"scene", "\"MenuOld\""}, {"advance 1.5", "null"},
                             {"get MenuOld currentPage", "\"Menu\""}});
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

// From the main menu to the hero page of level 1.
const DriveSteps kToTheHeroPage = {
    {"press PlayButton", "null"},      {"advance 0.8", "null"},
    {"get MenuOld currentPage", "\"ModeSelection\""},
    {"press Map1Button", "null"},      {"advance 0.8", "null"},
    {"get MenuOld currentPage", "\"LevelSelection\""},
    {"press Level1Button", "null"},    {"advance 0.8", "null"},
    {"get MenuOld currentPage", "\"PlayerSelection\""},
};

// Takes the first list by value, so joining onto the shared kToTheHeroPage leaves that constant as
// it was. Lists joined here should contain a single OnTheMainMenu, because it begins with launch
// and assumes a fresh start.
DriveSteps Then(DriveSteps first, const DriveSteps& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// OnTheMainMenu already covers the way from the splash straight to the menu. This test takes the
// other way, in which the sign-in page opens the menu, and the option must still be respected
// there.
TEST(LegacyMenuJourney, TheChosenMenuOpensAfterTheSplashAndTheSignInPage) {
  struct Case {
    std::vector<std::string> options;
    const char* scene;
  };
  // The empty option list expects the same scene as "current", which pins down the default menu
  // when no --menu is given.
  const Case cases[] = {{kLegacy, "\"MenuOld\""}, {{"--menu", "current"}, "\"Menu\""}, {{}, "\"Menu\""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // A first launch: privacy accepted, then on as a guest.
    testsupport::ExpectDriveReplies({{"launch", "null"},
                                     {"advance 4.2", "null"},
                                     {"scene", "\"SignInPage\""},
                                     {"press AcceptButton", "null"},
                                     {"press GuestButton", "null"},
                                     {"frames 1", "null"},
                                     {"scene", c.scene}},
                                    c.options);
  }
}

// The label comes from the hero's price, the culture's group sizes and its separator. The price
// 120000 tells the cultures apart: 120,000 in en-US, 1,20,000 in en-IN, where groups above the
// first three digits have two, and 120.000 in de-DE. The price 80000 looks alike in en-US and
// en-IN, because five digits do not reach the second group.
TEST(LegacyMenuJourney, HeroPricesUseTheCulturesGroupingWithFiveOrSixDigits) {
  struct Case {
    const char* culture;
    int hero;
    const char* label;
  };
  // The labels carry their own quotation marks because the driver replies in JSON. A price of 0 is
  // padded to five digits and then grouped, which gives 00,000.
  const Case cases[] = {
      {"en-US", 2, "\"80,000\""}, {"en-US", 3, "\"120,000\""}, {"en-US", 7, "\"140,000\""},
      {"en-IN", 2, "\"80,000\""}, {"en-IN", 3, "\"1,20,000\""}, {"de-DE", 3, "\"120.000\""},
      // Hero 1 is free: five digits at least.
      {"en-US", 1, "\"00,000\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.culture) + " hero " + std::to_string(c.hero));
    // The culture is a command-line option, so every case needs its own run. Copying kLegacy keeps
    // one case's culture out of the next.
    std::vector<std::string> options = kLegacy;
    options.insert(options.end(), {"--culture", c.culture});
    // The hero is set directly instead of being reached through the pages, so CheckPlayerDetails
    // has to be called before the label is read. This also allows hero 7, which the next button
    // does not reach.
    testsupport::ExpectDriveReplies(OnTheMainMenu({{"set MenuOld playerIndex " + std::to_string(c.hero), "null"},
                                                   {"call MenuOld CheckPlayerDetails", "null"},
                                                   {"get MenuOld price_player", c.label}}),
                                    options);
  }
}

// Pressing the locked map records what the video is for in rewardType and stays on the map page.
// The ad itself follows only after a delay, which is why the ad count is still 0 right after the
// press and 1 after 1.3 seconds.
TEST(LegacyMenuJourney, MapTwoIsUnlockedByFiveVideosAskedForFromItsButton) {
  DriveSteps steps = OnTheMainMenu({
      {"press PlayButton", "null"},
      {"advance 0.8", "null"},
      // Map 3 has no button and no videos: nothing happens.
      {"call MenuOld OnModeClick 3", "null"},
      {"get MenuOld rewardType", "\"\""},
      {"advance 0.3", "null"},
      {"get Map2Button:ModeButton lockObj", "true"},
      {"press Map2Button", "null"},
      {"get MenuOld rewardType", "\"Mode\""},
      {"get MenuOld currentPage", "\"ModeSelection\""},
      {"count ad rewarded", "0"},
      {"advance 1.3", "null"},
      {"count ad rewarded", "1"},
  });
  // Covers the videos that do not yet unlock the map. Each callback stores one more watched video,
  // and the menu then asks for the next by itself: after callback 1 the pref is 1 and the second
  // ad is up, after callback 4 the pref is 4 and the fifth ad is up. The fifth callback is left
  // out of the loop because it ends the sequence.
  for (int video = 1; video <= 4; ++video) {
    steps.insert(steps.end(), {{"call MenuOld OnCallBackVideo", "null"},
                               {"pref AlreadyWatchCountOfMode2", std::to_string(video)},
                               {"advance 1.3", "null"},
                               {"count ad rewarded", std::to_string(video + 1)}});
  }
  // The fifth callback reaches the needed count, so it unlocks the map instead of asking again,
  // and the ad count stays at 5 even after a longer wait. The modesLevels list is indexed by map
  // number: entry 0 is null, and of entries 1 and 2 only the grid of the open map is true.
  steps = Then(steps, {
                          {"call MenuOld OnCallBackVideo", "null"},
                          {"pref IsMode2Unlock", "\"true\""},
                          {"count toast \"Successfully Unlock Mode\"", "1"},
                          {"get PopUpManager destMTxt", "\"You just unlock a new Map\""},
                          {"get Map2Button:ModeButton unlockObj", "true"},
                          {"get Map2Button:ModeButton lockObj", "false"},
                          // Unlocked: no further video, and the button now opens the map's levels.
                          {"advance 2", "null"},
                          {"count ad rewarded", "5"},
                          {"press Map2Button", "null"},
                          {"advance 0.8", "null"},
                          {"get MenuOld currentPage", "\"LevelSelection\""},
                          {"call GameData GetMode", "2"},
                          {"get MenuOld modesLevels", "[null,false,true]"},
                      });
  testsupport::ExpectDriveReplies(steps, kLegacy);
}

// A level follows the same sequence as a map, but here the videos finish by themselves. Each wait
// of 1.3 seconds brings one more count, and the button's label shows what is left: 3X, then 2X
// after the first. The third unlocks the level, and the count staying at 3 after two more seconds
// shows that the sequence has stopped. Unlocking does not open the hero page; that takes another
// press on the button.
TEST(LegacyMenuJourney, ALockedLevelIsUnlockedByItsVideosInADevelopmentRun) {
  testsupport::ExpectDriveReplies(
      OnTheMainMenu({
          {"press PlayButton", "null"},
          {"advance 0.8", "null"},
          {"press Map1Button", "null"},
          {"advance 0.8", "null"},
          {"get Level3Button/Locked/Videos:Text text", "\"3X\""},
          {"press Level3Button", "null"},
          {"get MenuOld currentLevelClick", "3"},
          {"get MenuOld rewardType", "\"Level\""},
          {"get MenuOld currentPage", "\"LevelSelection\""},
          {"advance 1.3", "null"},
          {"pref AlreadyWatchCountOfLevel3", "1"},
          {"get Level3Button/Locked/Videos:Text text", "\"2X\""},
          {"advance 1.3", "null"},
          {"pref AlreadyWatchCountOfLevel3", "2"},
          {"advance 1.3", "null"},
          {"pref AlreadyWatchCountOfLevel3", "3"},
          {"pref IsLevelUnlock3", "\"true\""},
          {"count toast \"Successfully Unlock Level\"", "1"},
          {"get Level3Button:LevelButton unlockObj", "true"},
          {"advance 2", "null"},
          {"pref AlreadyWatchCountOfLevel3", "3"},
          // Levels past the 21 entries of the table take its last count.
          {"call MenuOld GetWatchCountLevel 20", "10"},
          {"call MenuOld GetWatchCountLevel 25", "10"},
          {"call MenuOld GetWatchCountLevel 30", "10"},
          {"get Level25Button/Locked/Videos:Text text", "\"10X\""},
          // The unlocked level now leads to the hero page.
          {"press Level3Button", "null"},
          {"advance 0.8", "null"},
          {"get MenuOld currentPage", "\"PlayerSelection\""},
          {"call GameData GetLevel", "3"},
      }),
      kLegacyDev);
}

// A paid coin video also sets what the next doubled one is worth. The free video pays 500 and sets
// doubleCoins to 1000. The doubled ones then pay 1000, 2000 and 4000, so the balance goes 500,
// 1500, 3500, 7500 and doubleCoins ends at 8000. Each payment needs a request before it: the last
// callback has none, so it leaves the balance alone and writes one log line.
TEST(LegacyMenuJourney, CoinVideosPayFiveHundredThenTheDoubledAmount) {
  testsupport::ExpectDriveReplies(
      OnTheMainMenu({
          {"get MenuOld doubleCoins", "0"},
          {"press FreeCoinsButton", "null"},
          {"count ad rewarded", "1"},
          {"call MenuOld OnCallBackVideo", "null"},
          {"call GameData GetCoins", "500"},
          {"get MenuOld doubleCoins", "1000"},
          {"get MenuOld coinsText", "\"500\""},
          {"get PopUpManager destMTxt", "\"You just reward some Coins\""},
          // The popup's yes button asks for a doubled coin video.
          {"advance 1", "null"},
          {"press YesButton", "null"},
          {"get MenuOld rewardType", "\"DoubleEarning\""},
          {"count ad rewarded", "2"},
          {"call MenuOld OnCallBackVideo", "null"},
          {"call GameData GetCoins", "1500"},
          {"call MenuOld OnWatchToGetCoins", "null"},
          {"call MenuOld OnCallBackVideo", "null"},
          {"call GameData GetCoins", "3500"},
          {"call MenuOld OnWatchToGetCoins", "null"},
          {"call MenuOld OnCallBackVideo", "null"},
          {"call GameData GetCoins", "7500"},
          {"get MenuOld doubleCoins", "8000"},
          {"count toast \"Successfully Get Coins\"", "4"},
          // A result with no video asked for pays nothing.
          {"call MenuOld OnCallBackVideo", "null"},
          {"call GameData GetCoins", "7500"},
          {"count log \"MenuOld: a video result came while no video was asked for; nothing is paid\"", "1"},
      }),
      kLegacy);
}

// The value doubleCoins is 0 until a first coin video has been paid, so a doubled video that used
// it as it stands would pay nothing. It pays 500 instead and leaves doubleCoins at 1000, the same
// state as after a plain video.
TEST(LegacyMenuJourney, ADoubledCoinVideoBeforeAnyPlainOnePaysThePlainAmount) {
  testsupport::ExpectDriveReplies(OnTheMainMenu({
                                      {"call MenuOld OnWatchToGetCoins", "null"},
                                      {"call MenuOld OnCallBackVideo", "null"},
                                      {"call GameData GetCoins", "500"},
                                      {"get MenuOld doubleCoins", "1000"},
                                  }),
                                  kLegacy);
}

// One run visits the store from five pages in turn, so lastPage has to be replaced at each opening
// and no earlier page may linger in it.
TEST(LegacyMenuJourney, TheStoreReturnsToThePageItWasOpenedFrom) {
  // Each trip must begin on the given page and ends there, which lets the trips be chained. The
  // second OnPlusStore is called while the store is already showing: if it recorded the current
  // page again, lastPage would become Store and the close button would lead back to the store
  // itself.
  auto storeRoundTrip = [](const std::string& page) -> DriveSteps {
    return {
        {"press PlusStoreButton", "null"},
        {"get MenuOld currentPage", "\"Store\""},
        {"get MenuOld lastPage", "\"" + page + "\""},
        // A second opening while the store is up keeps the way back.
        {"advance 0.3", "null"},
        {"call MenuOld OnPlusStore", "null"},
        {"get MenuOld lastPage", "\"" + page + "\""},
        {"advance 0.3", "null"},
        {"press StoreCloseButton", "null"},
        {"advance 0.8", "null"},
        {"get MenuOld currentPage", "\"" + page + "\""},
    };
  };
  DriveSteps steps = OnTheMainMenu(storeRoundTrip("Menu"));
  // Settings opens from the main menu, so this step relies on the first trip having returned
  // there.
  steps = Then(steps, {{"press SettingsButton", "null"}, {"advance 0.8", "null"}});
  steps = Then(steps, storeRoundTrip("Settings"));
  // The play button belongs to the main menu, so Settings has to be closed, and its page change
  // finished, before the journey can go on to the maps.
  steps = Then(steps, {{"press SettingsCloseButton", "null"}, {"advance 0.8", "null"}, {"press PlayButton", "null"},
                       {"advance 0.8", "null"}});
  steps = Then(steps, storeRoundTrip("ModeSelection"));
  steps = Then(steps, {{"press Map1Button", "null"}, {"advance 0.8", "null"}});
  steps = Then(steps, storeRoundTrip("LevelSelection"));
  steps = Then(steps, {{"press Level1Button", "null"}, {"advance 0.8", "null"}});
  steps = Then(steps, storeRoundTrip("PlayerSelection"));
  // Back walks the path again, one page at a time.
  steps = Then(steps, {
                          {"press HeroCloseButton", "null"},
                          {"advance 0.8", "null"},
                          {"get MenuOld currentPage", "\"LevelSelection\""},
                          {"call MenuOld OnBacK", "null"},
                          {"advance 0.8", "null"},
                          {"get MenuOld currentPage", "\"ModeSelection\""},
                          {"call MenuOld OnBacK", "null"},
                          {"advance 0.8", "null"},
                          {"get MenuOld currentPage", "\"Menu\""},
                          {"call MenuOld OnBacK", "null"},
                          {"advance 0.8", "null"},
                          {"get MenuOld currentPage", "\"Menu\""},
                      });
  testsupport::ExpectDriveReplies(steps, kLegacy);
}

// The three panel names are asked for as they stand; the placement policy
// knows none of them. The settings and map panels ask for nothing.
TEST(LegacyMenuJourney, ThePanelsAskForTheirOwnPlacements) {
  // The way to the hero page opens the level list and the hero page, so their two placements are
  // counted once each by then. The store's placement comes only after its button is pressed. The
  // zero for show:menu and the final last ad check show that no other panel request slipped in
  // between or after.
  testsupport::ExpectDriveReplies(OnTheMainMenu(Then(kToTheHeroPage,
                                                     {
                                                         {"get MenuOld adsCount", "1"},
                                                         {"count ad bigad", "1"},
                                                         {"count ad show:levelsel", "1"},
                                                         {"count ad show:upgradepage", "1"},
                                                         {"press PlusStoreButton", "null"},
                                                         {"advance 0.5", "null"},
                                                         {"count ad show:storepage", "1"},
                                                         {"count ad show:menu", "0"},
                                                         {"last ad", "\"show:storepage\""},
                                                     })),
                                  kLegacy);
}

// A hero number from the profile may lie outside the button's cycle. Hero 7 is shown as stored,
// but the next button covers only 1 to 6, so from 7 it must go to 1 and not to 8.
TEST(LegacyMenuJourney, TheNextHeroButtonCyclesHeroesOneToSix) {
  DriveSteps steps = OnTheMainMenu(kToTheHeroPage, {{"setpref int CurrentPlayerNo 7", "null"}});
  // Hero 7 comes from the profile; next starts the cycle again.
  steps.insert(steps.end(), {{"get MenuOld playerIndex", "7"}, {"advance 0.3", "null"}});
  // The first entry is the step from 7 into the cycle, and the second 1 at the end proves the wrap
  // from 6.
  for (int hero : {1, 2, 3, 4, 5, 6, 1}) {
    // The pause after each press keeps the presses apart in time, so each one counts as a step of
    // its own.
    steps.insert(steps.end(), {{"press NextHeroButton", "null"},
                               {"get MenuOld playerIndex", std::to_string(hero)},
                               {"advance 0.3", "null"}});
  }
  testsupport::ExpectDriveReplies(steps, kLegacy);
}

// The stored hero number is used to look up tables, so a value outside them must be replaced
// before the page is filled. The strength bar is read as well as the index, to show that the bars
// belong to the hero on screen: 0.6 for hero 1, against 0.89 for hero 5.
TEST(LegacyMenuJourney, AProfileHeroBeyondTheTablesShowsHeroOne) {
  struct Case {
    const char* pref;
    const char* shown;
    const char* strength;
  };
  // Hero 8 is the lowest number refused, since 7 is accepted from the profile. The others cover a
  // negative number and a text that is no number, and the valid 5 proves that the fallback does
  // not replace good values.
  const Case cases[] = {{"setpref int CurrentPlayerNo 9", "1", "0.6"},
                        {"setpref int CurrentPlayerNo 8", "1", "0.6"},
                        {"setpref int CurrentPlayerNo -3", "1", "0.6"},
                        {"setpref string CurrentPlayerNo seven", "1", "0.6"},
                        {"setpref int CurrentPlayerNo 5", "5", "0.89"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pref);
    testsupport::ExpectDriveReplies(
        OnTheMainMenu({{"get MenuOld playerIndex", c.shown}, {"get MenuOld strengthbar", c.strength}},
                      {{c.pref, "null"}}),
        kLegacy);
  }
}

// Hero 2 costs 80000. With 79999 the purchase is refused and the coins stay. With exactly 80000 it
// goes through and leaves 0, so the price itself is enough. The balance is then raised to 90000,
// which would cover the price again, so that an unchanged balance proves that ownership stopped
// the second charge and not a lack of coins.
TEST(LegacyMenuJourney, BuyingAHeroChargesItsPriceOnceAndTooFewCoinsSaySo) {
  testsupport::ExpectDriveReplies(
      OnTheMainMenu(Then(kToTheHeroPage,
                         {
                             {"press NextHeroButton", "null"},
                             {"get MenuOld playerIndex", "2"},
                             {"advance 0.3", "null"},
                             {"press BuyHeroButton", "null"},
                             {"get PopUpManager destTTxt", "\"INSUFFICIENT COINS!\""},
                             {"call GameData GetCoins", "79999"},
                             {"setpref int Coins 80000", "null"},
                             {"advance 0.3", "null"},
                             {"press BuyHeroButton", "null"},
                             {"call GameData GetCoins", "0"},
                             {"call GameData IsPlayerUnlock 2", "true"},
                             {"get MenuOld coinsText", "\"0\""},
                             {"get MenuOld unlockObj_ps", "true"},
                             {"get PopUpManager destMTxt", "\"You just unlock a new Hero\""},
                             // Owned: a second purchase charges nothing.
                             {"setpref int Coins 90000", "null"},
                             {"advance 0.3", "null"},
                             {"call MenuOld OnBuyPlayer", "null"},
                             {"call GameData GetCoins", "90000"},
                         }),
                    {{"setpref int Coins 79999", "null"}}),
      kLegacy);
}

// Hero 2 needs five videos. As with the level, the free button is pressed once and the rest of the
// sequence runs on the clock.
TEST(LegacyMenuJourney, AHeroIsUnlockedByItsVideosInADevelopmentRun) {
  DriveSteps steps = OnTheMainMenu(Then(kToTheHeroPage, {{"press NextHeroButton", "null"},
                                                         {"get MenuOld watchText_Player", "\"5X\""},
                                                         {"advance 0.3", "null"},
                                                         {"press FreeHeroButton", "null"},
                                                         {"get MenuOld rewardType", "\"Player\""}}));
  // Each pass must see exactly one more video: after pass 3 the pref is 3 and the label is 2X,
  // from 5 - 3. The wait therefore has to match the pace of the videos, because the differences
  // add up over the passes and a much longer wait would let two videos fall into one.
  for (int video = 1; video <= 4; ++video)
    steps = Then(steps, {{"advance 1.26", "null"},
                         {"pref AlreadyWatchCountOfPlayer2", std::to_string(video)},
                         {"get MenuOld watchText_Player", std::string("\"").append(std::to_string(5 - video)).append("X\"")}});
  // The fifth video unlocks the hero, so the checks turn from the remaining count to the unlock
  // pref, the toast and the two lock objects.
  steps = Then(steps, {{"advance 1.26", "null"},
                       {"pref PlayerIsPlayer2Unlock", "\"true\""},
                       {"count toast \"Successfully Unlock Player\"", "1"},
                       {"get MenuOld unlockObj_ps", "true"},
                       {"get MenuOld lockObj_ps", "false"}});
  testsupport::ExpectDriveReplies(steps, kLegacyDev);
}

// The level must remember which menu started it. GameManager holds MenuOld in menuScene, and the
// run ends in that scene rather than in Menu. On the way, completing level 1 brings 250 coins and
// unlocks level 2, and after the claim the menu shows 500. The waits follow the page changes and
// loading times, so a changed delay in the game has to be matched here.
TEST(LegacyMenuJourney, ALevelStartedHerePlaysInGameAndReturnsHere) {
  testsupport::ExpectDriveReplies(
      OnTheMainMenu(Then(kToTheHeroPage,
                         {
                             {"press HeroPlayButton", "null"},
                             {"call GameData GetCurrentPlayerNo", "1"},
                             {"get MenuOld isLoadingGame", "true"},
                             // The page is leaving: presses change nothing.
                             {"advance 0.3", "null"},
                             {"press NextHeroButton", "null"},
                             {"get MenuOld playerIndex", "1"},
                             {"advance 0.3", "null"},
                             {"get MenuOld loadingPage", "true"},
                             {"advance 4", "null"},
                             {"scene", "\"Game\""},
                             {"get GameManager menuScene", "\"MenuOld\""},
                             {"frames 2", "null"},
                             {"call GameManager OnLevelCompleted", "null"},
                             {"call GameData GetCoins", "250"},
                             {"advance 3.1", "null"},
                             {"press NextButton", "null"},
                             {"advance 1.1", "null"},
                             {"press ClaimButton", "null"},
                             {"advance 4.1", "null"},
                             {"scene", "\"MenuOld\""},
                             {"advance 1", "null"},
                             // Back from Next on the level-complete page: the maps, and the value stays.
                             {"get MenuOld currentPage", "\"ModeSelection\""},
                             {"call GameData ComeFrom", "\"Com\""},
                             {"call GameData IsLevelUnlock 2", "true"},
                             {"get MenuOld coinsText", "\"500\""},
                         }),
                    {{"setpref int HelpShowed 1", "null"}}),
      kLegacy);
}

// Stored values and presses at awkward moments must not break the menu. Level holds a text before
// the menu starts, and Mode becomes 99 after the map was pressed but before its page is read. For
// the coins, 2147483600 + 500 would pass the 32-bit limit by 453, so the balance stops at
// 2147483647. For the videos, -7 watched leaves all 5 to watch rather than 12, and 50 watched
// leaves 0 rather than a negative number.
TEST(LegacyMenuJourney, BadPrefsAndPressesDuringTweensChangeNothingUnexpected) {
  testsupport::ExpectDriveReplies(
      OnTheMainMenu(
          {
              // Leaving the main menu: a second press on it is not taken.
              {"press PlayButton", "null"},
              {"advance 0.15", "null"},
              {"get MenuOld currentPage", "\"Menu\""},
              {"advance 0.15", "null"},
              {"press SettingsButton", "null"},
              {"advance 0.8", "null"},
              {"get MenuOld currentPage", "\"ModeSelection\""},
              // A map number read as garbage shows map 1's grid.
              {"press Map1Button", "null"},
              {"setpref int Mode 99", "null"},
              {"advance 0.8", "null"},
              {"get MenuOld currentPage", "\"LevelSelection\""},
              {"call MenuOld CheckModeDetail", "null"},
              {"get MenuOld modesLevels", "[null,true,false]"},
              // Levels outside both maps are no level.
              {"call MenuOld OnLevelClick 31", "null"},
              {"advance 0.3", "null"},
              {"call MenuOld OnLevelClick 0", "null"},
              {"get MenuOld rewardType", "\"\""},
              {"get MenuOld currentLevelClick", "0"},
              // Coins near the 32-bit limit stop there.
              {"setpref int Coins 2147483600", "null"},
              {"call MenuOld OnFreeCoins", "null"},
              {"call MenuOld OnCallBackVideo", "null"},
              {"call GameData GetCoins", "2147483647"},
              // Coins stored as text read 0; a video count below 0 counts as none.
              {"setpref string Coins lots", "null"},
              {"setpref int AlreadyWatchCountOfPlayer2 -7", "null"},
              {"call MenuOld GetWatchCountPlayer 2", "5"},
              {"setpref int AlreadyWatchCountOfPlayer3 50", "null"},
              {"call MenuOld GetWatchCountPlayer 3", "0"},
          },
          {{"setpref string Level first", "null"}}),
      kLegacy);
}

// The callbacks go in through JAllCalls, and the results are read from the menu. The pref
// IsSignInFacebookCreditGet records that the 250 coins were given, so the second callback adds
// nothing. The Google part is about the picture: the base prefs already mark that credit as taken,
// and signInG gets a known text first so that signGImage can be compared with it.
TEST(LegacyMenuJourney, SignInRewardsArePaidOnceAndReachTheMenuThroughTheFacade) {
  testsupport::ExpectDriveReplies(OnTheMainMenu({
                                      {"call JAllCalls CallBackSignInFacebook", "null"},
                                      {"call GameData GetCoins", "250"},
                                      {"pref IsSignInFacebookCreditGet", "\"true\""},
                                      {"get PopUpManager destMTxt",
                                       "\"You just reward 250 coins for first time login\""},
                                      {"get MenuOld coinsText", "\"250\""},
                                      {"call JAllCalls CallBackSignInFacebook", "null"},
                                      {"call GameData GetCoins", "250"},
                                      // Not connected to the game services: the signed-out picture.
                                      {"set MenuOld signInG SignInG", "null"},
                                      {"call JAllCalls CallBackSignInGoogle", "null"},
                                      {"get MenuOld signGImage", "\"SignInG\""},
                                      {"call GameData GetCoins", "250"},
                                  }),
                                  kLegacy);
}

TEST(LegacyMenuJourney, TheDailyRewardAndTheBackKeyWorkOnTheLegacyMenu) {
  // The steps are written out instead of using OnTheMainMenu, because that helper stores a claim
  // date in 2099 and no reward would be due. After each escape one frame has to run before
  // exitPage is read; the first press opens the exit page and the second closes it.
  testsupport::ExpectDriveReplies(
      {
          {"launch", "null"},
          {"setpref int FirstTime 1", "null"},
          {"setpref string IsSignInGoogleCreditGet true", "null"},
          {"advance 4.5", "null"},
          {"scene", "\"MenuOld\""},
          {"advance 2", "null"},
          // A first reward is due: the panel's claim pays and the menu shows it.
          {"press Day1Button", "null"},
          {"call GameData GetCoins", "100"},
          {"get MenuOld coinsText", "\"100\""},
          {"get MenuOld currentPage", "\"Menu\""},
          {"key press escape", "null"},
          {"frames 1", "null"},
          {"get MenuOld exitPage", "true"},
          {"key press escape", "null"},
          {"frames 1", "null"},
          {"get MenuOld exitPage", "false"},
      },
      kLegacy);
}

}  // namespace
}  // namespace zx::apptest
