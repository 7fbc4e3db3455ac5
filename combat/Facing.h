#pragma once
#include <cmath>

#include "combat/DIRECTION.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

// How a unit's facing shows in its body's rotation: the model looks along -z
// (yaw 180) when facing Left and along +z (yaw 0) when facing Right, and
// turns through yaw 90 between the two.
class Facing {
public:
  static float YawOf(DIRECTION d) { return d == DIRECTION::Left ? 180.0f : 0.0f; }
  // The yaw (0 to 360 degrees) of a rotation, from where it turns the forward axis.
  static float YawOfRotation(zx::Quat rotation) {
    const zx::Vec3 forward = rotation.Rotate(zx::Vec3::Forward());
    const float yaw = std::atan2(forward.x, forward.z) * 57.29578f;
    return yaw < 0 ? yaw + 360 : yaw;
  }
  // Left while the rounded yaw lies in 180 to 256 degrees, else Right.
  static DIRECTION FromYaw(float yawDegrees) {
    const float yaw = std::round(yawDegrees);
    return yaw >= 180 && yaw <= 256 ? DIRECTION::Left : DIRECTION::Right;
  }
  // True when `target` lies on the side of `self` that `facing` looks to.
  static bool IsFacing(DIRECTION facing, const zx::GameObject& self, const zx::GameObject& target) {
    const float dx = target.transform().position().x - self.transform().position().x;
    return (dx > 0 && facing == DIRECTION::Left) || (dx < 0 && facing == DIRECTION::Right);
  }
  // The facing towards `target` (Left when it lies at larger x).
  static DIRECTION Towards(const zx::GameObject& self, const zx::GameObject& target) {
    return target.transform().position().x > self.transform().position().x ? DIRECTION::Left : DIRECTION::Right;
  }
};
