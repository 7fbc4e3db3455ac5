#pragma once
#include "platform/physics/Collider.h"

namespace zx {

// A sphere of `radius` around `center`; the radius grows with the largest
// axis of the object's scale.
class SphereCollider : public Collider {
public:
  float radius = 0.5f;

  CollisionShape WorldShape() const override;
};

}  // namespace zx
