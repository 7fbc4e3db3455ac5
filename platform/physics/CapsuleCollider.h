#pragma once
#include "platform/physics/Collider.h"

namespace zx {

// A capsule around `center`: `height` is the full length from end to end
// (caps included; never less than twice the radius) along the world axis
// `direction` (0 x, 1 y, 2 z; y by default, an upright unit).
class CapsuleCollider : public Collider {
public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  CollisionShape ShapeAt(const Transform::Pose& pose) const override;

protected:
  Dimensions OwnDimensions() const override { return {{radius, height, 0}, direction}; }
};

}  // namespace zx
