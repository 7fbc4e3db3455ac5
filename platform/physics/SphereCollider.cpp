#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ClassDB.h"
#include "platform/core/Transform.h"

namespace zx {

CollisionShape SphereCollider::WorldShape() const {
  const Transform::Pose pose = transform().WorldPose();
  const Vec3 s = pose.scale;
  const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return CollisionShape::Sphere(pose.TransformPoint(center), radius * scale);
}

ZX_REGISTER(SphereCollider) {
  c.base<Collider>();
  c.field("radius", &SphereCollider::radius);
}

}  // namespace zx
