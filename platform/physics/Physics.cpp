/*
 * Forwards static queries and settings to the PhysicsSystem. Each overlap query builds a
 * CollisionShape and goes through one helper, and the Check forms ask whether the matching list is
 * empty. Reads use Find and fall back to an empty result or a default when it gives no system,
 * while the setters go through Get.
 */
#include "platform/physics/Physics.h"

#include "platform/core/ClassDB.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"

namespace zx {
namespace {
std::vector<Collider*> Overlap(const CollisionShape& shape, LayerMask mask, QueryTriggers triggers) {
  // Without a physics system no collider was ever enabled.
  const PhysicsSystem* physics = PhysicsSystem::Find();
  return physics ? physics->Overlap(shape, mask, triggers) : std::vector<Collider*>{};
}
}  // namespace

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, LayerMask mask, QueryTriggers triggers) {
  return Overlap(CollisionShape::Box(center, halfExtents), mask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask, QueryTriggers triggers) {
  return Overlap(CollisionShape::Sphere(center, radius), mask, triggers);
}

std::vector<Collider*> Physics::OverlapCapsule(Vec3 p0, Vec3 p1, float radius, LayerMask mask,
                                               QueryTriggers triggers) {
  return Overlap(CollisionShape::Capsule(p0, p1, radius), mask, triggers);
}

bool Physics::CheckBox(Vec3 center, Vec3 halfExtents, LayerMask mask, QueryTriggers triggers) {
  // The whole list is built and then dropped, so a check costs as much as the overlap query
  // itself; a caller that needs the colliders too should call only the latter.
  return !OverlapBox(center, halfExtents, mask, triggers).empty();
}

bool Physics::CheckSphere(Vec3 center, float radius, LayerMask mask, QueryTriggers triggers) {
  return !OverlapSphere(center, radius, mask, triggers).empty();
}

bool Physics::CheckCapsule(Vec3 p0, Vec3 p1, float radius, LayerMask mask, QueryTriggers triggers) {
  return !OverlapCapsule(p0, p1, radius, mask, triggers).empty();
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                           QueryTriggers triggers) {
  const PhysicsSystem* physics = PhysicsSystem::Find();
  return physics ? physics->Raycast(origin, direction, maxDistance, mask, triggers) : std::nullopt;
}

Vec3 Physics::Gravity() {
  const PhysicsSystem* physics = PhysicsSystem::Find();
  // Without a system the default is reported, which is also what a caller sees after a SetGravity
  // that found none to write to.
  return physics ? physics->gravity : PhysicsSystem::kDefaultGravity;
}

void Physics::SetGravity(Vec3 gravity) {
  if (PhysicsSystem* physics = PhysicsSystem::Get()) physics->gravity = gravity;
}

LayerMask Physics::GroundMask() {
  const PhysicsSystem* physics = PhysicsSystem::Find();
  // The system's own mask wins once there is one; until then this reads the mask kept in Layers.
  return physics ? physics->groundMask : Layers::GroundLayers();
}

void Physics::SetGroundMask(LayerMask mask) {
  // Only the system's mask changes; Layers::GroundLayers() keeps its value.
  if (PhysicsSystem* physics = PhysicsSystem::Get()) physics->groundMask = mask;
}

ZX_REGISTER(Physics) {
  c.method("Gravity", &Physics::Gravity);
  c.method("SetGravity", &Physics::SetGravity);
}

}  // namespace zx
