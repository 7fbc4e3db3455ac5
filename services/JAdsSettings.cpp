/*
 * Registers the notification settings' fields under their own names with the class database, so
 * that they can be reached by name.
 */
#include "services/JAdsSettings.h"

#include "platform/core/ClassDB.h"

ZX_REGISTER(JAdsSettings) {
  ZX_FIELD(JAdsSettings, LocalNotificationLargeIcon);
  ZX_FIELD(JAdsSettings, LocalNotificationSmallIcon);
  ZX_FIELD(JAdsSettings, LocalNotificationSound);
  ZX_FIELD(JAdsSettings, ShowWhenAppIsForeground);
  ZX_FIELD(JAdsSettings, EnableVibrationLocal);
  ZX_FIELD(JAdsSettings, LocalNotificationWakeLockTimer);
  ZX_FIELD(JAdsSettings, DialogTheme);
}
