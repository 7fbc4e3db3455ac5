// The level flow's pages in a window: level complete (score, best score,
// coins and the buttons on), the bonus page (both amounts) and the revive
// offer, each reached by a driver script and read back from a screenshot
// taken under a virtual X server.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "scenes/Palette.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/PlayInWindow.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempDir.h"
#include "tests/support/XvfbServer.h"

namespace zx::apptest {
namespace {

using testsupport::Rgb;
using testsupport::ToRgb;

constexpr int kWidth = 1280, kHeight = 720;

Rgb Of(Color c) { return ToRgb(c.r, c.g, c.b); }

class LevelPagesScreenshot : public ::testing::Test {
protected:
  void SetUp() override {
    if (!xvfb_.running()) GTEST_SKIP() << xvfb_.problem();
    // A returning player on level 3 with Rena (hero 2).
    const auto setup = testsupport::ChildProcess::Run(ZX_EXECUTABLE, {"drive", "--prefs", prefs_, "--culture", "en-US"},
                                                      "setpref int FirstTime 1\n"
                                                      "setpref int HelpShowed 1\n"
                                                      "setpref int Level 3\n"
                                                      "setpref int CurrentPlayerNo 2\n");
    ASSERT_EQ(setup.status, 0) << setup.err;
  }

  // Plays the level scene after the script's driver commands, then takes the picture.
  testsupport::Screenshot Shoot(const std::string& name, const std::string& script) {
    const std::string scriptFile = dir_.File(name + ".txt"), shot = dir_.File(name + ".png");
    std::ofstream(scriptFile) << script;
    const auto play = testsupport::PlayInWindow(xvfb_, {"--prefs", prefs_, "--culture", "en-US", "--seed", "1", "--scene",
                                                        "InGame", "--script", scriptFile, "--screenshot", shot, "--after",
                                                        "0.3"});
    EXPECT_EQ(play.status, 0) << play.out << play.err;
    return testsupport::Screenshot::Load(shot);
  }

  testsupport::XvfbServer xvfb_{kWidth, kHeight};
  testsupport::TempDir dir_;
  std::string prefs_ = dir_.File("prefs.db");
};

TEST_F(LevelPagesScreenshot, LevelCompleteShowsTheTableAndItsButtons) {
  const auto picture = Shoot("complete", "advance 1\ncall GameManager OnLevelCompleted\nadvance 3.3\n");
  ASSERT_EQ(picture.width(), kWidth);
  // The page covers the street: its backdrop fills the screen.
  EXPECT_GT(picture.CountNear(0, 0, kWidth, kHeight, Of(palette::kBackdrop), 6), 400000);
  // Title across the top, three gold values (": 900", ": 900", ": 750") in the table.
  EXPECT_GT(picture.CountNear(300, 30, 980, 110, Of(palette::kTitle), 20), 5000);
  EXPECT_GT(picture.CountNear(480, 190, 700, 390, Of(palette::kGold), 20), 1800);
  // The gift, and the bottom bar's menu, free-coins and next buttons, all in place after 3 s.
  EXPECT_GT(picture.CountNear(880, 200, 1060, 380, Of(palette::kPrimary), 20), 5000);
  // A button's own colour fills the lower half of its face: its top is lit, its lower edge shaded.
  EXPECT_GT(picture.CountNear(140, 540, 380, 640, Of(palette::kQuiet), 8), 6000);
  EXPECT_GT(picture.CountNear(480, 540, 800, 640, Of(palette::kGood), 8), 8300);
  EXPECT_GT(picture.CountNear(900, 540, 1140, 640, Of(palette::kPrimary), 8), 6200);
}

TEST_F(LevelPagesScreenshot, TheBonusPageShowsBothAmounts) {
  const auto picture =
      Shoot("bonus", "advance 1\ncall GameManager OnLevelCompleted\nadvance 3.3\npress NextButton\nadvance 1.2\n");
  ASSERT_EQ(picture.width(), kWidth);
  EXPECT_GT(picture.CountNear(260, 100, 1020, 620, Of(palette::kPanel), 6), 150000);
  // A button's own colour fills the lower half of its face: its top is lit, its lower edge shaded.
  EXPECT_GT(picture.CountNear(300, 290, 620, 430, Of(palette::kSecondary), 8), 14500);
  EXPECT_GT(picture.CountNear(660, 290, 980, 430, Of(palette::kPrimary), 8), 14000);
  // "750" and "1500" in gold on the two buttons.
  EXPECT_GT(picture.CountNear(300, 310, 620, 370, Of(palette::kGold), 20), 600);
  EXPECT_GT(picture.CountNear(660, 310, 980, 370, Of(palette::kGold), 20), 800);
  EXPECT_GT(picture.CountNear(490, 490, 790, 590, Of(palette::kQuiet), 8), 7300);
}

TEST_F(LevelPagesScreenshot, TheReviveOfferCountsDownToItsDeclineButton) {
  const auto counting = Shoot("offer", "advance 1\ncall #Player:HealthSystem SubstractHealth 100\nadvance 3\n");
  ASSERT_EQ(counting.width(), kWidth);
  EXPECT_GT(counting.CountNear(290, 110, 990, 610, Of(palette::kPanel), 6), 150000);
  // A button's own colour fills the lower half of its face: its top is lit, its lower edge shaded.
  EXPECT_GT(counting.CountNear(460, 300, 820, 400, Of(palette::kGood), 8), 9900);
  EXPECT_GT(counting.CountNear(500, 440, 780, 480, Of(palette::kMuted), 40), 300) << "the countdown";
  EXPECT_LT(counting.CountNear(500, 490, 780, 570, Of(palette::kQuiet), 8), 100) << "no decline button yet";
  const auto offered = Shoot("decline", "advance 1\ncall #Player:HealthSystem SubstractHealth 100\nadvance 4.5\n");
  EXPECT_GT(offered.CountNear(500, 490, 780, 570, Of(palette::kQuiet), 8), 6700);
}

}  // namespace
}  // namespace zx::apptest
