#pragma once
#include "combat/DamageObject.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Layers.h"

// A thrown object that flies straight on and delivers its attack record to
// the first damageable it meets (by the hit protocol), then is gone. It is
// also gone when it meets a wall or has flown for lifeTime seconds.
class Projectile : public zx::Component {
public:
  float speed = 8;
  zx::Vec3 direction{1, 0, 0};
  DamageObject damageObject;     // its inflictor is the thrower
  zx::LayerMask HitLayerMask = 0;     // "Player" when left empty
  zx::LayerMask ObstacleLayer = 0;    // "Environment" when left empty
  float hitZRange = 1;
  float lifeTime = 3;

  void Start() override;
  void FixedUpdate() override;

private:
  void Vanish();
  float flown_ = 0;
  bool gone_ = false;
};
