#pragma once
#include <functional>
#include <string>

namespace zx {

// The handlers a banner-network ad object calls. Unset ones are skipped.
// `started` and `rewarded` come only from the rewarded video; the reward's
// amount and type are the network's own.
struct BannerNetEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opening;
  std::function<void()> started;
  std::function<void(double amount, const std::string& type)> rewarded;
  std::function<void()> closed;
  std::function<void()> leavingApplication;
};

}  // namespace zx
