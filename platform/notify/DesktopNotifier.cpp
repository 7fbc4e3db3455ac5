#include "platform/notify/DesktopNotifier.h"

#include <libnotify/notify.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/notify/LocalNotificationService.h"

namespace zx {
namespace {

void Post(const std::string& title, const std::string& body) {
  static bool failedOnce = false;
  if (!notify_is_initted() && !notify_init("Zentharox")) {
    if (!failedOnce) Log::Write("DesktopNotifier: libnotify could not start; notifications stay in the game's records");
    failedOnce = true;
    return;
  }
  NotifyNotification* note = notify_notification_new(title.c_str(), body.c_str(), nullptr);
  GError* error = nullptr;
  if (!notify_notification_show(note, &error) && !failedOnce) {
    Log::Write(std::string("DesktopNotifier: no desktop notification shown (") +
               (error ? error->message : "no notification server") + ")");
    failedOnce = true;
  }
  if (error) g_error_free(error);
  g_object_unref(G_OBJECT(note));
}

}  // namespace

void DesktopNotifier::Install() { LocalNotificationService::SetDesktopPoster(Post); }

}  // namespace zx
