// The menu controller in its scene: pages, the click gate, back, the store
// overlay, the exit page and the level start.
#include <gtest/gtest.h>

#include "menus/Menu.h"
#include "platform/anim/Animator.h"
#include "platform/core/Prefs.h"
#include "platform/core/Records.h"
#include "platform/core/World.h"
#include "profile/GameData.h"
#include "services/JAds.h"
#include "tests/menus/MenuSceneHarness.h"

namespace {

// Seconds, the unit StoreMomentFromNow takes, so 5 * kHours sets the reward five hours ahead of
// the engine's clock.
constexpr std::int64_t kHours = 3600;

// A menu whose daily reward is not due: the intro plays at once and the main
// menu page is in once it ends.
class MenuNavigationTest : public ::testing::Test {
protected:
  // The lambda runs inside the harness constructor, before the menu scene loads. Storing the
  // moment any later would miss the point at which the menu starts up.
  MenuNavigationTest() : menuScene_([] { MenuSceneHarness::StoreMomentFromNow("DailyReward", 5 * kHours); }) {
    // Three seconds cover the camera intro, so the tests in this fixture begin with currentPage at
    // "Menu" and the pages at rest.
    menuScene_.Advance(3);
  }

  Menu& menu() { return menuScene_.menu(); }
  // A press, then time for the page tweens and the click gate.
  void PressAndSettle(const std::string& button) {
    menuScene_.Press(button);
    menuScene_.Settle();
  }
  // PagesDisagreement returns an empty text when the pages fit currentPage and isInStorePage.
  // Comparing with "" rather than testing a bool makes a failure print the names of the pages that
  // are wrong.
  void ExpectPagesAgree() { EXPECT_EQ(menuScene_.PagesDisagreement(), ""); }
  // Must start from the main menu. It leaves map 1's level list open, with its ad already
  // requested once on the way.
  void OpenLevelSelection() {
    PressAndSettle("StartButton");
    PressAndSettle("Map1Button");
  }
  void OpenHeroPage() {
    OpenLevelSelection();
    PressAndSettle("Level1Button");
  }

  MenuSceneHarness menuScene_;
};

TEST_F(MenuNavigationTest, TheMainMenuComesInAfterTheCameraIntro) {
  EXPECT_EQ(menu().currentPage, "Menu");
  ExpectPagesAgree();
  EXPECT_EQ(zx::Records::Count("ad", "bigad"), 1) << "the first main menu of the run shows the big ad";
  EXPECT_EQ(Menu::adsCount, 1);
}

// Walks main menu, maps, levels and heroes in one go, because the ad counts at the end add up over
// the whole walk.
TEST_F(MenuNavigationTest, ForwardPathRequestsEachPagesAdAndSwitchesCameras) {
  PressAndSettle("StartButton");
  EXPECT_EQ(menu().currentPage, "MapSelectionPage");
  ExpectPagesAgree();
  // The map page is still seen through the menu camera; the switch to the player camera comes with
  // the hero page below.
  EXPECT_TRUE(menu().menuCamera->enabled());
  EXPECT_FALSE(menu().playerCamera->enabled());
  PressAndSettle("Map2Button");
  EXPECT_EQ(menu().currentPage, "LevelSelectionPage");
  EXPECT_EQ(menu().currentModeClick, 2);
  ExpectPagesAgree();
  PressAndSettle("Level1Button");
  EXPECT_EQ(menu().currentPage, "PlayerSelectionPage");
  // The button's number is its place in the map's list, while currentLevelClick counts across
  // maps. With 15 levels to a map, place 1 on map 2 is 15 + 1 = 16.
  EXPECT_EQ(menu().currentLevelClick, 16) << "map 2 holds levels 16 to 30";
  EXPECT_FALSE(menu().menuCamera->enabled());
  EXPECT_TRUE(menu().playerCamera->enabled());
  ExpectPagesAgree();
  // Three forward steps make three requests: the map and level pages share the levelSel placement,
  // and the hero page uses upgrade.
  EXPECT_EQ(zx::Records::Count("ad", "show:levelSel"), 2);
  EXPECT_EQ(zx::Records::Count("ad", "show:upgrade"), 1);
}

// The click sound comes before the gate and the page change after it, so a press that is held back
// is still heard. Moving the sound behind the gate would break the count of two.
TEST_F(MenuNavigationTest, TwoGatedPressesWithinASecondBothClickButOnlyTheFirstActs) {
  zx::Prefs::SetString("Sound", "On");
  const int clicksBefore = zx::Records::Count("sound", "ButtonClick");
  menuScene_.Press("StartButton");
  menuScene_.Advance(0.5);
  // Half a second after the first press the gate is still shut. If this press acted, the page at
  // the end would be Settings and not MapSelectionPage.
  menuScene_.Press("SettingsButton");
  EXPECT_EQ(zx::Records::Count("sound", "ButtonClick"), clicksBefore + 2);
  menuScene_.Settle();
  EXPECT_EQ(menu().currentPage, "MapSelectionPage");
  ExpectPagesAgree();
  // Extra time on top of Settle, so that the gate has surely reopened and the next result depends
  // only on the back button.
  menuScene_.Advance(1);
  PressAndSettle("MapBackButton");
  EXPECT_EQ(menu().currentPage, "Menu") << "a press a second later acts again";
}

TEST_F(MenuNavigationTest, SoundOffPressesMakeNoClick) {
  zx::Prefs::SetString("Sound", "Off");
  const int clicksBefore = zx::Records::Count("sound", "ButtonClick");
  PressAndSettle("StartButton");
  EXPECT_EQ(zx::Records::Count("sound", "ButtonClick"), clicksBefore);
  EXPECT_EQ(menu().currentPage, "MapSelectionPage");
}

TEST_F(MenuNavigationTest, BackWalksThePathInReverse) {
  struct Step {
    const char* press;
    const char* page;
  };
  // Each step starts on the page where the one before it ended, so the rows can't be reordered
  // freely. The last five climb down from the hero page through levels and maps to the main menu.
  const Step steps[] = {
      {"SettingsButton", "Settings"},    {"SettingsBackButton", "Menu"},
      {"StartButton", "MapSelectionPage"}, {"MapBackButton", "Menu"},
      {"StartButton", "MapSelectionPage"}, {"Map1Button", "LevelSelectionPage"},
      {"Level1Button", "PlayerSelectionPage"}, {"HeroBackButton", "LevelSelectionPage"},
      {"LevelBackButton", "MapSelectionPage"}, {"MapBackButton", "Menu"},
  };
  for (const Step& step : steps) {
    PressAndSettle(step.press);
    EXPECT_EQ(menu().currentPage, step.page) << "after " << step.press;
    ExpectPagesAgree();
  }
}

TEST_F(MenuNavigationTest, BackOnTheMainMenuOnlyClicks) {
  zx::Prefs::SetString("Sound", "On");
  const int clicksBefore = zx::Records::Count("sound", "ButtonClick");
  // Called on the controller itself, with no button in between. There is no page behind the main
  // menu, so the click sound is the one effect expected.
  menu().BackButton();
  menuScene_.Settle();
  EXPECT_EQ(menu().currentPage, "Menu");
  EXPECT_EQ(zx::Records::Count("sound", "ButtonClick"), clicksBefore + 1);
  ExpectPagesAgree();
}

TEST_F(MenuNavigationTest, BackFromTheHeroPageBringsTheBackdropBackAQuarterSecondLater) {
  OpenHeroPage();
  menuScene_.Press("HeroBackButton");
  // Just short of the quarter-second delay. IsHidden compares with the exit position, so a
  // backdrop that had already begun to move would fail here too.
  menuScene_.Advance(0.2);
  EXPECT_TRUE(MenuSceneHarness::IsHidden(*menu().bg)) << "not yet";
  menuScene_.Settle();
  EXPECT_TRUE(MenuSceneHarness::IsShown(*menu().bg));
  ExpectPagesAgree();
}

TEST_F(MenuNavigationTest, StoreFromTheLevelListComesBackToItAndAsksForItsAdAgain) {
  OpenLevelSelection();
  // Opening the level list has already asked for this placement, so the test compares with a count
  // taken now and expects exactly one more.
  const int levelAds = zx::Records::Count("ad", "show:levelSel");
  PressAndSettle("AddCoinsButton");
  EXPECT_TRUE(menu().isInStorePage);
  // The store is an overlay flagged by isInStorePage. Because currentPage keeps its value, the
  // back button knows which page to bring in again.
  EXPECT_EQ(menu().currentPage, "LevelSelectionPage") << "the store does not change the page";
  EXPECT_TRUE(MenuSceneHarness::IsHidden(*menu().levelSelectionPage));
  EXPECT_EQ(zx::Records::Count("ad", "show:store"), 1);
  ExpectPagesAgree();
  PressAndSettle("StoreBackButton");
  EXPECT_FALSE(menu().isInStorePage);
  EXPECT_TRUE(MenuSceneHarness::IsShown(*menu().levelSelectionPage));
  EXPECT_EQ(zx::Records::Count("ad", "show:levelSel"), levelAds + 1);
  ExpectPagesAgree();
}

TEST_F(MenuNavigationTest, StoreFromTheMainMenuTakesNothingOutAndBackAsksForTheMenuAd) {
  // The main menu has no store button of its own; the message popup's store button calls this.
  menu().CurrancyButtton();
  menuScene_.Settle();
  EXPECT_TRUE(MenuSceneHarness::IsShown(*menu().menuPage));
  EXPECT_TRUE(MenuSceneHarness::IsShown(*menu().storePage));
  ExpectPagesAgree();
  PressAndSettle("StoreBackButton");
  EXPECT_EQ(menu().currentPage, "Menu");
  // The first showing of the main menu was counted as bigad in the fixture's intro. Coming back
  // from the store is the second, so it uses the ordinary placement and bigad stays at 1.
  EXPECT_EQ(zx::Records::Count("ad", "show:menu"), 1) << "the big ad came first; then the menu placement";
  EXPECT_EQ(zx::Records::Count("ad", "bigad"), 1);
  ExpectPagesAgree();
}

// The hero page is shown without the backdrop, but the store needs it. The backdrop therefore
// comes in with the store and has to leave again on the way back.
TEST_F(MenuNavigationTest, StoreFromTheHeroPageBringsTheBackdropBack) {
  OpenHeroPage();
  PressAndSettle("AddCoinsButton");
  EXPECT_TRUE(MenuSceneHarness::IsShown(*menu().bg));
  ExpectPagesAgree();
  PressAndSettle("StoreBackButton");
  EXPECT_EQ(menu().currentPage, "PlayerSelectionPage");
  EXPECT_TRUE(MenuSceneHarness::IsHidden(*menu().bg));
  ExpectPagesAgree();
}

TEST_F(MenuNavigationTest, LockedLevelLeavesTheLevelListShown) {
  OpenLevelSelection();
  PressAndSettle("Level2Button");
  EXPECT_EQ(menu().currentPage, "LevelSelectionPage");
  // The press is remembered even though the level is locked, so currentLevelClick alone does not
  // prove that a level may be played.
  EXPECT_EQ(menu().currentLevelClick, 2);
  ExpectPagesAgree();
  // The lock is read at the press: the same button goes through after this write without the scene
  // being loaded again.
  GameData::SetIsLevelUnlockTo("true", 2);
  PressAndSettle("Level2Button");
  EXPECT_EQ(menu().currentPage, "PlayerSelectionPage");
}

TEST_F(MenuNavigationTest, LockedMapStillOpensItsLevelList) {
  // Guards the premise: if map 2 were open in a new profile, the test would pass without showing
  // anything about locked maps.
  ASSERT_FALSE(GameData::IsModeUnlock(2));
  PressAndSettle("StartButton");
  PressAndSettle("Map2Button");
  EXPECT_EQ(menu().currentPage, "LevelSelectionPage");
}

TEST_F(MenuNavigationTest, PlayOnALockedHeroDoesNothing) {
  OpenHeroPage();
  // Sets the choice directly instead of paging to hero 2, who is locked in this profile.
  // PlayButton has to check the lock itself, whatever way currentPlayer was set.
  menu().currentPlayer = 2;
  PressAndSettle("PlayButton");
  EXPECT_FALSE(menu().IsLoadingGame());
  EXPECT_FALSE(menu().loadingPage->activeSelf());
  EXPECT_EQ(menu().currentPage, "PlayerSelectionPage");
  ExpectPagesAgree();
}

TEST_F(MenuNavigationTest, PlayWritesTheChoiceAndLoadsTheLevelAfterTheLoadingPage) {
  PressAndSettle("StartButton");
  PressAndSettle("Map2Button");
  PressAndSettle("Level1Button");
  menuScene_.Press("PlayButton");
  // The choice is stored at the press, before any time passes, so it is in place long before the
  // InGame scene loads. The level is stored as 16, the number across maps, and not as place 1.
  EXPECT_EQ(GameData::GetMode(), 2);
  EXPECT_EQ(GameData::GetLevel(), 16);
  EXPECT_EQ(GameData::GetCurrentPlayerNo(), 1);
  EXPECT_TRUE(menu().loadingPage->activeSelf());
  menuScene_.Advance(0.1);
  EXPECT_EQ(zx::Records::Count("ad", "show:loading"), 1);
  EXPECT_EQ(zx::Records::Count("ad", "banner show"), 1);
  // 0.1 + 2.8 makes 2.9 seconds, just inside the three-second stay; the 0.2 added further down
  // makes 3.1 and passes it.
  menuScene_.Advance(2.8);
  EXPECT_EQ(menuScene_.engine().LoadedSceneName(), "Menu") << "the loading page stays 3 seconds";
  EXPECT_TRUE(MenuSceneHarness::IsHidden(*menu().playerSelectionPage));
  EXPECT_TRUE(MenuSceneHarness::IsHidden(*menu().currencyPanel));
  menuScene_.Advance(0.2);
  EXPECT_EQ(menuScene_.engine().LoadedSceneName(), "InGame");
  EXPECT_EQ(zx::Records::Count("ad", "banner hide"), 1);
}

TEST_F(MenuNavigationTest, PressesUnderTheLoadingPageAreNotTakenButTheBackKeyStillWorks) {
  OpenHeroPage();
  menuScene_.Press("PlayButton");
  // Long enough for the click gate to reopen after PlayButton, so the presses below are refused
  // because of the loading page and not because of the gate.
  menuScene_.Advance(1.2);
  menuScene_.Press("HeroBackButton");
  menuScene_.Press("AddCoinsButton");
  EXPECT_EQ(menu().currentPage, "PlayerSelectionPage");
  EXPECT_FALSE(menu().isInStorePage);
  menuScene_.PressEscape();
  EXPECT_TRUE(menu().exitGamePage->activeSelf());
  // With the 1.2 seconds above this passes the three-second mark. The open exit page does not hold
  // up the level load.
  menuScene_.Advance(2);
  EXPECT_EQ(menuScene_.engine().LoadedSceneName(), "InGame");
}

TEST_F(MenuNavigationTest, EscapeAlternatesTheExitPage) {
  // Odd presses open the page and even ones close it. Four presses make two full rounds, which is
  // why both ad records below stand at 2 and not 4.
  for (int press = 1; press <= 4; ++press) {
    menuScene_.PressEscape();
    EXPECT_EQ(menu().exitGamePage->activeSelf(), press % 2 == 1) << "press " << press;
  }
  EXPECT_EQ(zx::Records::Count("ad", "exitpage"), 2);
  EXPECT_EQ(zx::Records::Count("ad", "hideall"), 2);
  EXPECT_EQ(menu().currentPage, "Menu") << "the back key does not navigate";
}

TEST_F(MenuNavigationTest, ExitPageButtonsStayOrQuit) {
  menuScene_.PressEscape();
  menuScene_.Press("ExitNoButton");
  EXPECT_FALSE(menu().exitGamePage->activeSelf());
  EXPECT_FALSE(menuScene_.engine().QuitRequested());
  // The No button closed the page, so this press opens it again; had it stayed open, Escape would
  // have closed it.
  menuScene_.PressEscape();
  menuScene_.Press("ExitYesButton");
  EXPECT_TRUE(menuScene_.engine().QuitRequested());
}

TEST_F(MenuNavigationTest, ServiceButtonsReachTheFacade) {
  menuScene_.Press("MoreGamesButton");
  EXPECT_EQ(zx::Records::Count("ad", "moregames"), 1);
  // Follows the press above with no time between them, so a gate shared by the two buttons would
  // make this fail.
  menuScene_.Press("RateButton");
  EXPECT_EQ(zx::Records::Last("url"), "market://details?id=com.zentharox.beatemup");
}

TEST_F(MenuNavigationTest, SettingsPageOpensThePrivacyAndTermsPages) {
  PressAndSettle("SettingsButton");
  menuScene_.Press("PrivacyPolicyButton");
  EXPECT_EQ(zx::Records::Last("url"), JAds::privacyPolicyUrl);
  menuScene_.Press("TermsOfUseButton");
  EXPECT_EQ(zx::Records::Last("url"), JAds::termsOfUseUrl);
  EXPECT_EQ(menu().currentPage, "Settings") << "these buttons are not gated and move no page";
}

TEST_F(MenuNavigationTest, CoinDisplayShowsTheBalance) {
  // Writing the stored balance does not touch the label; the text changes when UpdateCurrency
  // runs. The digits come without group separators, and a negative balance keeps its sign.
  zx::Prefs::SetInt("Coins", 1234567);
  menu().UpdateCurrency();
  EXPECT_EQ(menu().coinsText->text, "1234567");
  zx::Prefs::SetInt("Coins", -20);
  menu().UpdateCurrency();
  EXPECT_EQ(menu().coinsText->text, "-20");
}

}  // namespace
