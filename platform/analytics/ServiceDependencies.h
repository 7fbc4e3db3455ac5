#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/core/FrameSystem.h"

namespace zx {

// The device's online-services runtime (Google Play services on a phone) that
// analytics, messaging, remote configuration and crash reporting need. The
// sandbox answers the check with the status the driver chose (`services
// dependencies STATUS`, available by default), in the next frame.
class ServiceDependencies : public FrameSystem {
public:
  enum class Status {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
  };

  static std::string StatusName(Status status);
  static std::optional<Status> StatusFromName(const std::string& name);

  // Checks the runtime and fixes what it can; the answer comes in the next frame.
  static void CheckAndFixAsync(std::function<void(Status)> answer);
  // The device's status from now on.
  static void SetStatus(Status status);
  static Status CurrentStatus();
  // Obtains the default app instance, which starts crash reporting (said in
  // the log once per run). False while the runtime is not available.
  static bool StartDefaultApp();

private:
  Status status_ = Status::Available;
  bool appStarted_ = false;
};

}  // namespace zx
