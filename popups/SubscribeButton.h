#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"

// A channel-subscribe button: it sends the player to the video channel
// through the facade (which pays on the player's return) and greys itself
// once the subscription was rewarded: at its first frame when the flag is
// set, and at once when the facade pays while the button is enabled.
class SubscribeButton : public zx::Component {
public:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnSubscribed();
  // The button.
  void SubscribeNow();

private:
  void SetInteractable(bool on);
  zx::Event<>::Token subscribed_ = 0;
};
