#pragma once
#include <string>

#include "platform/render/CanvasRect.h"
#include "platform/sdk/SandboxAds.h"

namespace zx {

// Where the sandbox ad networks draw on the 1280 x 720 canvas, and what the
// full-screen ad's texts say; kept apart from SDL so it can be tested.
class SandboxAdLayout {
public:
  // The whole canvas: a full-screen ad covers the game.
  static CanvasRect FullScreen();
  // The close/skip button in the top right corner of a full-screen ad.
  static CanvasRect CloseButton();
  // The "advertiser" picture in the middle.
  static CanvasRect Creative();
  // The standard banner at the bottom edge, centred.
  static CanvasRect Banner();

  // "Ad closes in 4" / "Reward in 4" while it plays.
  static std::string Countdown(const FullScreenAd& ad, double now);
  // "Skip" while the ad plays, "Close" once it has played.
  static std::string CloseLabel(const FullScreenAd& ad, double now);
  // "Sandbox ad · videonet · rewardedVideo".
  static std::string Caption(const FullScreenAd& ad);
};

}  // namespace zx
