/*
 * Runs the one rewarded video object that the current sandbox keeps, which can be loaded again for
 * any ad unit. Load records the unit and waits for the sandbox's answer, Show spends the loaded ad
 * and presents it, and DeliverEnd turns the result into reward and close events. Callbacks hold
 * the object weakly and do nothing once it is gone.
 */
#include "platform/sdk/BannerNetRewardedVideo.h"

#include "platform/core/Log.h"

namespace zx {
namespace {
constexpr const char* kKind = "rewarded ";
constexpr double kRewardAmount = 1;
constexpr const char* kRewardType = "reward";
}  // namespace

std::shared_ptr<BannerNetRewardedVideo> BannerNetRewardedVideo::Shared() {
  SandboxAds* ads = SandboxAds::Current();
  if (!ads) return nullptr;
  // A reference to the sandbox's own slot, so the object made below is stored there and later
  // calls return the same one.
  auto& shared = ads->sharedRewardedVideo();
  if (!shared) shared = std::make_shared<BannerNetRewardedVideo>();
  return shared;
}

void BannerNetRewardedVideo::Load(const std::string& unitId) {
  SandboxAds* ads = SandboxAds::Current();
  if (!ads) return;
  unitId_ = unitId;
  state_ = AdLoadState::Loading;
  std::weak_ptr<BannerNetRewardedVideo> self = weak_from_this();
  ads->Load(SandboxAds::kBannerNet, kKind + unitId_, [self](bool filled) {
    auto me = self.lock();
    if (!me) return;
    me->state_ = filled ? AdLoadState::Loaded : AdLoadState::Failed;
    if (filled && me->events.loaded) me->events.loaded();
    if (!filled && me->events.failedToLoad) me->events.failedToLoad(SandboxAds::kNoFillMessage);
  });
}


void BannerNetRewardedVideo::Show() {
  SandboxAds* ads = SandboxAds::Current();
  if (!ads || !IsLoaded()) {
    Log::Write("Ad SDK: the rewarded video is not ready yet");
    return;
  }
  // Another Show needs a new filled Load first.
  state_ = AdLoadState::None;
  std::weak_ptr<BannerNetRewardedVideo> self = weak_from_this();
  ads->After(0, [self] {
    if (auto me = self.lock()) {
      if (me->events.opening) me->events.opening();
      if (me->events.started) me->events.started();
    }
  });
  ads->Present(SandboxAds::kBannerNet, kKind + unitId_, true, [self](AdShowResult result) {
    if (auto me = self.lock()) me->DeliverEnd(result);
  });
}

// Watched to the end: the reward, then the close; with the sandbox's habits
// the reward comes twice, or after the close.
void BannerNetRewardedVideo::DeliverEnd(AdShowResult result) {
  SandboxAds* ads = SandboxAds::Current();
  if (!ads) return;
  const SandboxAdHabits& habits = ads->Habits(SandboxAds::kBannerNet);
  // A skipped or failed video gives 0 rewards but still closes; a finished one gives 1, or 2 with
  // repeatReward.
  const int rewards = result != AdShowResult::Finished ? 0 : habits.repeatReward ? 2 : 1;
  std::weak_ptr<BannerNetRewardedVideo> self = weak_from_this();
  auto reward = [self, rewards] {
    // The lock is held through the loop, so a handler that drops the last other reference does not
    // destroy the object between two rewards.
    auto me = self.lock();
    for (int i = 0; me && i < rewards; ++i)
      if (me->events.rewarded) me->events.rewarded(kRewardAmount, kRewardType);
  };
  if (habits.lateResult) {
    if (events.closed) events.closed();
    // This runs after DeliverEnd has returned, which is why the lambda keeps its own copy of the
    // count and a weak reference.
    ads->After(SandboxAds::kLateResultSeconds, reward);
  } else {
    reward();
    if (events.closed) events.closed();
  }
}

}  // namespace zx
