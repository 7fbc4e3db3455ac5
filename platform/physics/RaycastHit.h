#pragma once
#include "platform/core/Math.h"

namespace zx {

class Collider;

// Where a ray first met a collider.
struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point{};
  Vec3 normal{};
  float distance = 0;
};

}  // namespace zx
