// Stored values the menu cannot use, foreign date texts, and presses in any
// order and at any moment: the menu keeps working and what it shows agrees
// with its page state.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <random>
#include <string>
#include <vector>

#include "menus/Menu.h"
#include "menus/MenuCamera.h"
#include "platform/anim/Animator.h"
#include "platform/core/LocalTime.h"
#include "platform/core/Prefs.h"
#include "platform/core/World.h"
#include "platform/time/Culture.h"
#include "platform/ui/Button.h"
#include "popups/DailyReward.h"
#include "profile/GameData.h"
#include "tests/menus/MenuSceneHarness.h"

namespace {

constexpr std::int64_t kHours = 3600;

bool IntroEnabled(MenuSceneHarness& scene) {
  return scene.engine().world().FindObjectOfType<MenuCamera>(true)->anim->enabled();
}
bool RewardPanelOpen(MenuSceneHarness& scene) {
  return scene.engine().world().FindObjectOfType<DailyReward>(true)->isLoadedPanel;
}

// The claim, a few seconds ago, stored a readable moment one day after it.
void ExpectNextRewardADayAfterTheClaim(MenuSceneHarness& scene) {
  const std::optional<zx::DateTime> next = scene.StoredMoment("DailyReward");
  ASSERT_TRUE(next) << zx::Prefs::GetString("DailyReward");
  const std::int64_t ahead = *next - zx::LocalTime::Now();
  EXPECT_GE(ahead, 24 * kHours - 5);
  EXPECT_LE(ahead, 24 * kHours);
}

// Claims the reward that the panel offers and lets the intro and the main menu come in.
void ClaimAndExpectTheMainMenu(MenuSceneHarness& scene, const std::string& dayButton = "Day1Button") {
  scene.Advance(1.5);
  ASSERT_TRUE(RewardPanelOpen(scene));
  EXPECT_FALSE(IntroEnabled(scene));
  scene.Tap(dayButton);
  scene.Advance(3);
  EXPECT_EQ(scene.menu().currentPage, "Menu");
  EXPECT_EQ(scene.PagesDisagreement(), "");
}

TEST(MenuBadInput, UnreadableRewardMomentOpensThePanelAndTheClaimRepairsIt) {
  const std::vector<std::function<void()>> stored = {
      [] { zx::Prefs::SetString("DailyReward", "garbage"); },
      [] { zx::Prefs::SetString("DailyReward", ""); },
      [] { zx::Prefs::SetString("DailyReward", "13/45/2026 99:99:99 XM"); },
      [] { zx::Prefs::SetString("DailyReward", std::string(5000, '9')); },
      [] { zx::Prefs::SetInt("DailyReward", 20260301); },
      [] { zx::Prefs::SetFloat("DailyReward", 1.5f); },
      [] { zx::Prefs::DeleteKey("DailyReward"); },
  };
  for (std::size_t i = 0; i < stored.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    MenuSceneHarness scene(stored[i]);
    ClaimAndExpectTheMainMenu(scene);
    EXPECT_EQ(GameData::GetCoins(), 100);
    ExpectNextRewardADayAfterTheClaim(scene);
  }
}

TEST(MenuBadInput, RewardMomentWrittenUnderAnotherCultureIsStillRead) {
  for (const char* writer : {"de-DE", "fr-FR", "ja-JP", "en-GB", "ru-RU", "tr-TR", "ko-KR"}) {
    SCOPED_TRACE(writer);
    {
      MenuSceneHarness notDue([writer] {
        zx::Prefs::SetString("DailyReward", zx::Culture(writer).FormatGeneral(zx::LocalTime::Now().AddHours(20)));
      });
      notDue.Advance(3);
      EXPECT_FALSE(RewardPanelOpen(notDue)) << "tomorrow's reward is not due today";
      EXPECT_EQ(notDue.menu().currentPage, "Menu");
    }
    MenuSceneHarness due([writer] {
      zx::Prefs::SetString("DailyReward", zx::Culture(writer).FormatGeneral(zx::LocalTime::Now().AddHours(-3)));
    });
    ClaimAndExpectTheMainMenu(due);
  }
}

TEST(MenuBadInput, MenuRunsUnderCulturesWithOtherDigitsAndCalendars) {
  for (const char* culture : {"ar-SA", "fa-IR", "th-TH", "he-IL", "hi-IN"}) {
    SCOPED_TRACE(culture);
    MenuSceneHarness scene({}, culture);
    ClaimAndExpectTheMainMenu(scene);
    ExpectNextRewardADayAfterTheClaim(scene);
  }
}

TEST(MenuBadInput, StoredDayOutsideTheCycleShowsAndClaimsDayOne) {
  const std::vector<std::function<void()>> stored = {
      [] { zx::Prefs::SetString("GameDay", "abc"); }, [] { zx::Prefs::SetInt("GameDay", 0); },
      [] { zx::Prefs::SetInt("GameDay", 9); },        [] { zx::Prefs::SetInt("GameDay", -1); },
      [] { zx::Prefs::SetFloat("GameDay", 3.0f); },
  };
  for (std::size_t i = 0; i < stored.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    MenuSceneHarness scene(stored[i]);
    scene.Advance(1.5);
    EXPECT_TRUE(scene.ButtonAt("Day1Button").interactable);
    ClaimAndExpectTheMainMenu(scene);
    EXPECT_EQ(GameData::GetCoins(), 100);
    EXPECT_EQ(zx::Prefs::GetInt("GameDay"), 2);
  }
}

TEST(MenuBadInput, WrongKindsOfValuesUnderTheMenusKeysStartTheMenuNormally) {
  MenuSceneHarness scene([] {
    MenuSceneHarness::StoreMomentFromNow("DailyReward", 5 * kHours);
    zx::Prefs::SetInt("Sound", 1);
    zx::Prefs::SetFloat("Music", 1);
    zx::Prefs::SetInt("ComeFrom", 7);
    zx::Prefs::SetString("Coins", "lots");
    zx::Prefs::SetString("Mode", "2");
  });
  scene.Advance(3);
  EXPECT_EQ(scene.menu().currentPage, "Menu");
  EXPECT_EQ(scene.menu().coinsText->text, "0");
  EXPECT_FALSE(scene.menu().bgMusic->enabled());
  EXPECT_EQ(scene.menu().currentModeClick, 0);
  scene.Press("StartButton");
  scene.Settle();
  scene.Press("Map1Button");
  scene.Settle();
  EXPECT_EQ(scene.menu().currentPage, "LevelSelectionPage");
}

// Taps on buttons the screen shows and back-key presses at random moments
// (often inside the click gate and during tweens); whenever the screen has
// come to rest, what it shows agrees with the controller's page state.
TEST(MenuBadInput, RandomTapsAndBackKeysAlwaysSettleOnTheControllersPage) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    MenuSceneHarness scene([] {
      MenuSceneHarness::StoreMomentFromNow("DailyReward", 5 * kHours);
      for (int level = 2; level <= 6; ++level) GameData::SetIsLevelUnlockTo("true", level);
    });
    scene.Advance(3);
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> pause(0.0, 1.3);
    for (int step = 0; step < 80; ++step) {
      std::vector<std::string> buttons = scene.TappableButtons();
      // Quitting (also from the promo exit pages over the menu) and starting a level end the menu.
      std::erase_if(buttons, [](const std::string& name) {
        return name == "ExitYesButton" || name == "PlayButton" || name == "ExitPageQuit" || name == "ExitPage2Quit";
      });
      if (buttons.empty() || random() % 8 == 0) scene.PressEscape();
      else scene.Tap(buttons[random() % buttons.size()]);
      scene.Advance(pause(random));
      if (step % 5 == 4) {
        scene.Settle();
        ASSERT_EQ(scene.PagesDisagreement(), "") << "after step " << step;
      }
    }
  }
}

TEST(MenuBadInput, TapsAndBackKeysDuringTheLoadingPageChangeNothingButTheExitPage) {
  MenuSceneHarness scene([] { MenuSceneHarness::StoreMomentFromNow("DailyReward", 5 * kHours); });
  scene.Advance(3);
  for (const char* press : {"StartButton", "Map1Button", "Level1Button"}) {
    scene.Press(press);
    scene.Settle();
  }
  scene.Tap("PlayButton");
  ASSERT_TRUE(scene.menu().IsLoadingGame());
  for (const char* press : {"HeroBackButton", "AddCoinsButton", "PlayButton", "Level2Button", "StartButton"}) {
    scene.Press(press);
    scene.PressEscape();
    scene.Advance(0.3);
  }
  EXPECT_EQ(scene.menu().currentPage, "PlayerSelectionPage");
  EXPECT_FALSE(scene.menu().isInStorePage);
  EXPECT_TRUE(scene.menu().exitGamePage->activeSelf()) << "five back keys leave it shown";
  // With the ads data in, the promo exit page comes up over it; playing on closes that.
  const std::vector<std::string> onTop = scene.TappableButtons();
  if (std::find(onTop.begin(), onTop.end(), "ExitPagePlayOn") != onTop.end()) scene.Tap("ExitPagePlayOn");
  // Shown over the loading page, so the player can answer it.
  EXPECT_THAT(scene.TappableButtons(), ::testing::IsSupersetOf({"ExitYesButton", "ExitNoButton"}));
  scene.Tap("ExitNoButton");
  EXPECT_FALSE(scene.menu().exitGamePage->activeSelf());
  scene.Advance(1.5);
  EXPECT_EQ(scene.engine().LoadedSceneName(), "InGame");
  EXPECT_EQ(GameData::GetLevel(), 1);
}

}  // namespace
