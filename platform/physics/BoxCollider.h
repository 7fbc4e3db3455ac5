#pragma once
#include "platform/physics/Collider.h"

namespace zx {

// An axis-aligned box of `size` (full edge lengths, scaled by the object's
// scale) around `center`.
class BoxCollider : public Collider {
public:
  Vec3 size = Vec3::One();

  CollisionShape ShapeAt(const Transform::Pose& pose) const override;

protected:
  Dimensions OwnDimensions() const override { return {size, 0}; }
};

}  // namespace zx
