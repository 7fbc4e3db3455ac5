/*
 * Schedules the game's local notifications through the platform service and shows toasts. The
 * scheduling methods first ask ShowNotification whether the ads data allows them, then register
 * the channels if that has not happened yet, and finally hand a filled record to the service
 * through SendNotification. Delivery and expiry handlers are attached while the component is
 * enabled and removed when it is disabled. The engagement pair is guarded by a stored preference,
 * so it is not scheduled again on every run.
 */
#include "services/JNotification.h"

#include "platform/core/ClassDB.h"
#include "platform/core/LocalTime.h"
#include "platform/core/Prefs.h"
#include "platform/notify/LocalNotificationService.h"
#include "platform/sdk/Toast.h"
#include "promo/AdsDataHelper.h"

namespace {

// Both channels share these settings and differ only in id, name and description, so a change here
// affects rewards and engagement reminders alike.
zx::NotificationChannel Channel(const char* id, const char* name, const char* description) {
  zx::NotificationChannel channel;
  channel.id = id;
  channel.name = name;
  channel.description = description;
  channel.showBadge = true;
  channel.vibrate = true;
  channel.lights = false;
  channel.importance = zx::NotificationChannel::Importance::Default;
  channel.headsUp = true;
  channel.publicOnLockScreen = true;
  return channel;
}

}  // namespace

zx::Ref<JNotification> JNotification::instance;

// Starting the service reports what came due while the game was closed.
void JNotification::Awake() {
  instance = this;
  zx::LocalNotificationService::Get();
}

void JNotification::Start() {
  if (initializeOnStart) InitializeNotification();
}

// The returned handler ids are kept because OnDisable needs them to detach. Enabling again without
// that removal would leave the old handlers in place and handle each delivery twice.
void JNotification::OnEnable() {
  zx::LocalNotificationService* service = zx::LocalNotificationService::Get();
  if (!service) return;
  const zx::Ref<JNotification> self(this);
  deliveredHandler_ = service->AddDeliveredHandler([self](const zx::PendingNotification& n) {
    if (self) self->OnDelivered(n);
  });
  expiredHandler_ = service->AddExpiredHandler([self](const zx::PendingNotification& n) {
    if (self) self->OnExpired(n);
  });
}

void JNotification::OnDisable() {
  // Find may return nothing, in which case there is no service to detach from. The ids are reset
  // either way, so a later enable starts afresh.
  if (zx::LocalNotificationService* service = zx::LocalNotificationService::Find()) {
    service->RemoveHandler(deliveredHandler_);
    service->RemoveHandler(expiredHandler_);
  }
  deliveredHandler_ = expiredHandler_ = 0;
}

// Until an ads-data text was parsed (the placement policy's start-up hands
// one over, the server's or the shipped one) nothing has switched them off.
bool JNotification::ShowNotification() {
  const AdsDataHelper* adsData = AdsDataHelper::instance.get();
  // The flag is trusted only once a text is present; before that its value says nothing about what
  // the ads data wants.
  if (!adsData || adsData->strFull.empty()) return true;
  return adsData->showNotification;
}

void JNotification::InitializeNotification() {
  // When notifications are switched off, isInitialize stays false, so a later call can still
  // register the channels once the ads data allows it.
  if (isInitialize || !ShowNotification()) return;
  zx::LocalNotificationService* service = zx::LocalNotificationService::Get();
  if (!service) return;
  service->Initialize({Channel(rewardID, "Rewards", "Reward Notification"),
                       Channel(engageMentID, "Default", "Default Notification")});
  isInitialize = true;
}

void JNotification::SetNotification(int hours, int minute, int seconds, std::string title, std::string msg,
                                    std::string notificationId) {
  if (!ShowNotification()) return;
  if (!isInitialize) InitializeNotification();
  // The three parts add up to one offset from now: 1 hour, 30 minutes and 15 seconds give 5415
  // seconds. Minutes are widened to 64 bits before the multiplication, so a large value does not
  // overflow an int.
  const zx::DateTime delivery =
      zx::LocalTime::Now().AddSeconds(std::int64_t{minute} * 60).AddHours(hours).AddSeconds(seconds);
  SendNotification(title, msg, delivery, std::nullopt, false, notificationId, "", "");
}

void JNotification::SetEngagementNotification() {
  if (!ShowNotification()) return;
  if (!isInitialize) InitializeNotification();
  // The switch is tested before this key is touched. A call made while notifications are off
  // therefore leaves the key at 0, and the pair can still be scheduled later.
  if (zx::Prefs::GetInt(kNotificationSetKey) != 0) return;
  zx::Prefs::SetInt(kNotificationSetKey, 1);
  // Both reminders count from the same moment: set at 10:00, they are due at 11:00 and 13:00.
  const zx::DateTime now = zx::LocalTime::Now();
  SendNotification("More Levels!", "More Levels to Finish", now.AddHours(1), std::nullopt, false, engageMentID, "", "");
  SendNotification("Get More Reward!", "Play now to get more rewards", now.AddHours(3), std::nullopt, false,
                   engageMentID, "", "");
}

void JNotification::SendNotification(const std::string& title, const std::string& body, zx::DateTime deliveryTime,
                                     std::optional<int> badgeNumber, bool reschedule, const std::string& channelId,
                                     const std::string& smallIcon, const std::string& largeIcon) {
  zx::LocalNotificationService* service = zx::LocalNotificationService::Get();
  if (!service) return;
  zx::PendingNotification notification;
  notification.title = title;
  notification.body = body;
  // The group carries the channel id, so it must match one of the registered channels; an empty id
  // falls back to the reward channel.
  notification.group = channelId.empty() ? rewardID : channelId;
  notification.deliveryTime = deliveryTime;
  notification.smallIcon = smallIcon;
  notification.largeIcon = largeIcon;
  notification.badgeNumber = badgeNumber;
  // The record is moved into the service, so the id has to be read from the returned entry. A null
  // result means there is nothing to set the reschedule choice on.
  if (const zx::PendingNotification* pending = service->Schedule(std::move(notification)))
    service->SetReschedule(pending->id, reschedule);
}

void JNotification::ToastMessage(std::string msg) { zx::Toast::Show(msg); }

// Nothing to show in the game: the phone showed the notification.
void JNotification::OnDelivered(const zx::PendingNotification&) { StartCoroutine(AfterDelivery()); }
void JNotification::OnExpired(const zx::PendingNotification&) {}

// The routine waits for one frame and ends, without changing any state.
zx::Routine JNotification::AfterDelivery() { co_await zx::NextFrame{}; }

ZX_REGISTER(JNotification) {
  ZX_INSTANCE(JNotification);
  ZX_FIELD(JNotification, isInitialize);
  ZX_METHOD(JNotification, InitializeNotification);
  ZX_METHOD(JNotification, SetNotification);
  ZX_METHOD(JNotification, SetEngagementNotification);
  ZX_METHOD(JNotification, ToastMessage);
  ZX_METHOD(JNotification, ShowNotification);
}
