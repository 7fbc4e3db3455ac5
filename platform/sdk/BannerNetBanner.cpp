/*
 * Keeps whether the banner has been filled and whether it is wanted, and passes the two combined
 * to the sandbox after each change, so Show and Hide work before or after the load.
 */
#include "platform/sdk/BannerNetBanner.h"

#include "platform/sdk/SandboxAds.h"

namespace zx {

std::shared_ptr<BannerNetBanner> BannerNetBanner::Create(std::string unitId) {
  return std::shared_ptr<BannerNetBanner>(new BannerNetBanner(std::move(unitId)));
}

void BannerNetBanner::Load() {
  SandboxAds* ads = SandboxAds::Current();
  if (!ads) return;
  // Held weakly, so a pending load does not keep a dropped banner alive.
  std::weak_ptr<BannerNetBanner> self = weak_from_this();
  ads->Load(SandboxAds::kBannerNet, "banner " + unitId_, [self](bool filled) {
    auto me = self.lock();
    if (!me) return;
    if (filled) {
      me->loaded_ = true;
      // Applied before the handler runs, so a Hide called from loaded has the last word.
      me->Apply();
      if (me->events.loaded) me->events.loaded();
    } else if (me->events.failedToLoad) {
      me->events.failedToLoad(SandboxAds::kNoFillMessage);
    }
  });
}

void BannerNetBanner::Show() {
  wanted_ = true;
  Apply();
}

void BannerNetBanner::Hide() {
  wanted_ = false;
  Apply();
}

void BannerNetBanner::Apply() const {
  if (SandboxAds* ads = SandboxAds::Current()) ads->SetBannerVisible(SandboxAds::kBannerNet, IsVisible());
}

}  // namespace zx
