// The menu as a returning player sees it in a window: the main menu page with
// the coin balance, read back from a screenshot under a virtual X server.
#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/PlayInWindow.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempDir.h"
#include "tests/support/XvfbServer.h"

namespace zx::apptest {
namespace {

using testsupport::Rgb;

TEST(MenuScreenshot, ShowsTheMainMenuPageWithTheCoinBalance) {
  testsupport::XvfbServer xvfb(1280, 720);
  if (!xvfb.installed()) GTEST_SKIP() << xvfb.problem();
  ASSERT_TRUE(xvfb.running()) << xvfb.problem();
  testsupport::TempDir dir;
  const std::string prefs = dir.File("prefs.db"), shot = dir.File("menu.png");
  // A returning player: signed in before, today's reward already claimed.
  const auto setup = testsupport::ChildProcess::Run(ZX_EXECUTABLE, {"drive", "--prefs", prefs, "--culture", "en-US"},
                                       "setpref int FirstTime 1\n"
                                       "setpref string IsSignInGoogleCreditGet true\n"
                                       "setpref string DailyReward \"12/31/2099 9:00:00 AM\"\n"
                                       "setpref int Coins 1234\n");
  ASSERT_EQ(setup.status, 0) << setup.err;

  const auto play =
      testsupport::PlayInWindow(xvfb, {"--prefs", prefs, "--culture", "en-US", "--screenshot", shot, "--after", "8"});
  ASSERT_EQ(play.status, 0) << play.out << play.err;

  const auto picture = testsupport::Screenshot::Load(shot);
  ASSERT_GT(picture.width(), 0);
  const Rgb startRed{197, 40, 34}, coinYellow{255, 204, 51};
  // The START button of the main menu page, in the middle of the screen.
  EXPECT_GT(picture.CountNear(460, 310, 820, 390, startRed, 40), 10000) << picture.At(640, 350);
  // The coin display at the top right: its icon and the balance's digits.
  EXPECT_GT(picture.CountNear(1060, 20, 1100, 62, coinYellow, 60), 800) << picture.At(1080, 42);
  EXPECT_GT(picture.CountNear(1110, 20, 1220, 62, coinYellow, 80), 300);
}

}  // namespace
}  // namespace zx::apptest
