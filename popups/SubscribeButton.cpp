/*
 * Listens for the subscription reward for as long as the component is enabled, keeping the token
 * from OnEnable so that OnDisable removes that same listener. Start and the event handler both end
 * in SetInteractable, which acts on the Button and Image of this object where they exist.
 */
#include "popups/SubscribeButton.h"

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "popups/JFreeCredit.h"
#include "services/JAllCalls.h"

namespace {
constexpr zx::Color kGreyed{0.3f, 0.31f, 0.35f, 1};
}

void SubscribeButton::Start() {
  if (JAllCalls::instance && JAllCalls::IsSubscribeChannel()) SetInteractable(false);
}

void SubscribeButton::OnEnable() {
  const zx::Ref<SubscribeButton> self(this);
  subscribed_ = JFreeCredit::OnSubscribed.Add([self] {
    if (self) self->OnSubscribed();
  });
  zx::Log::Write("Subscribed Event Added");
}

void SubscribeButton::OnDisable() {
  JFreeCredit::OnSubscribed.Remove(subscribed_);
  // Zero is also the value before the first OnEnable, so it marks that no listener is held.
  subscribed_ = 0;
  zx::Log::Write("Subscribed Event Removed");
}

void SubscribeButton::OnSubscribed() { SetInteractable(false); }

void SubscribeButton::SubscribeNow() {
  if (JAllCalls::instance) JAllCalls::instance->OnYoutubeSubscribeClick();
}

// Greyed, it takes no taps and looks it.
void SubscribeButton::SetInteractable(bool on) {
  if (auto* button = gameObject().GetComponent<zx::Button>()) button->interactable = on;
  // Both callers pass false, and only that case touches the colour.
  if (auto* face = gameObject().GetComponent<zx::Image>(); face && !on) face->color = kGreyed;
}

ZX_REGISTER(SubscribeButton) {
  ZX_METHOD(SubscribeButton, OnSubscribed);
  ZX_METHOD(SubscribeButton, SubscribeNow);
}
