// The content of the "Menu" scene: every page wired to the controller,
// readable and on screen when shown, and every button reachable by name.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "menus/Menu.h"
#include "menus/MenuCamera.h"
#include "platform/core/Prefs.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/CanvasLayout.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "popups/DailyReward.h"
#include "popups/PopUpManager.h"
#include "profile/GameData.h"
#include "tests/menus/MenuSceneHarness.h"

namespace {

// Opens the menu scene in a harness and checks it in two ways. Some tests inspect the objects as
// built: references, starting states, button names and label widths. Others let time pass, press
// or tap buttons by name, and read the result from the menu controller, the stored coins or a
// label. Every test builds a harness of its own, and the setup function passed to it decides
// whether a daily reward is due, which changes what the menu shows first.
constexpr std::int64_t kHours = 3600;

// Puts the next reward 5 * 3600 = 18000 seconds ahead. The harness is constructed directly in the
// caller's variable, so returning it by value needs no copy or move.
MenuSceneHarness NoRewardDue() {
  return MenuSceneHarness([] { MenuSceneHarness::StoreMomentFromNow("DailyReward", 5 * kHours); });
}

TEST(MenuScene, ControllerIsWiredToEveryPageAndObject) {
  MenuSceneHarness scene = NoRewardDue();
  Menu& menu = scene.menu();
  for (const auto& [name, page] : scene.Pages()) EXPECT_NE(page, nullptr) << name;
  EXPECT_TRUE(menu.coinsText);
  EXPECT_TRUE(menu.clickASource);
  EXPECT_TRUE(menu.bgMusic);
  EXPECT_TRUE(menu.menuCamera);
  EXPECT_TRUE(menu.playerCamera);
  EXPECT_TRUE(menu.loadingPage);
  EXPECT_TRUE(menu.exitGamePage);
  EXPECT_TRUE(menu.levelContent);
  EXPECT_EQ(menu.levelSprite.size(), 16u) << "one picture per level button, indexed from 1";
  EXPECT_NE(menu.menuCamera->gameObject().GetComponent<MenuCamera>(), nullptr);
}

TEST(MenuScene, PagesStartInactiveWithTheirPartsWhereTheirExitLeavesThem) {
  // The test advances no time itself, so the pages are seen before the menu has had its few
  // seconds to bring one in.
  MenuSceneHarness scene = NoRewardDue();
  for (const auto& [name, page] : scene.Pages()) {
    EXPECT_FALSE(page->tweeContents.empty()) << name;
    EXPECT_FALSE(page->gameObject().activeSelf()) << name;
    EXPECT_TRUE(MenuSceneHarness::IsHidden(*page)) << name;
  }
  EXPECT_FALSE(scene.menu().exitGamePage->activeSelf());
  EXPECT_FALSE(scene.menu().loadingPage->activeSelf());
}

TEST(MenuScene, EveryButtonHasAUniqueNameAndAnAction) {
  MenuSceneHarness scene = NoRewardDue();
  std::set<std::string> names;
  zx::GameObject& popup = scene.engine().world().FindObjectOfType<PopUpManager>(true)->gameObject();
  for (zx::Button* button : scene.engine().world().FindObjectsOfType<zx::Button>(true)) {
    const std::string& name = button->gameObject().name();
    // Other tests tap buttons by bare name, so a repeated name would make the target ambiguous;
    // insert reports false for a duplicate.
    EXPECT_TRUE(names.insert(name).second) << "two buttons named " << name;
    // The message popup binds its yes and retry buttons per message.
    const bool boundPerMessage = button->gameObject().Path().rfind(popup.Path() + "/", 0) == 0;
    if (!boundPerMessage) {
      // A listener of either kind is enough, whether wired in the scene or added by code.
      EXPECT_GT(button->SceneListenerCount() + button->CodeListenerCount(), 0u) << name;
    }
  }
  for (const char* expected : {"StartButton", "SettingsButton", "MoreGamesButton", "RateButton", "LeaderboardButton",
                               "AchievementsButton", "PrivacyPolicyButton", "TermsOfUseButton", "Map1Button",
                               "Map2Button", "Level15Button", "PlayButton", "AddCoinsButton", "StoreBackButton",
                               "Day4Button", "ExitYesButton", "ExitNoButton"})
    EXPECT_TRUE(names.count(expected)) << expected;
}

// Every page brought in at once: its widgets lie on the screen and its text is readable.
TEST(MenuScene, ShownPagesFitTheScreenWithReadableText) {
  MenuSceneHarness scene = NoRewardDue();
  scene.Advance(3);
  // The pages are brought in directly, bypassing the menu's navigation, so that one draw list
  // holds them all. The cast is needed because the harness hands out const pages.
  for (const auto& [name, page] : scene.Pages()) const_cast<PageTween*>(page)->TweenPage();
  scene.menu().exitGamePage->SetActive(true);
  scene.menu().loadingPage->SetActive(true);
  scene.Settle();
  const zx::CanvasLayout layout(zx::Canvas::kReferenceWidth, zx::Canvas::kReferenceHeight);
  // Positions are measured from the screen's centre, so half the reference size is the limit, with
  // 0.5 for rounding. A widget centred at 300 and 200 wide reaches 400, which must not pass halfW.
  const float halfW = zx::Canvas::kReferenceWidth / 2 + 0.5f, halfH = zx::Canvas::kReferenceHeight / 2 + 0.5f;
  int drawn = 0;
  for (const auto& entry : zx::UiDrawList::Build(scene.engine().world(), layout)) {
    const std::string path = entry.widget->gameObject().Path();
    ++drawn;
    EXPECT_LE(std::abs(entry.rect.centreX), halfW) << path;
    EXPECT_LE(std::abs(entry.rect.centreY), halfH) << path;
    if (auto* label = dynamic_cast<zx::Text*>(entry.widget)) {
      EXPECT_GE(label->fontSize, 20) << path;
      EXPECT_GE(label->color.a, 0.99f) << path;
      // A label's vertical reach is taken from its font size and not its rectangle: centred at 100
      // with size 40, it reaches 120.
      EXPECT_LE(std::abs(entry.rect.centreY) + label->fontSize / 2.0f, halfH) << path;
    } else {
      EXPECT_LE(std::abs(entry.rect.centreX) + entry.rect.width / 2, halfW) << path;
      EXPECT_LE(std::abs(entry.rect.centreY) + entry.rect.height / 2, halfH) << path;
    }
  }
  // Without a minimum count, an empty draw list would pass every check in the loop.
  EXPECT_GT(drawn, 100);
}

TEST(MenuScene, LabelsOnAButtonStayWithinIt) {
  // A label takes taps for the button it belongs to; one reaching over a
  // neighbour would take that neighbour's taps.
  MenuSceneHarness scene = NoRewardDue();
  for (zx::Button* button : scene.engine().world().FindObjectsOfType<zx::Button>(true)) {
    // The width comes from the image on the button's own object, so each button must carry one.
    const float width = button->gameObject().GetComponent<zx::Image>()->width;
    for (zx::Text* label : button->gameObject().GetComponentsInChildren<zx::Text>(true))
      EXPECT_LE(label->width, width) << label->gameObject().Path();
  }
}

TEST(MenuScene, EachDayButtonPaysItsCoins) {
  // Slot 0 is a filler that lets the day be the index: day 3 expects 300. Each day gets a fresh
  // scene, so coins do not add up from one day to the next.
  const int coins[] = {0, 100, 200, 300, 500};
  for (int day = 1; day <= 4; ++day) {
    MenuSceneHarness scene([day] { zx::Prefs::SetInt("GameDay", day); });
    scene.Advance(1.5);
    const std::string button = "Day" + std::to_string(day) + "Button";
    scene.Tap(button);
    EXPECT_EQ(GameData::GetCoins(), coins[day]) << button;
  }
}

TEST(MenuScene, LevelButtonsPassTheirNumbers) {
  MenuSceneHarness scene = NoRewardDue();
  scene.Advance(3);
  scene.Press("StartButton");
  scene.Settle();
  scene.Press("Map1Button");
  for (int n = 2; n <= 15; ++n) {  // locked levels: the list stays
    scene.Settle();
    scene.Tap("Level" + std::to_string(n) + "Button");
    EXPECT_EQ(scene.menu().currentLevelClick, n);
  }
  scene.Settle();
  // Level 1 is tapped last because it leaves the list for the player selection page.
  scene.Tap("Level1Button");
  EXPECT_EQ(scene.menu().currentLevelClick, 1);
  EXPECT_EQ(scene.menu().currentPage, "PlayerSelectionPage");
}

TEST(MenuScene, MainMenuShowsTheCountdownToTheNextReward) {
  MenuSceneHarness scene([] { MenuSceneHarness::StoreMomentFromNow("DailyReward", 90); });
  scene.Advance(3);
  auto* label = scene.engine().world().Find("DailyRewardTimer")->GetComponent<zx::Text>();
  // The reward is 90 seconds away and 3 seconds pass, leaving about 87, or 01:27. Matching only up
  // to "01:2" accepts 01:20 to 01:29, so a few extra frames do no harm.
  EXPECT_EQ(label->text.rfind("Next daily reward: 01:2", 0), 0u) << label->text;
}

}  // namespace
