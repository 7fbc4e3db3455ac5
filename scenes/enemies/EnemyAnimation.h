#pragma once
#include <memory>

#include "platform/anim/AnimatorController.h"
#include "scenes/enemies/EnemyType.h"

// An enemy type's animation controller: idle and walk by "MovementSpeed",
// its attack clips (each calls "CheckForHit", or "ThrowProjectile", at its
// impact time), defence, staggers, the knock-down and stand-up, and death.
// One controller per type, shared by every enemy of that type.
class EnemyAnimation {
public:
  static std::shared_ptr<const zx::AnimatorController> ControllerFor(const EnemyType& type);
};
