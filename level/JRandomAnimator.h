#pragma once
#include "platform/core/Component.h"

// On a prop with an idle animation that the scene leaves switched off: when
// the prop is created, a coin toss (the engine's seeded random source)
// switches the animation on, so about half of such props move and the
// others keep the state the scene gave them. Without an animator it does
// nothing.
class JRandomAnimator : public zx::Component {
public:
  void Awake() override;
};
