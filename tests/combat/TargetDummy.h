#pragma once
#include <vector>

#include "combat/DamageObject.h"
#include "combat/IDamagable.h"
#include "platform/core/Component.h"

namespace combattest {

// A damageable that only remembers the attacks that reached it.
class TargetDummy : public zx::Component, public IDamagable<DamageObject> {
public:
  std::vector<DamageObject> hits;
  void Hit(DamageObject d) override { hits.push_back(d); }
};

}  // namespace combattest
