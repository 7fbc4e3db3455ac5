#pragma once
#include <string>

namespace zx {

// A channel the notifications of one kind are posted on, as the phone's
// settings list it. The game registers its channels once per run.
struct NotificationChannel {
  enum class Importance { Low, Default, High };

  std::string id;
  std::string name;
  std::string description;
  bool showBadge = true;
  bool vibrate = true;
  bool lights = false;
  Importance importance = Importance::Default;
  bool headsUp = true;           // pops up when delivered
  bool publicOnLockScreen = true;  // content shown on the lock screen
};

}  // namespace zx
