/*
 * Runs the video network's placements on top of SandboxAds, which holds their states per engine.
 * Initialize starts a load for each known placement; the load's answer makes it Loaded or Failed,
 * Show uses it up, and the end of the ad starts the next load. A placement whose load failed is
 * tried again when IsReady is asked about it.
 */
#include "platform/sdk/VideoNetSdk.h"

#include "platform/core/Records.h"
#include "platform/sdk/SandboxAds.h"

namespace zx {
namespace {
constexpr const char* kNet = SandboxAds::kVideoNet;

bool IsKnownPlacement(const std::string& placement) {
  for (const char* p : VideoNetSdk::kPlacements)
    if (placement == p) return true;
  return false;
}
}  // namespace

void VideoNetSdk::Initialize(const std::string& gameId, bool testMode) {
  SandboxAds* ads = SandboxAds::Current();
  if (!ads || ads->IsInitialized(kNet)) return;
  ads->MarkInitialized(kNet);
  Records::Add("ad", std::string(kNet) + " init " + gameId + (testMode ? " test" : ""));
  for (const char* p : kPlacements) LoadPlacement(p);
}

bool VideoNetSdk::IsInitialized() {
  SandboxAds* ads = SandboxAds::Current();
  return ads && ads->IsInitialized(kNet);
}

bool VideoNetSdk::IsReady() { return IsReady(kDefaultPlacement); }

bool VideoNetSdk::IsReady(const std::string& placement) {
  SandboxAds* ads = SandboxAds::Current();
  if (!ads || !ads->IsInitialized(kNet) || !IsKnownPlacement(placement)) return false;
  // The state is copied before a reload starts, so the answer describes the moment of the call. A
  // failed placement gives false and becomes Loading, which keeps further polls from starting more
  // loads.
  const AdLoadState state = ads->placements(kNet)[placement];
  if (state == AdLoadState::Failed || state == AdLoadState::None) LoadPlacement(placement);
  return state == AdLoadState::Loaded;
}

void VideoNetSdk::LoadPlacement(const std::string& placement) {
  SandboxAds* ads = SandboxAds::Current();
  if (!ads) return;
  ads->placements(kNet)[placement] = AdLoadState::Loading;
  ads->Load(kNet, placement, [placement](bool filled) {
    if (SandboxAds* now = SandboxAds::Current())
      now->placements(kNet)[placement] = filled ? AdLoadState::Loaded : AdLoadState::Failed;
  });
}

void VideoNetSdk::Show(const std::string& placement) { Show(placement, nullptr); }

void VideoNetSdk::Show(const std::string& placement, std::function<void(AdShowResult)> onResult) {
  SandboxAds* ads = SandboxAds::Current();
  if (!ads) return;
  auto& placements = ads->placements(kNet);
  if (!ads->IsInitialized(kNet) || !IsKnownPlacement(placement) || placements[placement] != AdLoadState::Loaded) {
    Records::Add("ad", std::string(kNet) + " failed " + placement);
    ads->After(0, [onResult] {
      if (onResult) onResult(AdShowResult::Failed);
    });
    return;
  }
  // Used up before the ad starts, so another Show of this placement fails until a new load has
  // filled.
  placements[placement] = AdLoadState::None;
  const bool rewarded = placement == kDefaultPlacement;
  ads->Present(kNet, placement, rewarded, [placement, onResult](AdShowResult result) {
    // Reloading comes first, so that a result handler asking IsReady finds the placement Loading
    // and does not start a second load.
    LoadPlacement(placement);
    DeliverResult(result, onResult);
  });
}

// With the sandbox's habits a finished result comes twice, or a moment
// after the ad has gone.
void VideoNetSdk::DeliverResult(AdShowResult result, const std::function<void(AdShowResult)>& onResult) {
  SandboxAds* ads = SandboxAds::Current();
  if (!ads || !onResult) return;
  const SandboxAdHabits& habits = ads->Habits(kNet);
  // Only a finished result is doubled; a skipped or failed one comes once even with repeatReward.
  const int times = result == AdShowResult::Finished && habits.repeatReward ? 2 : 1;
  // The handler is captured by value because a late delivery runs after this call has returned,
  // when the reference passed in may be gone.
  auto deliver = [onResult, result, times] {
    for (int i = 0; i < times; ++i) onResult(result);
  };
  if (habits.lateResult) ads->After(SandboxAds::kLateResultSeconds, deliver);
  else deliver();
}

}  // namespace zx
