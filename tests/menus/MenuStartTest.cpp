// How the menu scene starts: the daily reward, the camera intro, and the
// return from a level.
#include <gtest/gtest.h>

#include "menus/Menu.h"
#include "menus/MenuCamera.h"
#include "platform/anim/Animator.h"
#include "platform/core/LocalTime.h"
#include "platform/core/Prefs.h"
#include "platform/core/Records.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "popups/DailyReward.h"
#include "profile/GameData.h"
#include "tests/menus/MenuSceneHarness.h"

namespace {

// StoreMomentFromNow counts in seconds, so `24 * kHours` is 86400, a full day ahead of the clock.
constexpr std::int64_t kHours = 3600;

// The result is dereferenced without a check, so the menu scene must already be loaded and hold a
// MenuCamera whose `anim` is set.
zx::Animator& CameraAnimator(MenuSceneHarness& scene) {
  return *scene.engine().world().FindObjectOfType<MenuCamera>(true)->anim;
}
DailyReward& Reward(MenuSceneHarness& scene) { return *scene.engine().world().FindObjectOfType<DailyReward>(true); }
zx::GameObject& RewardPanel(MenuSceneHarness& scene) { return *Reward(scene).panel; }

TEST(MenuStart, FreshInstallClaimsTheDailyRewardThenTheMainMenuComesIn) {
  MenuSceneHarness scene;  // the first launch stores "DailyReward" = now: due
  scene.Advance(1.5);
  EXPECT_TRUE(RewardPanel(scene).activeSelf());
  EXPECT_EQ(RewardPanel(scene).transform().localScale, zx::Vec3::One());
  EXPECT_TRUE(scene.ButtonAt("Day1Button").interactable);
  EXPECT_FALSE(scene.ButtonAt("Day2Button").interactable);
  EXPECT_FALSE(CameraAnimator(scene).enabled()) << "the intro waits for the claim";
  EXPECT_EQ(scene.menu().currentPage, "");
  EXPECT_EQ(scene.PagesDisagreement(), "") << "no page is in before the intro";

  scene.Tap("Day1Button");
  EXPECT_EQ(GameData::GetCoins(), 100);
  EXPECT_EQ(zx::Prefs::GetInt("GameDay"), 2);
  // The next claim is due 24 hours after this one. No Advance comes between the tap and this
  // check, so the two moments can be compared exactly.
  EXPECT_EQ(scene.StoredMoment("DailyReward"), zx::LocalTime::Now().AddHours(24));
  EXPECT_EQ(scene.menu().coinsText->text, "100");
  EXPECT_TRUE(CameraAnimator(scene).enabled());

  // Three seconds cover both the panel shrinking to nothing and the camera intro, whose end brings
  // the main menu in.
  scene.Advance(3);
  EXPECT_EQ(RewardPanel(scene).transform().localScale, zx::Vec3::Zero());
  EXPECT_EQ(scene.menu().currentPage, "Menu");
  EXPECT_EQ(scene.PagesDisagreement(), "");
  EXPECT_EQ(zx::Records::Count("ad", "bigad"), 1);

  scene.Tap("Day1Button");
  EXPECT_EQ(GameData::GetCoins(), 100) << "the closed panel takes no more claims";
}

TEST(MenuStart, NoRewardDueStartsTheIntroOnTheFirstFrame) {
  // The callback runs after the first launch has stored its own "DailyReward" moment, so this
  // value replaces it. A day ahead means nothing is due when the menu starts.
  MenuSceneHarness scene([] { MenuSceneHarness::StoreMomentFromNow("DailyReward", 24 * kHours); });
  scene.Advance(0.1);
  EXPECT_TRUE(CameraAnimator(scene).enabled());
  EXPECT_EQ(scene.menu().currentPage, "") << "the main menu follows the intro's end";
  scene.Advance(3);
  EXPECT_EQ(scene.menu().currentPage, "Menu");
  EXPECT_FALSE(RewardPanel(scene).activeSelf());
  EXPECT_FALSE(Reward(scene).isLoadedPanel);
}

TEST(MenuStart, AClaimWhileTheIntroPlaysChangesNothing) {
  // The reward falls due 2 s after the start. At 0.5 s it is not due yet, so the intro begins; the
  // next 3 s pass both the due moment and the end of the intro, and the panel opens over a menu
  // that is already in.
  MenuSceneHarness scene([] { MenuSceneHarness::StoreMomentFromNow("DailyReward", 2); });
  scene.Advance(0.5);
  ASSERT_TRUE(CameraAnimator(scene).enabled());
  ASSERT_EQ(CameraAnimator(scene).CurrentStateName(), "IntroMenu");
  scene.Advance(3);  // the reward fell due meanwhile
  ASSERT_TRUE(RewardPanel(scene).activeSelf());
  scene.Tap("Day1Button");
  scene.Advance(3);
  EXPECT_EQ(scene.menu().currentPage, "Menu");
  EXPECT_EQ(CameraAnimator(scene).CurrentStateName(), "Settled") << "the intro is not replayed";
  EXPECT_EQ(zx::Records::Count("ad", "bigad"), 1) << "and the main menu came in once";
  EXPECT_EQ(scene.PagesDisagreement(), "");
}

TEST(MenuStart, RewardDayFourWrapsToDayOne) {
  // A fresh profile has no coins, so the 500 checked below is the day-four reward alone, against
  // 100 for day one. The stored day goes from 4 back to 1, not on to 5.
  MenuSceneHarness scene([] { zx::Prefs::SetInt("GameDay", 4); });
  scene.Advance(1.5);
  EXPECT_TRUE(scene.ButtonAt("Day4Button").interactable);
  scene.Tap("Day4Button");
  EXPECT_EQ(GameData::GetCoins(), 500);
  EXPECT_EQ(zx::Prefs::GetInt("GameDay"), 1);
}

TEST(MenuStart, ReturnFromALevelOpensItsMapsLevelList) {
  MenuSceneHarness scene([] {
    // With the reward five hours away the claim panel stays out of the way, and the return intro
    // can start at once.
    MenuSceneHarness::StoreMomentFromNow("DailyReward", 5 * kHours);
    GameData::SetComeFrom("Com");
    GameData::SetMode(2);
  });
  scene.Advance(0.1);
  // The mark is used up as the menu starts. If it stayed, the next start of the menu would count
  // as a return from a level too.
  EXPECT_EQ(GameData::ComeFrom(), "");
  EXPECT_EQ(scene.menu().currentModeClick, 2);
  EXPECT_TRUE(CameraAnimator(scene).GetBool("Com"));
  EXPECT_FALSE(CameraAnimator(scene).GetBool("Menu"));
  scene.Advance(3);
  EXPECT_EQ(scene.menu().currentPage, "LevelSelectionPage") << "the return intro does not bring the main menu in";
  EXPECT_EQ(scene.PagesDisagreement(), "");
  scene.Press("Level1Button");
  // The buttons number levels within the chosen map: in mode 2 the button named Level1 stands for
  // level 16, not level 1.
  EXPECT_EQ(scene.menu().currentLevelClick, 16);
}

TEST(MenuStart, ReturnFromALevelWithARewardDueClaimsOverTheLevelList) {
  // "DailyReward" is left as the first launch stored it, which makes the reward due, so the intro
  // has to wait for the claim here as well.
  MenuSceneHarness scene([] { GameData::SetComeFrom("Com"); });
  scene.Advance(1.5);
  EXPECT_TRUE(RewardPanel(scene).activeSelf());
  scene.Tap("Day1Button");
  scene.Advance(3);
  EXPECT_EQ(scene.menu().currentPage, "LevelSelectionPage");
  EXPECT_EQ(scene.PagesDisagreement(), "");
}

TEST(MenuStart, MusicFollowsItsSetting) {
  for (const char* music : {"On", "Off"}) {
    // The setting has to be in place before the menu loads, because the checks below follow with
    // no Advance in between.
    MenuSceneHarness scene([music] { zx::Prefs::SetString("Music", music); });
    EXPECT_EQ(scene.menu().bgMusic->enabled(), std::string(music) == "On") << music;
    EXPECT_EQ(zx::Records::Count("sound", "MenuMusic"), std::string(music) == "On" ? 1 : 0) << music;
  }
}

TEST(MenuStart, CameraFinishIntroAfterAReturnClearsTheMarkOnly) {
  MenuSceneHarness scene([] { MenuSceneHarness::StoreMomentFromNow("DailyReward", 5 * kHours); });
  scene.Advance(3);
  scene.Press("StartButton");
  scene.Settle();
  // The mark is set by hand while the map page is open, and the intro's end is then reported
  // directly. With the mark present that call must not bring the main menu in over the open page.
  GameData::SetComeFrom("Com");
  scene.menu().CameraFinishIntro();
  EXPECT_EQ(GameData::ComeFrom(), "");
  EXPECT_EQ(scene.menu().currentPage, "MapSelectionPage");
}

}  // namespace
