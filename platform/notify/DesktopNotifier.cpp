/*
 * Posts a title and a body to the desktop through libnotify, whose functions are bound at run
 * time. Install hands Post to LocalNotificationService; each Post then gets the functions from
 * LoadedApi, starts libnotify if it is not running, and builds, shows and releases one
 * notification. The failure paths share one flag, so a second failure is silent even when its
 * cause differs from the first.
 */
#include "platform/notify/DesktopNotifier.h"

#include <libnotify/notify.h>

#include <mutex>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/SharedLibrary.h"
#include "platform/notify/LocalNotificationService.h"

#ifndef ZX_LIBNOTIFY_LIBRARY
#define ZX_LIBNOTIFY_LIBRARY "libnotify.so.4"
#endif

namespace zx {
namespace {

// libnotify and the GLib, GIO and GDK-Pixbuf libraries under it are loaded
// with the first notification shown, not at start: most runs show none.
struct NotifyApi {
  // decltype takes each signature from the libnotify and GLib headers without calling or linking
  // the function.
  decltype(&notify_is_initted) is_initted = nullptr;
  decltype(&notify_init) init = nullptr;
  decltype(&notify_notification_new) notification_new = nullptr;
  decltype(&notify_notification_show) notification_show = nullptr;
  decltype(&g_object_unref) object_unref = nullptr;
  decltype(&g_error_free) error_free = nullptr;
};

// Null, with `error` set, when libnotify cannot be loaded.
const NotifyApi* LoadedApi(std::string& error) {
  static NotifyApi api;
  static std::string loadError;
  static bool ready = false;
  static std::once_flag once;
  // Runs once for the process, and its outcome stays: after a failed load, later calls return null
  // with the same error and do not try again.
  std::call_once(once, [] {
    SharedLibrary library = SharedLibrary::Open(ZX_LIBNOTIFY_LIBRARY);
    // The GObject and GLib functions are found through libnotify's own dependencies.
    ready = library.loaded() && library.Bind("notify_is_initted", api.is_initted) &&
            library.Bind("notify_init", api.init) &&
            library.Bind("notify_notification_new", api.notification_new) &&
            library.Bind("notify_notification_show", api.notification_show) &&
            library.Bind("g_object_unref", api.object_unref) && library.Bind("g_error_free", api.error_free);
    if (!ready) loadError = library.error();
  });
  error = loadError;
  return ready ? &api : nullptr;
}

void Post(const std::string& title, const std::string& body) {
  static bool failedOnce = false;
  std::string error;
  const NotifyApi* notify = LoadedApi(error);
  if (!notify) {
    if (!failedOnce)
      Log::Write("DesktopNotifier: libnotify could not be loaded (" + error +
                 "); notifications stay in the game's records");
    failedOnce = true;
    return;
  }
  // Unlike loading, a failed start is tried again with the next notification.
  if (!notify->is_initted() && !notify->init("Zentharox")) {
    if (!failedOnce) Log::Write("DesktopNotifier: libnotify could not start; notifications stay in the game's records");
    failedOnce = true;
    return;
  }
  NotifyNotification* note = notify->notification_new(title.c_str(), body.c_str(), nullptr);
  // May still be null after a failed show, hence the fallback text and the check before freeing.
  GError* showError = nullptr;
  if (!notify->notification_show(note, &showError) && !failedOnce) {
    Log::Write(std::string("DesktopNotifier: no desktop notification shown (") +
               (showError ? showError->message : "no notification server") + ")");
    failedOnce = true;
  }
  if (showError) notify->error_free(showError);
  // Drops the reference that notification_new gave, whether or not showing worked.
  notify->object_unref(note);
}

}  // namespace

void DesktopNotifier::Install() { LocalNotificationService::SetDesktopPoster(Post); }

}  // namespace zx
