// The older menu as it is drawn in a window: its main menu, level page and
// hero page, read back from screenshots taken under a virtual X server. The
// pages are reached with presses, as a player reaches them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LocalTime.h"
#include "platform/core/Prefs.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "profile/GameData.h"
#include "scenes/heroes/HeroCatalog.h"
#include "tests/support/Screenshot.h"
#include "tests/support/WindowShots.h"

namespace {

using zx::testsupport::Rgb;
using zx::testsupport::Screenshot;
using zx::testsupport::ToRgb;

// One canvas unit is one pixel: the canvas centre at pixel (640, 360), y down on screen.
constexpr int kWidth = 1280, kHeight = 720;

const Rgb kPrimary = ToRgb(0.78f, 0.16f, 0.13f), kSecondary = ToRgb(0.18f, 0.32f, 0.58f),
          kGood = ToRgb(0.16f, 0.45f, 0.3f), kGold = ToRgb(1.0f, 0.8f, 0.2f), kTitle = ToRgb(1.0f, 0.56f, 0.12f),
          kTile = ToRgb(0.22f, 0.3f, 0.5f);

struct Box {
  int x0, y0, x1, y1;
};

int Count(const Screenshot& shot, Box box, Rgb colour, int tolerance = 12) {
  return shot.CountNear(box.x0, box.y0, box.x1, box.y1, colour, tolerance);
}

Rgb Colour(int hero) {
  const zx::Color c = HeroCatalog::Get(hero).colour;
  return ToRgb(c.r, c.g, c.b);
}

// Level tile `slot` (0 to 14) of a map's grid.
Box Tile(int slot) {
  const int cx = 220 + 210 * (slot % 5), cy = 250 + 140 * (slot / 5);
  return {cx - 95, cy - 59, cx + 95, cy + 59};
}

class MenuOldScreenshot : public ::testing::Test {
protected:
  void SetUp() override {
    if (!window_.running()) GTEST_SKIP() << window_.problem();
    std::string error;
    zx::EngineOptions options;
    options.clockStart = zx::DateTime::FromCivil(2026, 3, 1, 10, 0, 0);
    options.culture = "en-US";
    engine_ = window_.CreateEngine(std::move(options), error);
    ASSERT_TRUE(engine_) << error;
    engine_->Launch();
    engine_->Frame();
    // A returning player: today's reward claimed, level 2 open, coins to show.
    zx::Prefs::SetString("DailyReward", zx::LocalTime::ToCultureText(zx::LocalTime::Now().AddSeconds(5 * 3600)));
    GameData::SetIsLevelUnlockTo("true", 2);
    GameData::SetCoins(91234);
    engine_->LoadScene("MenuOld");
    engine_->Advance(1.5);  // the main menu's parts scale in
  }

  void Press(const std::string& name) {
    zx::GameObject* object = engine_->world().Find(name, true);
    ASSERT_NE(object, nullptr) << name;
    object->GetComponent<zx::Button>()->Click();
    engine_->Advance(1);  // the panels' tweens and the click gate
  }

  Screenshot Shoot(const std::string& name) { return window_.Shoot(*engine_, name); }

  zx::testsupport::WindowShots window_{kWidth, kHeight};
  std::unique_ptr<zx::Engine> engine_;
};

TEST_F(MenuOldScreenshot, MainMenuShowsTitlePlaySettingsStoreAndCoins) {
  const Screenshot menu = Shoot("main");
  ASSERT_EQ(menu.width(), kWidth);
  // A button's own colour fills the lower half of its face: its top is lit, its lower edge shaded.
  EXPECT_GT(Count(menu, {460, 320, 820, 410}, kPrimary), 15500) << "PLAY";
  EXPECT_GT(Count(menu, {300, 100, 980, 250}, kTitle, 30), 4000) << "the title";
  EXPECT_GT(Count(menu, {205, 488, 475, 552}, kSecondary), 7500) << "SETTINGS";
  EXPECT_GT(Count(menu, {805, 488, 1075, 552}, kGood), 7500) << "STORE";
  EXPECT_GT(Count(menu, {1065, 24, 1205, 60}, kGold, 60), 300) << "the coin balance";
}

TEST_F(MenuOldScreenshot, LevelPageShowsMapOnesGridWithItsLocks) {
  Press("PlayButton");
  Press("Map1Button");
  const Screenshot levels = Shoot("levels");
  ASSERT_EQ(levels.width(), kWidth);
  for (int slot = 0; slot < 15; ++slot) {
    const bool open = slot < 2;  // levels 1 and 2
    EXPECT_EQ(Count(levels, Tile(slot), kTile) > 4000, open) << "level " << slot + 1;
    // A locked tile's padlock and video count are gold.
    EXPECT_EQ(Count(levels, Tile(slot), kGold, 30) > 150, !open) << "level " << slot + 1;
  }
  EXPECT_GT(Count(levels, {35, 650, 205, 706}, kSecondary), 3700) << "BACK in the bottom bar";
}

TEST_F(MenuOldScreenshot, HeroPageShowsTheHeroItsStatsPriceAndWaysToGetIt) {
  Press("PlayButton");
  Press("Map1Button");
  Press("Level1Button");
  const Screenshot first = Shoot("hero1");
  Press("NextHeroButton");
  const Screenshot second = Shoot("hero2");
  ASSERT_EQ(second.width(), kWidth);
  const Box card{160, 130, 540, 570};
  const Rgb heroOne = Colour(1), heroTwo = Colour(2);
  EXPECT_GT(Count(first, card, heroOne), 4000);
  EXPECT_GT(Count(second, card, heroTwo), 4000);
  EXPECT_LT(Count(second, card, heroOne), 200);
  // Hero 1 is owned: FIGHT! and no buy button; hero 2 is for sale at 80,000 or 5 videos.
  const Box buttons{655, 458, 1125, 542};
  // A button's own colour fills the lower half of its face: its top is lit, its lower edge shaded.
  EXPECT_GT(Count(first, buttons, kPrimary), 10500);
  EXPECT_LT(Count(first, buttons, kGood), 200);
  EXPECT_GT(Count(second, {660, 462, 870, 538}, kGood), 7300);
  EXPECT_GT(Count(second, {910, 462, 1120, 538}, kSecondary), 7400);
  EXPECT_GT(Count(second, {800, 385, 1020, 425}, kGold, 40), 500) << "the price";
  // The strength bar is filled to the hero's strength: 0.6, then 0.7.
  const Box strength{820, 225, 1100, 246};
  const double area = (strength.x1 - strength.x0) * (strength.y1 - strength.y0);
  EXPECT_NEAR(Count(first, strength, kGold) / area, 0.6, 0.03);
  EXPECT_NEAR(Count(second, strength, kGold) / area, 0.7, 0.03);
}

}  // namespace
