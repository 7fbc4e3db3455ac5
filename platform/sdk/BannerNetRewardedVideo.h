#pragma once
#include <memory>
#include <string>

#include "platform/sdk/BannerNetEvents.h"
#include "platform/sdk/SandboxAds.h"

namespace zx {

// The banner network's single, shared rewarded-video object (sandbox): loaded
// for an ad unit, shown once per load. Handlers: loaded, failedToLoad,
// opening, started, rewarded (when watched to the end), closed,
// leavingApplication. The sandbox's habits can repeat the reward or send it
// after the close.
class BannerNetRewardedVideo : public std::enable_shared_from_this<BannerNetRewardedVideo> {
public:
  // The running engine's shared object; null without an engine.
  static std::shared_ptr<BannerNetRewardedVideo> Shared();

  BannerNetEvents events;

  void Load(const std::string& unitId);
  bool IsLoaded() const { return state_ == AdLoadState::Loaded; }
  // Shows it when loaded; a request on one that is not does nothing.
  void Show();

private:
  void DeliverEnd(AdShowResult result);

  std::string unitId_;
  AdLoadState state_ = AdLoadState::None;
};

}  // namespace zx
