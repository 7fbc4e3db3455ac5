/*
 * Takes an interstitial through its load states: Load sets Loading, the sandbox's answer sets
 * Loaded or Failed, and Show spends a loaded ad by going back to None. The callbacks hold weak
 * references and check destroyed_, so a dropped or destroyed object stays silent.
 */
#include "platform/sdk/BannerNetInterstitial.h"

#include "platform/core/Log.h"

namespace zx {
namespace {
constexpr const char* kKind = "interstitial ";
}

std::shared_ptr<BannerNetInterstitial> BannerNetInterstitial::Create(std::string unitId) {
  return std::shared_ptr<BannerNetInterstitial>(new BannerNetInterstitial(std::move(unitId)));
}

void BannerNetInterstitial::Load() {
  SandboxAds* ads = SandboxAds::Current();
  if (!ads || destroyed_) return;
  state_ = AdLoadState::Loading;
  std::weak_ptr<BannerNetInterstitial> self = weak_from_this();
  ads->Load(SandboxAds::kBannerNet, kKind + unitId_, [self](bool filled) {
    auto me = self.lock();
    if (!me || me->destroyed_) return;
    me->state_ = filled ? AdLoadState::Loaded : AdLoadState::Failed;
    if (filled && me->events.loaded) me->events.loaded();
    if (!filled && me->events.failedToLoad) me->events.failedToLoad(SandboxAds::kNoFillMessage);
  });
}

void BannerNetInterstitial::Show() {
  SandboxAds* ads = SandboxAds::Current();
  if (!ads || !IsLoaded()) {
    Log::Write("Ad SDK: the interstitial is not ready yet");
    return;
  }
  // Spent before it is presented, so a second Show is refused until another Load has been filled.
  state_ = AdLoadState::None;
  std::weak_ptr<BannerNetInterstitial> self = weak_from_this();
  // `member` points to a field of BannerNetEvents, which lets one lambda serve both opening and
  // closed; the handler is looked up when the call happens.
  auto call = [self](auto member) {
    auto me = self.lock();
    if (me && !me->destroyed_ && me->events.*member) (me->events.*member)();
  };
  ads->After(0, [call] { call(&BannerNetEvents::opening); });
  ads->Present(SandboxAds::kBannerNet, kKind + unitId_, false,
               [call](AdShowResult) { call(&BannerNetEvents::closed); });
}

}  // namespace zx
