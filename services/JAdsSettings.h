#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"

// The editable look of local notifications, set with the ads object. The ad
// controller holds a reference to it; nothing in the game reads its values
// (notifications use the notification service's default icons), so it is
// kept only so that a build can carry its settings.
class JAdsSettings : public zx::Component {
public:
  // Native dialog themes, stored as 0 to 4.
  enum class Theme { DeviceDefaultDark, DeviceDefaultLight, HoloDark, HoloLight, Traditional };

  // Resource names of the pictures and the sound; empty is none.
  std::string LocalNotificationLargeIcon;
  std::string LocalNotificationSmallIcon;
  std::string LocalNotificationSound;
  bool ShowWhenAppIsForeground = false;
  bool EnableVibrationLocal = false;
  int LocalNotificationWakeLockTimer = 2;
  Theme DialogTheme = Theme::DeviceDefaultDark;
};

ZX_ENUM(JAdsSettings::Theme, DeviceDefaultDark, DeviceDefaultLight, HoloDark, HoloLight, Traditional)
