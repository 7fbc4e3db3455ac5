// Level 1 in a window: the hero, the enemies of the first wave with their
// health bars and the hero's health bar, read back from a screenshot taken
// under a virtual X server.
#include <gtest/gtest.h>

#include <fstream>

#include "scenes/levels/LevelCamera.h"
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
// Below the top bar of the screen: the street, where the units stand.
constexpr int kStreetTop = 100;
// Below the hero's portrait too.
constexpr int kFiguresTop = 300;

TEST(InGameScreenshot, ShowsTheHeroTheEnemiesTheirBarsAndTheHeroBar) {
  testsupport::XvfbServer xvfb(kWidth, kHeight);
  if (!xvfb.installed()) GTEST_SKIP() << xvfb.problem();
  ASSERT_TRUE(xvfb.running()) << xvfb.problem();
  testsupport::TempDir dir;
  const std::string prefs = dir.File("prefs.db"), shot = dir.File("level.png"), script = dir.File("play.txt");
  // A returning player who picked Kai (hero 1) and level 1.
  const auto setup = testsupport::ChildProcess::Run(ZX_EXECUTABLE, {"drive", "--prefs", prefs, "--culture", "en-US"},
                                       "setpref int FirstTime 1\n"
                                       "setpref int Level 1\n"
                                       "setpref int CurrentPlayerNo 1\n"
                                       "setpref int HelpShowed 1\n");
  ASSERT_EQ(setup.status, 0) << setup.err;

  // Three seconds of fixed 1/60 s frames, then the shot: the same poses however
  // slowly the build draws (real-time frames in a sanitizer build are long
  // enough to change where the fight stands after three seconds).
  std::ofstream(script) << "advance 3\n";

  const auto play = testsupport::PlayInWindow(xvfb, {"--prefs", prefs, "--culture", "en-US", "--seed", "1", "--scene",
                                                     "InGame", "--script", script, "--screenshot", shot, "--after", "0"});
  ASSERT_EQ(play.status, 0) << play.out << play.err;

  const auto picture = testsupport::Screenshot::Load(shot);
  ASSERT_EQ(picture.width(), kWidth);
  // The level's colours as its day theme grades them.
  const auto graded = [](float r, float g, float b) {
    const zx::Color c = LevelCamera::kDayGrade.Apply({r, g, b, 1});
    return ToRgb(c.r, c.g, c.b);
  };
  const Rgb kaiBlue = graded(0.25f, 0.55f, 0.95f), brawlerYellow = graded(0.95f, 0.8f, 0.25f);
  const Rgb barRed = graded(0.85f, 0.15f, 0.15f), floorBrown = graded(0.30f, 0.27f, 0.23f);
  // The road fills the lower part of the window, down to the near pavement.
  EXPECT_GT(picture.CountNear(0, 450, kWidth, 625, floorBrown, 12), 150000) << picture.At(400, 450);
  // Kai's figure in its blue top, and at least one runner's in yellow, on the street below the HUD.
  EXPECT_GT(picture.CountNear(0, kFiguresTop, kWidth, kHeight, kaiBlue, 20), 250);
  EXPECT_GT(picture.CountNear(0, kFiguresTop, kWidth, kHeight, brawlerYellow, 20), 400);
  // An enemy's health bar over its head, on the street, a 60 x 7 pixel strip.
  EXPECT_GT(picture.CountNear(0, kStreetTop, kWidth, kHeight, barRed, 20), 200);
  // The hero's health bar at the top left, mostly full a few seconds in: the interface, not graded.
  EXPECT_GT(picture.CountNear(40, 26, 400, 54, ToRgb(0.85f, 0.15f, 0.15f), 20), 5000) << picture.At(100, 40);
}

}  // namespace
}  // namespace zx::apptest
