/*
 * Marks the banner network as initialised in the running engine's SandboxAds and records it once;
 * a repeated call, even with another id, changes nothing.
 */
#include "platform/sdk/BannerNetSdk.h"

#include "platform/core/Records.h"
#include "platform/sdk/SandboxAds.h"

namespace zx {

void BannerNetSdk::Initialize(const std::string& appId) {
  SandboxAds* ads = SandboxAds::Current();
  if (!ads || ads->IsInitialized(SandboxAds::kBannerNet)) return;
  ads->MarkInitialized(SandboxAds::kBannerNet);
  Records::Add("ad", std::string(SandboxAds::kBannerNet) + " init " + appId);
}

bool BannerNetSdk::IsInitialized() {
  SandboxAds* ads = SandboxAds::Current();
  return ads && ads->IsInitialized(SandboxAds::kBannerNet);
}

}  // namespace zx
