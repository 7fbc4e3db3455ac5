/*
 * Places the sphere in the world from its object's pose.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ClassDB.h"
#include "platform/core/Transform.h"

namespace zx {

CollisionShape SphereCollider::ShapeAt(const Transform::Pose& pose) const {
  const Vec3 s = pose.scale;
  // Absolute values keep mirroring from flipping the radius's sign: scale (-3, 1, 2) turns radius
  // 0.5 into 1.5.
  const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return CollisionShape::Sphere(pose.TransformPoint(center), radius * scale);
}

ZX_REGISTER(SphereCollider) {
  c.base<Collider>();
  ZX_FIELD(SphereCollider, radius);
}

}  // namespace zx
