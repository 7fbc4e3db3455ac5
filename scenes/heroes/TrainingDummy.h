#pragma once
#include <vector>

#include "combat/DamageObject.h"
#include "combat/IDamagable.h"
#include "platform/core/Component.h"

// A practice target for the training ground: takes every hit through its
// health and remembers the attacks that reached it.
class TrainingDummy : public zx::Component, public IDamagable<DamageObject> {
public:
  int hitCount = 0;
  int lastDamage = 0;

  void Hit(DamageObject d) override;
};
