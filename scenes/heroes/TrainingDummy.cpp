/*
 * A practice target that counts hits, remembers the last damage and answers each blow with an
 * effect, a sound and a camera shake.
 */
#include "scenes/heroes/TrainingDummy.h"

#include "combat/CameraEffects.h"
#include "combat/HealthSystem.h"
#include "platform/audio/Sound.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/effects/Effects.h"

void TrainingDummy::Hit(DamageObject d) {
  ++hitCount;
  lastDamage = d.damage;
  const zx::Vec3 at = transform().position() + zx::Vec3::Up() * d.collHeight;
  zx::Effects::ShowEffect("HitEffect", at);
  zx::Sound::PlayClipAtPoint(d.hitSFX, at);
  CameraEffects::Shake(CameraEffects::kHitShake);
  // Health is optional: without it a hit is still counted and shown. With 3 health left, a hit of
  // 5 refills first and subtracts afterwards, so the blow does not land on the last 3 points.
  HealthSystem* health = gameObject().GetComponent<HealthSystem>();
  // A practice target never stays down.
  if (health && health->CurrentHp <= d.damage) health->AddHealth(health->MaxHp);
  if (health) health->SubstractHealth(d.damage);
}

ZX_REGISTER(TrainingDummy) {
  ZX_FIELD(TrainingDummy, hitCount);
  ZX_FIELD(TrainingDummy, lastDamage);
}
