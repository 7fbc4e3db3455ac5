#pragma once
#include <optional>
#include <string>

#include "platform/time/DateTime.h"

namespace zx {

// A notification the service keeps until its delivery time (local
// date-time). `id` is given by the service when it is scheduled.
struct PendingNotification {
  int id = 0;
  std::string title;
  std::string body;
  std::string group;  // the channel id
  DateTime deliveryTime;
  std::string smallIcon;  // empty: the service's default icons
  std::string largeIcon;
  std::optional<int> badgeNumber;
  // Posted again at the same time of day after delivery.
  bool reschedule = false;
};

}  // namespace zx
