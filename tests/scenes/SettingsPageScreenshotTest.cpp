// The settings page in a window: the sound and music switches drawn as
// switches, turned over by a press, and the coin of the coin display.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/PlayInWindow.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempDir.h"
#include "tests/support/XvfbServer.h"

namespace zx::apptest {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
// Where the switches are drawn (window pixels) and the colours they are drawn in.
constexpr int kSwitchLeft = 725, kSwitchRight = 855;
constexpr int kSoundTop = 245, kSoundBottom = 305, kMusicTop = 310, kMusicBottom = 370;
const testsupport::Rgb kOnGreen = testsupport::ToRgb(0.2f, 0.74f, 0.42f);
const testsupport::Rgb kOffGrey = testsupport::ToRgb(0.3f, 0.31f, 0.38f);
const testsupport::Rgb kCoinGold = testsupport::ToRgb(1.0f, 0.84f, 0.3f);

class SettingsPageScreenshot : public ::testing::Test {
protected:
  void SetUp() override {
    if (!xvfb_.running()) GTEST_SKIP() << xvfb_.problem();
    const auto setup = testsupport::ChildProcess::Run(ZX_EXECUTABLE, {"drive", "--prefs", prefs_, "--culture", "en-US"},
                                                      "setpref int FirstTime 1\n"
                                                      "setpref string IsSignInGoogleCreditGet true\n");
    ASSERT_EQ(setup.status, 0) << setup.err;
  }

  // The menu with the daily reward taken and the settings page open, after `presses`.
  testsupport::Screenshot Shoot(const std::string& name, const std::string& presses) {
    const std::string scriptFile = dir_.File(name + ".txt"), shot = dir_.File(name + ".png");
    std::ofstream(scriptFile) << "advance 1.5\npress Day1Button\nadvance 3.5\ncall Menu SettingButton\nadvance 1.5\n"
                              << presses;
    const auto play = testsupport::PlayInWindow(xvfb_,
                                                {"--prefs", prefs_, "--culture", "en-US", "--seed", "1", "--scene", "Menu",
                                                 "--script", scriptFile, "--screenshot", shot, "--after", "0.3"},
                                                {{"SDL_AUDIODRIVER", "dummy"}});
    EXPECT_EQ(play.status, 0) << play.out << play.err;
    return testsupport::Screenshot::Load(shot);
  }
  int Green(const testsupport::Screenshot& s, int top, int bottom) const {
    return s.CountNear(kSwitchLeft, top, kSwitchRight, bottom, kOnGreen, 10);
  }
  int Grey(const testsupport::Screenshot& s, int top, int bottom) const {
    return s.CountNear(kSwitchLeft, top, kSwitchRight, bottom, kOffGrey, 10);
  }

  testsupport::XvfbServer xvfb_{kWidth, kHeight};
  testsupport::TempDir dir_;
  std::string prefs_ = dir_.File("prefs.db");
};

TEST_F(SettingsPageScreenshot, BothSwitchesShowOnAndTheCoinIsGold) {
  const auto picture = Shoot("on", "");
  ASSERT_EQ(picture.width(), kWidth);
  EXPECT_GT(Green(picture, kSoundTop, kSoundBottom), 2500);
  EXPECT_GT(Green(picture, kMusicTop, kMusicBottom), 2500);
  EXPECT_LT(Grey(picture, kSoundTop, kMusicBottom), 100);
  // The coin beside the balance: a gold face, round (its corners are not gold).
  EXPECT_GT(picture.CountNear(1060, 22, 1100, 62, kCoinGold, 12), 250);
  EXPECT_EQ(picture.CountNear(1058, 20, 1064, 26, kCoinGold, 12), 0);
}

TEST_F(SettingsPageScreenshot, APressTurnsOnlyThatSwitchOff) {
  const auto picture = Shoot("sound-off", "press SoundButton\nframes 2\n");
  ASSERT_EQ(picture.width(), kWidth);
  EXPECT_GT(Grey(picture, kSoundTop, kSoundBottom), 2500);
  EXPECT_LT(Green(picture, kSoundTop, kSoundBottom), 100);
  EXPECT_GT(Green(picture, kMusicTop, kMusicBottom), 2500);
}

}  // namespace
}  // namespace zx::apptest
