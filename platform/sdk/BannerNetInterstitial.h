#pragma once
#include <memory>
#include <string>

#include "platform/sdk/BannerNetEvents.h"
#include "platform/sdk/SandboxAds.h"

namespace zx {

// One full-screen interstitial of the banner network for one ad unit
// (sandbox). Made, loaded once, shown once, then destroyed; a destroyed one
// calls no handler any more. Handlers: loaded, failedToLoad, opening,
// closed, leavingApplication.
class BannerNetInterstitial : public std::enable_shared_from_this<BannerNetInterstitial> {
public:
  static std::shared_ptr<BannerNetInterstitial> Create(std::string unitId);

  BannerNetEvents events;

  void Load();
  bool IsLoaded() const { return state_ == AdLoadState::Loaded && !destroyed_; }
  // Shows it when loaded; a request on one that is not does nothing.
  void Show();
  void Destroy() { destroyed_ = true; }
  const std::string& unitId() const { return unitId_; }

private:
  explicit BannerNetInterstitial(std::string unitId) : unitId_(std::move(unitId)) {}

  std::string unitId_;
  AdLoadState state_ = AdLoadState::None;
  bool destroyed_ = false;
};

}  // namespace zx
