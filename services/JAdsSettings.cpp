#include "services/JAdsSettings.h"

#include "platform/core/ClassDB.h"

ZX_REGISTER(JAdsSettings) {
  c.field("LocalNotificationLargeIcon", &JAdsSettings::LocalNotificationLargeIcon);
  c.field("LocalNotificationSmallIcon", &JAdsSettings::LocalNotificationSmallIcon);
  c.field("LocalNotificationSound", &JAdsSettings::LocalNotificationSound);
  c.field("ShowWhenAppIsForeground", &JAdsSettings::ShowWhenAppIsForeground);
  c.field("EnableVibrationLocal", &JAdsSettings::EnableVibrationLocal);
  c.field("LocalNotificationWakeLockTimer", &JAdsSettings::LocalNotificationWakeLockTimer);
  c.field("DialogTheme", &JAdsSettings::DialogTheme);
}
