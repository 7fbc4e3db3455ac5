// The services' screens as a player sees them in a window, read back from
// screenshots under a virtual X server: the sign-in sheet, the achievements
// and leaderboard panels, and the free-credit panel before and after the
// sign-in reward greyed its button. The game is driven in this process.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/driver/Driver.h"
#include "tests/support/Screenshot.h"
#include "tests/support/WindowShots.h"

namespace {

using zx::testsupport::Rgb;
using zx::testsupport::Screenshot;
using zx::testsupport::ToRgb;

// One canvas unit is one pixel: the canvas centre is pixel (640, 360), y down on screen.
constexpr int kWidth = 1280, kHeight = 720;
const Rgb kCard = ToRgb(0.96f, 0.96f, 0.97f), kSignInGreen = ToRgb(0.1f, 0.55f, 0.3f),
          kUnlockedGreen = ToRgb(0.1f, 0.5f, 0.25f), kSubscribeRed = ToRgb(0.78f, 0.16f, 0.13f),
          kWatchBlue = ToRgb(0.18f, 0.32f, 0.58f), kOfferGreen = ToRgb(0.16f, 0.45f, 0.3f),
          kGreyed = ToRgb(0.3f, 0.31f, 0.35f);

class ServicesScreenshot : public ::testing::Test {
protected:
  void SetUp() override {
    if (!window_.running()) GTEST_SKIP() << window_.problem();
    driver_ = std::make_unique<zx::Driver>([this] {
      std::string error;
      zx::EngineOptions options;
      options.culture = "en-US";
      options.clockStart = zx::DateTime::FromCivil(2026, 12, 23, 21, 30, 0);
      return window_.CreateEngine(std::move(options), error);
    });
    ASSERT_TRUE(driver_->engine());
    Run("launch");
    Run("advance 4.2");
  }

  void Run(const std::string& line) {
    const std::string reply = driver_->Execute(line);
    ASSERT_EQ(reply.find("error"), std::string::npos) << line << ": " << reply;
  }

  Screenshot Shot(const std::string& name) {
    Run("frames 2");
    return window_.Shoot(*driver_->engine(), name);
  }

  zx::testsupport::WindowShots window_{kWidth, kHeight};
  std::unique_ptr<zx::Driver> driver_;
};

TEST_F(ServicesScreenshot, TheSignInSheetThenTheAchievementsAndLeaderboardPanels) {
  Run("call JAllCalls SignInGoogle");
  Run("advance 1.1");
  const Screenshot sheet = Shot("signin");
  ASSERT_GT(sheet.width(), 0);
  // The white card in the middle, and its green SIGN IN button to the right.
  EXPECT_GT(sheet.CountNear(330, 220, 950, 300, kCard, 6), 20000) << sheet.At(640, 260);
  EXPECT_GT(sheet.CountNear(660, 430, 870, 480, kSignInGreen, 10), 6000) << sheet.At(765, 456);

  Run("signin success");
  Run("frames 2");
  Run("call JAllCalls UnlockAchivments 1");
  Run("call JAllCalls UnlockAchivments 2");
  Run("call JAllCalls SubmitScore 4200");
  Run("call JAllCalls ShowAchivements");
  const Screenshot achievements = Shot("achievements");
  // Two unlocked rows in green, the three locked ones without it.
  EXPECT_GT(achievements.CountNear(330, 290, 950, 360, kUnlockedGreen, 40), 600) << achievements.At(640, 311);
  EXPECT_EQ(achievements.CountNear(330, 365, 950, 460, kUnlockedGreen, 40), 0);

  Run("press GameServicesAchievementsCloseButton");
  Run("call JAllCalls ShowLeaderboard");
  const Screenshot leaderboard = Shot("leaderboard");
  // The best score's row in green, on the card.
  EXPECT_GT(leaderboard.CountNear(330, 360, 950, 395, kUnlockedGreen, 40), 400) << leaderboard.At(640, 379);
  EXPECT_GT(leaderboard.CountNear(330, 240, 950, 320, kCard, 6), 20000);
}

TEST_F(ServicesScreenshot, TheFreeCreditPanelGreysItsSignInButtonOncePaid) {
  Run("call JAllCalls ShowFreeCredit");
  const Screenshot panel = Shot("freecredit");
  ASSERT_GT(panel.width(), 0);
  // SUBSCRIBE, WATCH and SIGN IN on the right of their rows, each in its colour over the lower half of its face.
  EXPECT_GT(panel.CountNear(710, 185, 910, 235, kSubscribeRed, 10), 3800) << panel.At(810, 210);
  EXPECT_GT(panel.CountNear(710, 265, 910, 315, kWatchBlue, 10), 3800) << panel.At(810, 290);
  EXPECT_GT(panel.CountNear(710, 345, 910, 395, kOfferGreen, 10), 3800) << panel.At(810, 370);

  Run("press FreeCreditSignInGButton");
  Run("advance 1.1");
  Run("press PlayGamesSignInButton");
  Run("frames 2");
  const Screenshot paid = Shot("freecredit-paid");
  EXPECT_LT(paid.CountNear(710, 345, 910, 395, kOfferGreen, 10), 100) << paid.At(810, 370);
  EXPECT_GT(paid.CountNear(710, 345, 910, 395, kGreyed, 10), 5000);
}

}  // namespace
