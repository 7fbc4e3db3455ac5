// What a full-screen sandbox ad says while it plays, and where its button is.
#include "platform/render/SandboxAdLayout.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

// The ad runs from 10 to 15. The seconds left are rounded up: at 10.2 there are 4.8 left and it
// says 5, at 14.5 half a second still says 1. At exactly 15 the ad counts as over and the button
// turns to "Close".
TEST(SandboxAdLayout, TheCountdownAndTheButtonFollowTheAdsTime) {
  FullScreenAd ad;
  ad.startedAt = 10;
  ad.seconds = 5;
  struct Case {
    bool rewarded;
    double now;
    const char* countdown;
    const char* button;
  };
  const Case cases[] = {
      {false, 10, "Ad closes in 5", "Skip"},   {false, 10.2, "Ad closes in 5", "Skip"},
      {false, 14.5, "Ad closes in 1", "Skip"}, {false, 15, "Ad finished", "Close"},
      {true, 11, "Reward in 4", "Skip"},       {true, 16, "Reward earned", "Close"},
  };
  for (const Case& c : cases) {
    ad.rewarded = c.rewarded;
    EXPECT_EQ(SandboxAdLayout::Countdown(ad, c.now), c.countdown) << c.now;
    EXPECT_EQ(SandboxAdLayout::CloseLabel(ad, c.now), c.button) << c.now;
  }
}

TEST(SandboxAdLayout, TheButtonSitsInTheTopRightCornerInsideTheScreenAndTheBannerOnTheBottomEdge) {
  const CanvasRect screen = SandboxAdLayout::FullScreen();
  const CanvasRect button = SandboxAdLayout::CloseButton();
  // Canvas rectangles are placed by their centre, with (0, 0) in the middle of the screen and y
  // growing upwards, so positive centres mean the top right quarter.
  EXPECT_GT(button.centreX, 0);
  EXPECT_GT(button.centreY, 0);
  EXPECT_LE(button.centreX + button.width / 2, screen.width / 2);
  EXPECT_LE(button.centreY + button.height / 2, screen.height / 2);
  EXPECT_FALSE(button.Contains(0, 0)) << "a tap on the creative is no skip";
  const CanvasRect banner = SandboxAdLayout::Banner();
  // The bottom edge of the screen is at minus half its height.
  EXPECT_FLOAT_EQ(banner.centreY - banner.height / 2, -screen.height / 2);
  EXPECT_FLOAT_EQ(banner.centreX, 0);
}

}  // namespace
}  // namespace zx
