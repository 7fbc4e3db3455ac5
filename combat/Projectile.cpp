/*
 * Moves the object in fixed steps and, after each move, tests first for a hit and then for a wall
 * or the end of the flight time. Each of these ends in Vanish, whose flag makes later steps do
 * nothing. Start fills in only the masks that are still zero.
 */
#include "combat/Projectile.h"

#include "combat/DamageObjectValue.h"
#include "combat/HitCheck.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"

void Projectile::Start() {
  if (HitLayerMask == 0) HitLayerMask = zx::Layers::Mask("Player");
  if (ObstacleLayer == 0) ObstacleLayer = zx::Layers::Mask("Environment");
}

void Projectile::FixedUpdate() {
  if (gone_) return;
  const float dt = zx::Time::fixedDeltaTime();
  zx::Transform& t = transform();
  // Normalizing keeps the pace independent of the direction's length: at speed 8, a 0.02 s step
  // covers 0.16 units.
  t.SetPosition(t.position() + direction.Normalized() * (speed * dt));
  flown_ += dt;
  const zx::Vec3 here = t.position();
  // The box is centred on the projectile: no reach or height of its own.
  DamageObject strike = damageObject;
  // Cleared on a copy, so the configured record keeps its own reach and height.
  strike.collDistance = 0;
  strike.collHeight = 0;
  const HitCheck::Attack attack{&strike, here, 1, hitZRange, HitLayerMask};
  // Returning here means a target touching a wall is still struck.
  if (!HitCheck::Strike(attack).empty()) return Vanish();
  const float half = damageObject.CollSize / 2;
  if (zx::Physics::CheckBox(here, {half, half, half}, ObstacleLayer, zx::QueryTriggers::Ignore) || flown_ >= lifeTime)
    Vanish();
}

void Projectile::Vanish() {
  gone_ = true;
  gameObject().world().Destroy(gameObject());
}

ZX_REGISTER(Projectile) {
  ZX_FIELD(Projectile, speed);
  ZX_FIELD(Projectile, direction);
  ZX_FIELD(Projectile, damageObject);
  ZX_FIELD(Projectile, HitLayerMask);
  ZX_FIELD(Projectile, ObstacleLayer);
  ZX_FIELD(Projectile, hitZRange);
  ZX_FIELD(Projectile, lifeTime);
}
