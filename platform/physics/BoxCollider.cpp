#include "platform/physics/BoxCollider.h"

#include "platform/core/ClassDB.h"
#include "platform/core/Transform.h"

namespace zx {

CollisionShape BoxCollider::WorldShape() const {
  const Transform::Pose pose = transform().WorldPose();
  return CollisionShape::Box(pose.TransformPoint(center), size.Scale(pose.scale) * 0.5f);
}

ZX_REGISTER(BoxCollider) {
  c.base<Collider>();
  c.field("size", &BoxCollider::size);
}

}  // namespace zx
