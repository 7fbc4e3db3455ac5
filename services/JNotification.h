#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// Short native toasts for the rest of the game (reached through the facade's
// ToastMessage). It lives under the persistent ads object.
//
// Local notifications (the reward and engagement channels, SetNotification,
// SetEngagementNotification) belong here too; they come with the platform's
// local-notification service. Until then the class has no such operations,
// so a caller reaching them by name finds none and skips them.
class JNotification : public zx::Component {
public:
  static zx::Ref<JNotification> instance;

  void Awake() override;

  // Shows `msg` as a short toast.
  void ToastMessage(std::string msg);
};
