#pragma once
#include <vector>

#include "combat/DamageObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ids.h"
#include "platform/core/Math.h"
#include "platform/physics/CollisionShape.h"
#include "platform/physics/Layers.h"

// The one way a hit travels from an attacker to its targets, shared by the
// hero and the enemies: a box in front of the attacker, found colliders of
// the hit layers, and Hit(attack) on each one's damageable component.
class HitCheck {
public:
  static constexpr float kDefaultZRange = 2;

  struct Attack {
    const DamageObject* damage = nullptr;  // the attack record; its inflictor is never hit
    zx::Vec3 position{};                   // the attacker's position
    int facing = 1;                        // sign on the world x axis (DIRECTION)
    float hitZRange = kDefaultZRange;       // depth reach
    zx::LayerMask hitLayers = 0;
  };

  // Centre: position + up * collHeight + world x * (collDistance * facing);
  // half extents (CollSize / 2, CollSize / 2, hitZRange / 2); no rotation.
  static zx::CollisionShape HitBox(const DamageObject& damage, zx::Vec3 position, int facing, float hitZRange);

  // Hits each damageable once, in the order the query finds their colliders,
  // leaving out the objects in `skip`; gives the objects struck.
  static std::vector<zx::GameObject*> Strike(const Attack& attack, const std::vector<zx::ObjectId>& skip = {});
  // True when anything was struck.
  static bool Deliver(const Attack& attack) { return !Strike(attack).empty(); }
};
