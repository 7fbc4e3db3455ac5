#pragma once
#include <optional>

#include "platform/core/Math.h"

namespace zx {

// A volume in world space as the physics queries see it: an axis-aligned box,
// or a capsule (a segment swept by a radius; a sphere is a capsule whose
// segment is a point). Touching counts as overlapping, within a small slop so
// that shapes meeting exactly at a face are found despite rounding.
struct CollisionShape {
  enum class Kind { Box, Capsule };

  struct RayHit {
    float distance = 0;
    Vec3 point{};
    Vec3 normal{};
  };

  static constexpr float kContactSlop = 1e-5f;

  Kind kind = Kind::Box;
  Vec3 center{};       // box
  Vec3 halfExtents{};  // box, each >= 0
  Vec3 a{}, b{};       // capsule segment
  float radius = 0;    // capsule

  static CollisionShape Box(Vec3 center, Vec3 halfExtents);
  static CollisionShape Capsule(Vec3 a, Vec3 b, float radius);
  static CollisionShape Sphere(Vec3 center, float radius) { return Capsule(center, center, radius); }

  bool Overlaps(const CollisionShape& other) const;
  // Where a ray from `origin` along the unit vector `direction` first meets
  // the surface within `maxDistance`. A ray that starts inside finds nothing.
  std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;
  // The lowest world height of the volume.
  float Bottom() const;
};

}  // namespace zx
