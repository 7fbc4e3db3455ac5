/*
 * Turns a pose into a world capsule, whose segment is the scaled height less one radius at each
 * end.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ClassDB.h"
#include "platform/core/Transform.h"

namespace zx {

CollisionShape CapsuleCollider::ShapeAt(const Transform::Pose& pose) const {
  const Vec3 s = pose.scale;
  const float scales[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  // A direction outside 0..2 falls back to y.
  const int axis = direction >= 0 && direction <= 2 ? direction : 1;
  const Vec3 along = axis == 0 ? Vec3::Right() : (axis == 1 ? Vec3::Up() : Vec3::Forward());
  const float radiusScale = std::max(scales[(axis + 1) % 3], scales[(axis + 2) % 3]);
  const float r = radius * radiusScale;
  // With radius 0.5, height 2, direction 1 and scale (2, 1, 1), r is 1 and 1 - 1 leaves 0: a
  // sphere.
  const float halfSegment = std::max(0.0f, height * scales[axis] * 0.5f - r);
  const Vec3 c = pose.TransformPoint(center);
  return CollisionShape::Capsule(c - along * halfSegment, c + along * halfSegment, r);
}

ZX_REGISTER(CapsuleCollider) {
  c.base<Collider>();
  ZX_FIELD(CapsuleCollider, radius);
  ZX_FIELD(CapsuleCollider, height);
  ZX_FIELD(CapsuleCollider, direction);
}

}  // namespace zx
