#pragma once
#include "platform/physics/Collider.h"

namespace zx {

// A sphere of `radius` around `center`; the radius grows with the largest
// axis of the object's scale.
class SphereCollider : public Collider {
public:
  float radius = 0.5f;

  CollisionShape ShapeAt(const Transform::Pose& pose) const override;

protected:
  Dimensions OwnDimensions() const override { return {{radius, 0, 0}, 0}; }
};

}  // namespace zx
