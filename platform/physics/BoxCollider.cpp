#include "platform/physics/BoxCollider.h"

#include "platform/core/ClassDB.h"
#include "platform/core/Transform.h"

namespace zx {

CollisionShape BoxCollider::WorldShape() const {
  const Transform& t = transform();
  return CollisionShape::Box(t.TransformPoint(center), size.Scale(t.lossyScale()) * 0.5f);
}

ZX_REGISTER(BoxCollider) {
  c.base<Collider>();
  ZX_FIELD(BoxCollider, size);
}

}  // namespace zx
