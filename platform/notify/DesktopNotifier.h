#pragma once

namespace zx {

// Shows delivered local notifications on the desktop through libnotify (the
// freedesktop notification interface), for a played window only. Without a
// notification server, or without libnotify (loaded with the first
// notification, not at start), the first failure is logged once and the
// records go on.
class DesktopNotifier {
public:
  static void Install();
};

}  // namespace zx
