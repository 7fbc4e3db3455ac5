/*
 * Records the local position found in Awake and tweens the object to either side of it, one method
 * for each side.
 */
#include "scenes/levels/PropSwing.h"

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

// Both targets are measured from this fixed point, so repeated swings do not drift.
void PropSwing::Awake() { rest_ = transform().localPosition; }

void PropSwing::SwingOut() { zx::Tween::MoveLocal(gameObject(), rest_ + swing, halfPeriod, 0, zx::Ease::InOutSine); }

void PropSwing::SwingBack() { zx::Tween::MoveLocal(gameObject(), rest_ - swing, halfPeriod, 0, zx::Ease::InOutSine); }

ZX_REGISTER(PropSwing) {
  ZX_FIELD(PropSwing, swing);
  ZX_FIELD(PropSwing, halfPeriod);
  // Registered by name because the animator clip's events name these methods as strings.
  ZX_METHOD(PropSwing, SwingOut);
  ZX_METHOD(PropSwing, SwingBack);
}
