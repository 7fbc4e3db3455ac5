#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/FrameSystem.h"

namespace zx {

// Push messaging, as a sandbox. Subscribing gives the device's registration
// token (made once per install and kept in the preference store) in the next
// frame; messages come from the driver (`services push SENDER [TEXT]`) and
// reach the subscribers in the next frame, or when they subscribe.
class PushMessaging : public FrameSystem {
public:
  static constexpr const char* kTokenKey = "PushMessaging.Token";

  struct Message {
    std::string from;
    std::string text;
  };
  using TokenHandler = std::function<void(const std::string& token)>;
  using MessageHandler = std::function<void(const Message& message)>;

  static void Subscribe(TokenHandler onToken, MessageHandler onMessage);
  // A message sent to this device ("push" record: the sender).
  static void Send(Message message);

private:
  static std::string Token();
  void DeliverQueued();

  std::vector<TokenHandler> tokenHandlers_;
  std::vector<MessageHandler> messageHandlers_;
  std::vector<Message> queued_;
};

}  // namespace zx
