/*
 * Keeps one stored device token and delivers messages to subscribed handlers through posted
 * answers, not inside the caller's call. Messages sent before a handler exists wait in `queued_`;
 * Subscribe posts a delivery after handing out the token.
 */
#include "platform/analytics/PushMessaging.h"

#include <random>
#include <utility>

#include "platform/core/Prefs.h"
#include "platform/core/Records.h"
#include "platform/sdk/EngineService.h"
#include "platform/sdk/ServiceAnswers.h"

namespace zx {
namespace {
constexpr int kTokenLength = 32;
}

std::string PushMessaging::Token() {
  std::string token = Prefs::GetString(kTokenKey);
  if (!token.empty()) return token;
  // Not from the game's random source: a token must not shift the game's draws.
  static constexpr char kDigits[] = "0123456789abcdef";
  std::random_device device;
  // Both bounds are inclusive, so each draw picks one of the 16 digits.
  std::uniform_int_distribution<int> digit(0, 15);
  for (int i = 0; i < kTokenLength; ++i) token += kDigits[digit(device)];
  Prefs::SetString(kTokenKey, token);
  return token;
}

void PushMessaging::Subscribe(TokenHandler onToken, MessageHandler onMessage) {
  auto* messaging = EngineService<PushMessaging>();
  if (!messaging) return;
  if (onMessage) messaging->messageHandlers_.push_back(std::move(onMessage));
  ServiceAnswers::Post([onToken = std::move(onToken)] {
    if (onToken) onToken(Token());
    if (auto* m = ExistingEngineService<PushMessaging>()) m->DeliverQueued();
  });
}

void PushMessaging::Send(Message message) {
  auto* messaging = EngineService<PushMessaging>();
  if (!messaging) return;
  Records::Add("push", message.from);
  messaging->queued_.push_back(std::move(message));
  // Two sends may post two deliveries; the first takes both messages and the second finds the
  // queue empty.
  if (!messaging->messageHandlers_.empty())
    ServiceAnswers::Post([] {
      if (auto* m = ExistingEngineService<PushMessaging>()) m->DeliverQueued();
    });
}

void PushMessaging::DeliverQueued() {
  if (messageHandlers_.empty()) return;
  // Queue and handlers are taken as local copies so that a handler may send or subscribe without
  // disturbing these loops. What it sends waits for a later delivery.
  const std::vector<Message> due = std::move(queued_);
  queued_.clear();
  const auto handlers = messageHandlers_;
  for (const Message& message : due)
    for (const auto& handler : handlers) handler(message);
}

}  // namespace zx
