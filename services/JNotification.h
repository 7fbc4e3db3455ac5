#pragma once
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/time/DateTime.h"

namespace zx {
struct PendingNotification;
}

// The game's local notifications (the daily-reward reminder and the pair of
// engagement reminders) on two channels, and short toasts for the rest of the
// game (reached through the facade's ToastMessage). It lives under the
// persistent ads object.
//
// Both notification features follow the ads data's `showNotification` flag
// (AdsDataHelper). Until an ads-data text was parsed the flag counts as on.
//
// The platform's local-notification service (LocalNotificationService) keeps
// the pending notifications across runs and delivers them; it stands in for
// the notifications manager of a phone.
class JNotification : public zx::Component {
public:
  static constexpr const char* rewardID = "game_reward";
  static constexpr const char* engageMentID = "game_engagement";
  static constexpr const char* kNotificationSetKey = "IsNotificationSet";

  static zx::Ref<JNotification> instance;

  // The channels have been registered this run.
  bool isInitialize = false;
  // Registers the channels at the first frame; off when the ad controller's
  // start-up does it (the object stays awake either way, for the toasts).
  bool initializeOnStart = true;

  void Awake() override;
  // Registers the channels when `initializeOnStart` is set.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Registers the two channels once, while notifications are switched on.
  void InitializeNotification();
  // One notification at now + hours, minutes and seconds on the channel `notificationId`.
  void SetNotification(int hours, int minute, int seconds, std::string title, std::string msg,
                       std::string notificationId);
  // The engagement pair, once until the daily reward resets "IsNotificationSet".
  void SetEngagementNotification();
  // Builds and schedules one notification; an empty channel id means the reward channel.
  void SendNotification(const std::string& title, const std::string& body, zx::DateTime deliveryTime,
                        std::optional<int> badgeNumber, bool reschedule, const std::string& channelId,
                        const std::string& smallIcon, const std::string& largeIcon);
  // Shows `msg` as a short toast.
  void ToastMessage(std::string msg);

  // Whether the ads data lets notifications be registered and scheduled.
  static bool ShowNotification();

private:
  void OnDelivered(const zx::PendingNotification& notification);
  void OnExpired(const zx::PendingNotification& notification);
  zx::Routine AfterDelivery();

  int deliveredHandler_ = 0;
  int expiredHandler_ = 0;
};
