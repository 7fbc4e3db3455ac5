/*
 * Turns an attack record into an axis-aligned box in front of the attacker and calls Hit on what
 * the box touches. Strike finds colliders on the hit layers, maps each to its damageable and drops
 * repeats, the inflictor and skipped ids before it delivers the blow.
 */
#include "combat/HitCheck.h"

#include <algorithm>

#include "combat/IDamagable.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace {
using Damageable = IDamagable<DamageObject>;

// The damageable on the collider's object, or on the nearest ancestor (a
// unit's colliders may sit on child objects).
Damageable* DamageableOf(zx::GameObject* object) {
  // A disabled damageable is passed over and the search goes on upward.
  for (; object; object = object->parent())
    for (const auto& c : object->components())
      if (auto* d = dynamic_cast<Damageable*>(c.get()); d && c->isActiveAndEnabled()) return d;
  return nullptr;
}

bool Contains(const std::vector<zx::ObjectId>& ids, zx::ObjectId id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

zx::CollisionShape HitCheck::HitBox(const DamageObject& damage, zx::Vec3 position, int facing, float hitZRange) {
  // With position (2, 0, 0), collHeight 1, collDistance 1.5 and facing -1 the centre is (0.5, 1,
  // 0).
  const zx::Vec3 centre = position + zx::Vec3::Up() * damage.collHeight +
                          zx::Vec3::Right() * (damage.collDistance * static_cast<float>(facing));
  const float half = damage.CollSize / 2;
  return zx::CollisionShape::Box(centre, {half, half, hitZRange / 2});
}

std::vector<zx::GameObject*> HitCheck::Strike(const Attack& attack, const std::vector<zx::ObjectId>& skip) {
  std::vector<zx::GameObject*> struck;
  if (!attack.damage) return struck;
  // A copy: a target's reaction may change the attacker's current record.
  const DamageObject damage = *attack.damage;
  const zx::CollisionShape box = HitBox(damage, attack.position, attack.facing, attack.hitZRange);
  const zx::GameObject* inflictor = damage.inflictor.get();
  std::vector<Damageable*> hit;
  for (zx::Collider* collider : zx::Physics::OverlapBox(box.center, box.halfExtents, attack.hitLayers)) {
    Damageable* target = DamageableOf(&collider->gameObject());
    // Several colliders of one unit lead to the same target, which must take the blow once.
    if (!target || std::find(hit.begin(), hit.end(), target) != hit.end()) continue;
    // A cross-cast from the interface; it succeeds because DamageableOf found the target among an
    // object's components.
    auto& targetObject = dynamic_cast<zx::Component*>(target)->gameObject();
    if (&targetObject == inflictor || Contains(skip, targetObject.id())) continue;
    hit.push_back(target);
    struck.push_back(&targetObject);
    target->Hit(damage);
  }
  return struck;
}
