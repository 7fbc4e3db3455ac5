/*
 * Turns a pose into a world box, halving the scaled edge lengths because CollisionShape::Box takes
 * half extents.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/ClassDB.h"
#include "platform/core/Transform.h"

namespace zx {

CollisionShape BoxCollider::ShapeAt(const Transform::Pose& pose) const {
  return CollisionShape::Box(pose.TransformPoint(center), size.Scale(pose.scale) * 0.5f);
}

ZX_REGISTER(BoxCollider) {
  c.base<Collider>();
  ZX_FIELD(BoxCollider, size);
}

}  // namespace zx
