// The sandbox networks' ads in a window, read back from screenshots under a
// virtual X server: a rewarded video covering the game with its countdown
// and skip button, and the banner along the bottom edge.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/PlayInWindow.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempDir.h"
#include "tests/support/XvfbServer.h"

namespace zx::apptest {
namespace {

using testsupport::Rgb;
using testsupport::Screenshot;

// Plays with the networks filling after running `commands` in the window, and
// reads back the screenshot taken a moment later.
Screenshot PlayAndShoot(const testsupport::XvfbServer& xvfb, const std::string& name, const std::string& commands) {
  EXPECT_TRUE(xvfb.running()) << xvfb.problem();
  testsupport::TempDir dir;
  const std::string script = dir.File("ads.txt"), shot = dir.File("ad.png"), prefs = dir.File("prefs.db");
  std::ofstream(script) << "sdk videonet fill on\nsdk bannernet fill on\nframes 1\nnet wait\nadvance 1.5\n" << commands;
  const auto play = testsupport::PlayInWindow(
      xvfb, {"--prefs", prefs, "--culture", "en-US", "--script", script, "--screenshot", shot, "--after", "1"});
  EXPECT_EQ(play.status, 0) << play.out << play.err;
  // A copy to look at after the run.
  std::filesystem::copy_file(shot, std::string(ZX_BINARY_DIR) + "/sandbox-ad-" + name + ".png",
                             std::filesystem::copy_options::overwrite_existing);
  return Screenshot::Load(shot);
}

TEST(SandboxAdScreenshot, ARewardedVideoCoversTheGameWithItsCountdownAndSkipButton) {
  testsupport::XvfbServer xvfb(1280, 720);
  if (!xvfb.installed()) GTEST_SKIP() << xvfb.problem();
  const Screenshot picture =
      PlayAndShoot(xvfb, "rewarded", "sdk videonet show-seconds 30\ncall JAllCalls GiveRewards\nadvance 0.1\nsdk state\n");
  ASSERT_GT(picture.width(), 0);
  const Rgb curtain{5, 5, 10}, creative{140, 77, 26}, button{230, 230, 235}, white{242, 242, 247};
  // The dark curtain over the whole game, here its bottom left corner.
  EXPECT_GT(picture.CountNear(0, 560, 200, 720, curtain, 12), 30000) << picture.At(100, 640);
  // The rewarded creative in the middle, with its text.
  EXPECT_GT(picture.CountNear(290, 150, 360, 250, creative, 12), 6500) << picture.At(320, 200);
  EXPECT_GT(picture.CountNear(300, 280, 980, 320, white, 30), 500) << "its headline";
  // The skip button in the top right corner.
  EXPECT_GT(picture.CountNear(1080, 18, 1260, 82, button, 12), 6000) << picture.At(1100, 30);
  // The countdown under the creative ("Reward in 29").
  EXPECT_GT(picture.CountNear(440, 620, 840, 660, white, 30), 300) << "the countdown";
}

TEST(SandboxAdScreenshot, TheBannerSitsAlongTheBottomEdge) {
  testsupport::XvfbServer xvfb(1280, 720);
  if (!xvfb.installed()) GTEST_SKIP() << xvfb.problem();
  const Screenshot picture = PlayAndShoot(xvfb, "banner", "call JAllCalls ShowBanner\nadvance 1.2\nsdk state\n");
  ASSERT_GT(picture.width(), 0);
  const Rgb edge{77, 140, 77}, fill{242, 242, 230};
  EXPECT_GT(picture.CountNear(330, 628, 950, 716, fill, 12), 40000) << picture.At(400, 640);
  EXPECT_GT(picture.CountNear(318, 618, 962, 624, edge, 12), 2000) << picture.At(640, 621);
  // Above it the game goes on uncovered.
  EXPECT_EQ(picture.CountNear(330, 300, 950, 400, fill, 12), 0);
}

}  // namespace
}  // namespace zx::apptest
