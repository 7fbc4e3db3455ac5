// The hero page and both maps' level pages as they are drawn in a window,
// read back from screenshots taken under a virtual X server. The menu is
// played in this process: the pages are reached with presses, as a player
// reaches them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "menus/Menu.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "profile/GameData.h"
#include "tests/menus/MenuSceneHarness.h"
#include "tests/support/Screenshot.h"
#include "tests/support/WindowShots.h"

namespace {

using zx::testsupport::Rgb;
using zx::testsupport::Screenshot;
using zx::testsupport::ToRgb;

// The window is as large as the canvas: one canvas unit is one pixel, with
// the canvas centre at pixel (640, 360) and y growing downwards on screen.
constexpr int kWidth = 1280, kHeight = 720;
constexpr int kTileW = 190, kTileH = 118;

const Rgb kTileBlue = ToRgb(0.22f, 0.3f, 0.5f), kGold = ToRgb(1.0f, 0.8f, 0.2f), kGood = ToRgb(0.16f, 0.45f, 0.3f),
          kSecondary = ToRgb(0.18f, 0.32f, 0.58f), kPlayRed = ToRgb(0.78f, 0.16f, 0.13f),
          kSkin = ToRgb(0.93f, 0.74f, 0.58f), kKaiBlue = ToRgb(0.25f, 0.55f, 0.95f),
          kRenaPink = ToRgb(0.95f, 0.35f, 0.55f), kKaiSkin = ToRgb(0.96f, 0.8f, 0.66f);

struct Box {
  int x0, y0, x1, y1;
};

// Level tile n of the list, in pixels.
Box Tile(int n) {
  const int column = (n - 1) % 5, row = (n - 1) / 5;
  const int cx = 640 - 420 + 210 * column, cy = 360 - (110 - 140 * row);
  return {cx - kTileW / 2, cy - kTileH / 2, cx + kTileW / 2, cy + kTileH / 2};
}
// The strip at the bottom of a tile that shows the best score.
Box ScoreStrip(int n) {
  const Box t = Tile(n);
  return {t.x0 + 8, t.y1 - 52, t.x1 - 8, t.y1};
}
// On the hero page: the portrait card, the power bar, the buy and video buttons, the play button.
constexpr Box kCard{180, 160, 520, 560};
constexpr Box kPowerBar{840, 274, 1100, 296};
constexpr Box kBuyButton{650, 435, 880, 525};
constexpr Box kVideoButton{900, 435, 1130, 525};
constexpr Box kPlayButton{490, 593, 790, 677};
// The video offer's WATCH button.
constexpr Box kOfferWatchButton{400, 435, 620, 505};

int Count(const Screenshot& shot, Box box, Rgb colour, int tolerance = 12) {
  return shot.CountNear(box.x0, box.y0, box.x1, box.y1, colour, tolerance);
}

class MenuEconomyScreenshot : public ::testing::Test {
protected:
  void SetUp() override {
    if (!window_.running()) GTEST_SKIP() << window_.problem();
    std::string error;
    zx::EngineOptions options;
    options.clockStart = MenuSceneHarness::StartMoment();
    options.culture = "en-US";
    engine_ = window_.CreateEngine(std::move(options), error);
    ASSERT_TRUE(engine_) << error;
    engine_->Launch();
    engine_->Frame();
    // A returning player: no reward due, a few levels finished on each map.
    MenuSceneHarness::StoreMomentFromNow("DailyReward", 5 * 3600);
    for (int level : {2, 3, 4, 19}) GameData::SetIsLevelUnlockTo("true", level);
    GameData::SetBestScore(1, 850);
    GameData::SetBestScore(19, 1200);
    GameData::SetCoins(1234);
    engine_->LoadScene("Menu");
    engine_->Advance(3);  // the camera intro, then the main menu page
  }

  void Press(const std::string& name) {
    zx::GameObject* object = engine_->world().Find(name, true);
    ASSERT_NE(object, nullptr) << name;
    object->GetComponent<zx::Button>()->Click();
    engine_->Advance(1.2);  // the page tweens and the click gate
  }

  Screenshot Shoot(const std::string& name) { return window_.Shoot(*engine_, name); }

  zx::testsupport::WindowShots window_{kWidth, kHeight};
  std::unique_ptr<zx::Engine> engine_;
};

TEST_F(MenuEconomyScreenshot, LevelPagesOfBothMapsShowTheirOwnLocksAndScores) {
  Press("StartButton");
  Press("Map1Button");
  const Screenshot map1 = Shoot("map1");
  Press("LevelBackButton");
  Press("Map2Button");
  const Screenshot map2 = Shoot("map2");
  ASSERT_EQ(map1.width(), kWidth);
  ASSERT_EQ(map2.width(), kWidth);

  // An open tile shows its blue face around the score strip; a locked one is shaded over.
  auto open = [](const Screenshot& shot, int n) { return Count(shot, Tile(n), kTileBlue) > 4000; };
  for (int n = 1; n <= 15; ++n) {
    EXPECT_EQ(open(map1, n), n <= 4) << "map 1, button " << n;
    EXPECT_EQ(open(map2, n), n == 1 || n == 4) << "map 2, button " << n << " (level " << n + 15 << ")";
  }
  // The padlock's gold body on a locked tile.
  EXPECT_GT(Count(map1, Tile(5), kGold), 150);
  EXPECT_GT(Count(map2, Tile(2), kGold), 150);
  // Best scores: 850 on map 1's first button, 1200 on map 2's fourth, dashes on map 2's first.
  const int dashes = Count(map2, ScoreStrip(1), kGold, 40);
  EXPECT_GT(dashes, 20);
  EXPECT_GT(Count(map2, ScoreStrip(4), kGold, 40), 2 * dashes);
  EXPECT_GT(Count(map1, ScoreStrip(1), kGold, 40), 2 * dashes);
}

TEST_F(MenuEconomyScreenshot, HeroPageShowsPortraitStatsAndTheWaysToGetAHero) {
  Press("StartButton");
  Press("Map1Button");
  Press("Level1Button");
  const Screenshot kai = Shoot("hero1");
  Press("NextPlayerButton");
  const Screenshot rena = Shoot("hero2");
  ASSERT_EQ(kai.width(), kWidth);

  // The portrait: the hero's figure in its colour, with a face and bare forearms.
  EXPECT_GT(Count(kai, kCard, kKaiBlue), 1500);
  EXPECT_GT(Count(kai, kCard, kKaiSkin), 300);
  EXPECT_GT(Count(rena, kCard, kRenaPink), 800);
  EXPECT_LT(Count(rena, kCard, kKaiBlue), 100);
  // The power bar is filled to the hero's power: 0.6 for Kai, 0.65 for Rena.
  const double barArea = (kPowerBar.x1 - kPowerBar.x0) * (kPowerBar.y1 - kPowerBar.y0);
  EXPECT_NEAR(Count(kai, kPowerBar, kGold) / barArea, 0.6, 0.03);
  EXPECT_NEAR(Count(rena, kPowerBar, kGold) / barArea, 0.65, 0.03);
  // A button's own colour fills the lower half of its face: its top is lit, its lower edge shaded.
  // Kai is owned: the unlocked mark and PLAY, no video offer.
  EXPECT_GT(Count(kai, Box{740, 445, 1040, 515}, kGood), 12000);
  EXPECT_LT(Count(kai, kVideoButton, kSecondary), 200);
  EXPECT_GT(Count(kai, kPlayButton, kPlayRed), 10000);
  // Rena is for sale: the buy button with her price and the video button, no PLAY.
  EXPECT_GT(Count(rena, kBuyButton, kGood), 7500);
  EXPECT_GT(Count(rena, kBuyButton, kGold, 40), 200);
  EXPECT_GT(Count(rena, kVideoButton, kSecondary), 7500);
  EXPECT_LT(Count(rena, kPlayButton, kPlayRed), 200);

  // Too few coins: buying offers her for videos instead, over the page.
  Press("BuyPlayerButton");
  const Screenshot offer = Shoot("offer");
  EXPECT_GT(Count(offer, kOfferWatchButton, kPlayRed), 5500);
  EXPECT_LT(Count(offer, kVideoButton, kSecondary), 200) << "the page is dimmed under the offer";
}

}  // namespace
