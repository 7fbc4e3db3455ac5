#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

// Sways a hanging prop (a shop sign) to and fro about where the scene put it.
// Its animator's idle clip calls SwingOut and SwingBack in turn, so the prop
// moves only while that animation is on and freezes with the game's clock.
class PropSwing : public zx::Component {
public:
  zx::Vec3 swing{0.06f, 0.02f, 0};
  float halfPeriod = 0.9f;

  void SwingOut();
  void SwingBack();
  void Awake() override;

private:
  zx::Vec3 rest_{};
};
