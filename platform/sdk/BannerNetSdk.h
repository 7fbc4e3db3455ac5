#pragma once
#include <string>

namespace zx {

// The banner network's SDK entry (sandbox): initialised once with the
// application id. Its ad objects are BannerNetInterstitial,
// BannerNetRewardedVideo and BannerNetBanner.
class BannerNetSdk {
public:
  BannerNetSdk() = delete;
  static void Initialize(const std::string& appId);
  static bool IsInitialized();
};

}  // namespace zx
