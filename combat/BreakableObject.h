#pragma once
#include <string>

#include "combat/DamageObject.h"
#include "combat/IDamagable.h"
#include "platform/core/Component.h"

// A prop that breaks under blows (a crate, a barrel): each hit plays its
// sound; it breaks on the first hit when destroyOnHit is set, else when its
// health runs out. Breaking leaves the destroyed replacement behind and, by
// chance, an item (both template names, see ObjectTemplates).
class BreakableObject : public zx::Component, public IDamagable<DamageObject> {
public:
  std::string hitSFX;
  std::string hitEffect = "HitEffect";
  std::string destroyedPrefab;
  std::string spawnItem;
  int spawnChance = 0;  // percent
  bool destroyOnHit = true;

  bool isBroken = false;

  void Hit(DamageObject d) override;
  // The health component's "Death" callback.
  void Death();
  void Break();
};
