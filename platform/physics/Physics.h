#pragma once
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/Layers.h"
#include "platform/physics/QueryTriggers.h"
#include "platform/physics/RaycastHit.h"

namespace zx {

class Collider;
class PhysicsSystem;

// The physics queries and settings of the running engine (see PhysicsSystem
// for the simulation). Queries find enabled colliders on active objects whose
// layer is in `mask`, touching counts, and results come in collider creation
// order; without an engine they find nothing.
class Physics {
public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // An axis-aligned box (no rotation); zero half extents make a flat or
  // line-shaped box that finds what touches it.
  static std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, LayerMask mask = kAllLayers,
                                           QueryTriggers triggers = QueryTriggers::Include);
  static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::Include);
  // The capsule around the segment p0..p1 (the centres of its end spheres).
  static std::vector<Collider*> OverlapCapsule(Vec3 p0, Vec3 p1, float radius, LayerMask mask = kAllLayers,
                                               QueryTriggers triggers = QueryTriggers::Include);
  static bool CheckBox(Vec3 center, Vec3 halfExtents, LayerMask mask = kAllLayers,
                       QueryTriggers triggers = QueryTriggers::Include);
  static bool CheckSphere(Vec3 center, float radius, LayerMask mask = kAllLayers,
                          QueryTriggers triggers = QueryTriggers::Include);
  static bool CheckCapsule(Vec3 p0, Vec3 p1, float radius, LayerMask mask = kAllLayers,
                           QueryTriggers triggers = QueryTriggers::Include);
  // The nearest collider that a ray from `origin` along `direction` meets
  // within `maxDistance` (ties go to the older collider). Colliders the ray
  // starts inside are not hit.
  static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                           LayerMask mask = kAllLayers,
                                           QueryTriggers triggers = QueryTriggers::Include);

  // Added to the velocity of bodies that use gravity, per second; (0, -9.81, 0).
  static Vec3 Gravity();
  static void SetGravity(Vec3 gravity);
  // The layers that bodies rest on; Layers::GroundLayers() by default.
  static LayerMask GroundMask();
  static void SetGroundMask(LayerMask mask);
};

}  // namespace zx
