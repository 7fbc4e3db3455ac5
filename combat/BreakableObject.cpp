/*
 * Turns blows into a single break. Hit gives sound and effect, then either breaks the prop at once
 * or passes the damage to its HealthSystem, whose callback returns through Death. Both ways end in
 * Break, where isBroken lets only the first call through.
 */
#include "combat/BreakableObject.h"

#include "combat/DamageObjectValue.h"
#include "combat/HealthSystem.h"
#include "combat/ObjectTemplates.h"
#include "platform/audio/Sound.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/effects/Effects.h"

namespace {
constexpr float kEffectHeight = 0.5f;
}

void BreakableObject::Hit(DamageObject d) {
  if (isBroken) return;
  const zx::Vec3 here = transform().position();
  zx::Sound::PlayClipAtPoint(hitSFX, here);
  zx::Effects::ShowEffect(hitEffect, here + zx::Vec3::Up() * kEffectHeight);
  HealthSystem* health = gameObject().GetComponent<HealthSystem>();
  // Without a HealthSystem there is nothing to run down, so the first hit breaks the prop even
  // when destroyOnHit is off.
  if (destroyOnHit || !health) {
    Break();
    return;
  }
  // Breaks through the "Death" callback when the health runs out.
  health->SubstractHealth(d.damage);
}

void BreakableObject::Death() { Break(); }

void BreakableObject::Break() {
  if (isBroken) return;
  // Set before anything is created, so a repeated call cannot leave a second item.
  isBroken = true;
  zx::World& world = gameObject().world();
  const zx::Vec3 here = transform().position();
  if (!destroyedPrefab.empty()) ObjectTemplates::Create(world, destroyedPrefab, nullptr, here);
  // At the default chance of 0 no draw is low enough, so nothing drops.
  if (!spawnItem.empty() && zx::Random::Range(0, 100) < spawnChance)
    ObjectTemplates::Create(world, spawnItem, nullptr, here);
  world.Destroy(gameObject());
}

ZX_REGISTER(BreakableObject) {
  ZX_FIELD(BreakableObject, hitSFX);
  ZX_FIELD(BreakableObject, hitEffect);
  ZX_FIELD(BreakableObject, destroyedPrefab);
  ZX_FIELD(BreakableObject, spawnItem);
  ZX_FIELD(BreakableObject, spawnChance);
  ZX_FIELD(BreakableObject, destroyOnHit);
  ZX_FIELD(BreakableObject, isBroken);
  ZX_METHOD(BreakableObject, Hit);
  ZX_METHOD(BreakableObject, Death);
  ZX_METHOD(BreakableObject, Break);
}
