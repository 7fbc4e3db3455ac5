#pragma once
#include <memory>
#include <string>

#include "platform/sdk/BannerNetEvents.h"

namespace zx {

// The banner network's banner of the standard size at the bottom of the
// screen (sandbox). It appears once loaded unless hidden; Show and Hide
// only switch it on and off. Handlers: loaded, failedToLoad, opening,
// closed, leavingApplication.
class BannerNetBanner : public std::enable_shared_from_this<BannerNetBanner> {
public:
  static std::shared_ptr<BannerNetBanner> Create(std::string unitId);

  BannerNetEvents events;

  void Load();
  void Show();
  void Hide();
  bool IsLoaded() const { return loaded_; }
  bool IsVisible() const { return loaded_ && wanted_; }

private:
  explicit BannerNetBanner(std::string unitId) : unitId_(std::move(unitId)) {}
  void Apply() const;

  std::string unitId_;
  bool loaded_ = false;
  bool wanted_ = true;
};

}  // namespace zx
