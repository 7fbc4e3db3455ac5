#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/notify/NotificationChannel.h"
#include "platform/notify/PendingNotification.h"
#include "platform/time/DateTime.h"

namespace zx {

// The phone's local-notification service, as a sandbox: channels, scheduling
// at a local date-time, cancelling, the list of pending notifications, and
// delivery when their time comes.
//
// Pending notifications are kept in the preference store (kStoreKey, JSON),
// so they outlive the run as they would outlive the app on a phone. Each
// frame delivers the ones that are due by the local clock: a "notification"
// record (the title), a log line, the delivered handlers, and in a played
// window a desktop notification (SetDesktopPoster). One that came due while
// the game was closed is reported delivered when the service starts, as the
// phone would have shown it; one more than kExpiredAfterSeconds overdue by
// then is reported expired instead and dropped.
class LocalNotificationService : public FrameSystem {
public:
  static constexpr const char* kStoreKey = "LocalNotifications";
  // Where unreadable stored data is kept, so that nothing is lost.
  static constexpr const char* kUnreadableKey = "LocalNotifications.unreadable";
  static constexpr std::int64_t kExpiredAfterSeconds = 7 * 24 * 3600;
  static constexpr std::size_t kMaxPending = 64;  // as a phone caps an app's alarms

  using Handler = std::function<void(const PendingNotification&)>;
  using DesktopPoster = std::function<void(const std::string& title, const std::string& body)>;

  // The running engine's service, started on first use (it then reads the
  // stored notifications and reports the ones that came due meanwhile).
  static LocalNotificationService* Get();
  // The running engine's service if it has started, else null.
  static LocalNotificationService* Find();
  // Shows a delivered notification on the desktop; none is installed
  // headless. Set for the whole process.
  static void SetDesktopPoster(DesktopPoster poster);

  LocalNotificationService();

  // Registers channels (a channel registered again with the same id is replaced).
  void Initialize(const std::vector<NotificationChannel>& channels);
  const std::vector<NotificationChannel>& Channels() const { return channels_; }
  bool HasChannel(const std::string& id) const;

  // Keeps `notification` until its delivery time; its id is assigned here.
  // Null (and one log line) when the service holds kMaxPending already.
  const PendingNotification* Schedule(PendingNotification notification);
  // Sets the reschedule flag of a pending entry; false when there is none.
  bool SetReschedule(int id, bool reschedule);
  bool Cancel(int id);
  void CancelAll();
  // Oldest delivery first.
  std::vector<PendingNotification> Pending() const;

  // Handlers for delivered and expired notifications; the id removes one.
  int AddDeliveredHandler(Handler handler);
  int AddExpiredHandler(Handler handler);
  void RemoveHandler(int handlerId);

  // Delivers what is due by now (also each frame).
  void DeliverDue();
  void OnUpdate() override { DeliverDue(); }

private:
  void Load();
  void Save() const;
  void Deliver(const PendingNotification& notification, bool whileClosed);
  void Expire(const PendingNotification& notification);
  void NoticeClockGoingBack(DateTime now);

  std::vector<NotificationChannel> channels_;
  std::vector<PendingNotification> pending_;
  std::map<int, Handler> deliveredHandlers_;
  std::map<int, Handler> expiredHandlers_;
  int nextId_ = 1;
  int nextHandlerId_ = 1;
  std::optional<DateTime> lastNow_;
};

}  // namespace zx
