#pragma once
#include "combat/INPUTACTION.h"
#include "platform/core/Component.h"

// An on-screen combat button: going down on it sends its action to the input
// manager; the defend button is held instead, from down to up. Its area is
// the image on its object. The driver presses and releases it directly.
class TouchButton : public zx::Component {
public:
  INPUTACTION action = INPUTACTION::PUNCH;

  void Update() override;
  void OnDisable() override;

  void Press();
  void Release();
  bool IsPressed() const { return pressed_; }

private:
  bool PointerOnButton() const;

  bool pressed_ = false;
  bool driven_ = false;
};
