#include "scenes/levels/PropSwing.h"

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

void PropSwing::Awake() { rest_ = transform().localPosition; }

void PropSwing::SwingOut() { zx::Tween::MoveLocal(gameObject(), rest_ + swing, halfPeriod, 0, zx::Ease::InOutSine); }

void PropSwing::SwingBack() { zx::Tween::MoveLocal(gameObject(), rest_ - swing, halfPeriod, 0, zx::Ease::InOutSine); }

ZX_REGISTER(PropSwing) {
  c.field("swing", &PropSwing::swing);
  c.field("halfPeriod", &PropSwing::halfPeriod);
  c.method("SwingOut", &PropSwing::SwingOut);
  c.method("SwingBack", &PropSwing::SwingBack);
}
