// Level and map buttons in the menu scene: what each shows for the chosen
// map, and what a press does.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "menus/LevelButton.h"
#include "menus/Menu.h"
#include "menus/ModeButton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Records.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "profile/GameData.h"
#include "tests/menus/MenuSceneHarness.h"

namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();

// Stores the next daily reward five hours ahead, so the reward panel does not open over the menu.
// `stored` runs after that and can therefore replace the reward moment too.
MenuSceneHarness NoRewardDue(const std::function<void()>& stored = {}) {
  return MenuSceneHarness([stored] {
    MenuSceneHarness::StoreMomentFromNow("DailyReward", 5 * 3600);
    if (stored) stored();
  });
}

// `n` is the button's number on the page, 1 to 15, not the global level number. The result is
// dereferenced unchecked, so the button must exist in the scene.
LevelButton& Button(MenuSceneHarness& scene, int n) {
  return *scene.engine().world().Find("Level" + std::to_string(n) + "Button", true)->GetComponent<LevelButton>();
}

// Locked and Open each look at both objects, so a tile that shows both or neither is neither
// locked nor open.
bool Locked(const LevelButton& button) { return button.lockObj->activeSelf() && !button.unlockObj->activeSelf(); }
bool Open(const LevelButton& button) { return button.unlockObj->activeSelf() && !button.lockObj->activeSelf(); }

TEST(LevelButton, ShowsTheLevelOfTheChosenMap) {
  struct Case {
    const char* what;
    int map;
    int button;
    std::function<void()> stored;
    const char* score;
    bool open;
    const char* videos;
  };
  // Map 2 starts at level 16, so its button 4 stands for level 19. The videos label is what is
  // still to watch: with 3 stored, button 7 shows 4X, and 9 stored for level 3 gives 0X, not a
  // negative number. That 0X alone does not open the level. Scores that are negative or of the
  // wrong kind show as dashes.
  const std::vector<Case> cases = {
      {"map 2, button 1 is level 16", 2, 1, [] { GameData::SetBestScore(1, 500); }, "----", true, "0X"},
      {"map 1, button 1 with a score", 1, 1, [] { GameData::SetBestScore(1, 500); }, "500", true, "0X"},
      {"map 2, button 4 after level 19 scored 1200", 2, 4,
       [] { GameData::SetBestScore(19, 1200), GameData::SetIsLevelUnlockTo("true", 19); }, "1200", true, "4X"},
      {"map 1, button 4 does not show level 19's score", 1, 4, [] { GameData::SetBestScore(19, 1200); }, "----",
       false, "4X"},
      {"an unfinished level", 1, 2, [] { GameData::SetIsLevelUnlockTo("true", 2); }, "----", true, "2X"},
      {"button 3 with no videos", 1, 3, {}, "----", false, "3X"},
      {"button 12", 2, 12, {}, "----", false, "10X"},
      {"videos stored for the level", 1, 7, [] { GameData::SetAlreadyWatchCountOf("Level7", 3); }, "----", false, "4X"},
      {"more videos stored than it takes", 1, 3, [] { GameData::SetAlreadyWatchCountOf("Level3", 9); }, "----",
       false, "0X"},
      {"a negative score", 1, 1, [] { GameData::SetBestScore(1, -40); }, "----", true, "0X"},
      {"a score of the wrong kind", 1, 1, [] { zx::Prefs::SetString("BestScoreOf1", "900"); }, "----", true, "0X"},
      {"an unlock flag of the wrong kind", 1, 5, [] { zx::Prefs::SetInt("IsLevelUnlock5", 1); }, "----", false,
       "5X"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The map is stored before the menu loads. Capturing `c` by reference works because the case
    // outlives the scene built from it.
    MenuSceneHarness scene = NoRewardDue([&c] {
      GameData::SetMode(c.map);
      if (c.stored) c.stored();
    });
    scene.Advance(0.1);  // the menu's first frame reads the chosen map
    const LevelButton& button = Button(scene, c.button);
    EXPECT_EQ(button.levelText->text, "LEVEL " + std::to_string(c.button));
    EXPECT_EQ(button.bextscoreText->text, c.score);
    EXPECT_EQ(button.watchCountTxt->text, c.videos);
    EXPECT_EQ(Open(button), c.open);
    EXPECT_EQ(Locked(button), !c.open);
  }
}

TEST(LevelButton, ChoosingAMapRefreshesEveryButton) {
  // Level 16 is button 1 on map 2, so the score must appear there and not on map 1.
  MenuSceneHarness scene = NoRewardDue([] { GameData::SetBestScore(16, 300); });
  scene.Advance(3);
  scene.Press("StartButton");
  scene.Settle();
  scene.Press("Map2Button");
  scene.Settle();
  EXPECT_EQ(scene.menu().currentPage, "LevelSelectionPage");
  EXPECT_EQ(Button(scene, 1).bextscoreText->text, "300");
  EXPECT_EQ(scene.menu().levelMapText->text, "MAP 2  -  LEVELS 16 TO 30");
  // With no unlock flags stored, only the first level of the map is open.
  for (int n = 2; n <= 15; ++n) EXPECT_TRUE(Locked(Button(scene, n))) << n;
  scene.Press("LevelBackButton");
  scene.Settle();
  scene.Press("Map1Button");
  scene.Settle();
  // The dashes prove that the text was rewritten: a button left alone would still show map 2's
  // 300.
  EXPECT_EQ(Button(scene, 1).bextscoreText->text, "----");
  EXPECT_EQ(scene.menu().levelMapText->text, "MAP 1  -  LEVELS 1 TO 15");
}

TEST(LevelButton, ALockedMapShowsItsLockAndStillOpensItsLevels) {
  MenuSceneHarness scene = NoRewardDue();
  scene.Advance(3);
  scene.Press("StartButton");
  scene.Settle();
  auto& map2 = *scene.engine().world().Find("Map2Button", true)->GetComponent<ModeButton>();
  auto& map1 = *scene.engine().world().Find("Map1Button", true)->GetComponent<ModeButton>();
  EXPECT_TRUE(map2.lockObj->activeSelf());
  EXPECT_FALSE(map2.unlockObj->activeSelf());
  EXPECT_TRUE(map1.unlockObj->activeSelf());
  scene.Tap("Map2Button");
  scene.Settle();
  // The lock is only shown: the tap still selects map 2 and opens its list.
  EXPECT_EQ(scene.menu().currentModeClick, 2);
  EXPECT_EQ(scene.menu().currentPage, "LevelSelectionPage");
}

TEST(LevelButton, ALockedLevelClicksAndShakesAndTheListStays) {
  // The click sound is counted below, so sound is switched on before the menu loads.
  MenuSceneHarness scene = NoRewardDue([] { zx::Prefs::SetString("Sound", "On"); });
  scene.Advance(3);
  scene.Press("StartButton");
  scene.Settle();
  scene.Press("Map1Button");
  scene.Settle();
  zx::Transform& tile = Button(scene, 5).transform();
  // A copy taken before the tap, because the shake changes localPosition itself.
  const zx::Vec3 rest = tile.localPosition;
  const int clicks = zx::Records::Count("sound", "ButtonClick");
  scene.Tap("Level5Button");
  // A single frame is enough to start the shake; after Settle it would be over and could not be
  // seen.
  scene.engine().Frame();
  EXPECT_GT(zx::Records::Count("sound", "ButtonClick"), clicks);
  EXPECT_NE(tile.localPosition.x, rest.x) << "the tile moves aside";
  scene.Settle();
  EXPECT_EQ(tile.localPosition.x, rest.x) << "and comes back";
  EXPECT_EQ(scene.menu().currentPage, "LevelSelectionPage");
  EXPECT_EQ(scene.PagesDisagreement(), "");
}

TEST(LevelButton, GlobalNumbersOfBothMaps) {
  struct Case {
    int button, map, global;
  };
  // Map 2 adds 15 to the button's number. kMaxInt - 15 still fits and gives kMaxInt, while kMaxInt
  // itself would overflow and gives 0, which is no level. Map 0 adds nothing, like map 1.
  const Case cases[] = {{1, 1, 1}, {15, 1, 15}, {1, 2, 16}, {15, 2, 30}, {kMaxInt, 1, kMaxInt},
                        {kMaxInt, 2, 0}, {kMaxInt - 15, 2, kMaxInt}, {3, 0, 3}};
  for (const Case& c : cases)
    EXPECT_EQ(LevelButton::GlobalLevelNumber(c.button, c.map), c.global) << c.button << " on map " << c.map;
}

TEST(LevelButton, AHugeNumberOnMapTwoOpensNothing) {
  MenuSceneHarness scene = NoRewardDue();
  scene.Advance(3);
  scene.Press("StartButton");
  scene.Settle();
  scene.Press("Map2Button");
  scene.Settle();
  // On map 2, kMaxInt - 14 is the smallest number whose sum with 15 overflows. 0 and 16 lie just
  // outside the fifteen buttons, and the smallest int covers the far negative end.
  for (int id : {kMaxInt, kMaxInt - 14, std::numeric_limits<int>::min(), 0, 16}) {
    scene.menu().LevelButton(id);
    scene.Settle();
    EXPECT_EQ(scene.menu().currentPage, "LevelSelectionPage") << id;
  }
  LevelButton& button = Button(scene, 1);
  // Written straight into the live button, whose global number on map 2 then becomes 0. The
  // refresh must draw that as a locked level without a score.
  button.levelNo = kMaxInt;
  button.CheckDetail();
  EXPECT_TRUE(Locked(button));
  EXPECT_EQ(button.bextscoreText->text, "----");
}

}  // namespace
