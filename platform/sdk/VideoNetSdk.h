#pragma once
#include <functional>
#include <string>

#include "platform/sdk/AdShowResult.h"

namespace zx {

// The video network's SDK (sandbox): full-screen ads by named placement.
// Once initialised it loads every placement by itself and loads a placement
// again after it was shown; asking whether a placement that found no fill
// is ready starts a new load. The default placement is "rewardedVideo".
class VideoNetSdk {
public:
  static constexpr const char* kDefaultPlacement = "rewardedVideo";
  // The placements the game's account has: two interstitials and the rewarded video.
  static constexpr const char* kPlacements[] = {"display", "video", "rewardedVideo"};

  VideoNetSdk() = delete;
  static bool IsSupported() { return true; }
  static void Initialize(const std::string& gameId, bool testMode);
  static bool IsInitialized();
  // Whether the default placement is ready.
  static bool IsReady();
  static bool IsReady(const std::string& placement);
  // Shows a ready placement; one that is not ready, or an uninitialised
  // SDK, ends at once as failed. The result comes in a later frame.
  static void Show(const std::string& placement);
  static void Show(const std::string& placement, std::function<void(AdShowResult)> onResult);

private:
  static void LoadPlacement(const std::string& placement);
  static void DeliverResult(AdShowResult result, const std::function<void(AdShowResult)>& onResult);
};

}  // namespace zx
