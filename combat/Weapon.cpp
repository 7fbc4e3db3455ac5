/*
 * Wears a held weapon down and drops its broken remains.
 */
#include "combat/Weapon.h"

#include "combat/ObjectTemplates.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"

void Weapon::useWeapon() { timesToUse = zx::Clamp(timesToUse - 1, 0, kMaxUses); }

void Weapon::onHitSomething() {
  if (degenerateType == DEGENERATETYPE::DEGENERATEONHIT) useWeapon();
  // Checked after the wear above, so going from 2 uses to 1 gives the next hit the breaking sound.
  if (timesToUse == 1) damageObject.hitSFX = breakSound;
}

void Weapon::BreakWeapon() {
  zx::GameObject* hand = handModel.get();
  if (!hand || WeaponEndState.empty()) return;
  ObjectTemplates::Create(hand->world(), WeaponEndState, nullptr, hand->transform().position());
}
