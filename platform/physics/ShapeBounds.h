#pragma once
#include <algorithm>

#include "platform/core/Math.h"
#include "platform/physics/CollisionShape.h"

namespace zx {

// The axis-aligned box around a collision shape, for cheap tests before the
// exact ones.
struct ShapeBounds {
  Vec3 min{}, max{};

  static ShapeBounds Of(const CollisionShape& s) {
    if (s.kind == CollisionShape::Kind::Box) return {s.center - s.halfExtents, s.center + s.halfExtents};
    const Vec3 r{s.radius, s.radius, s.radius};
    const Vec3 lo{std::min(s.a.x, s.b.x), std::min(s.a.y, s.b.y), std::min(s.a.z, s.b.z)};
    const Vec3 hi{std::max(s.a.x, s.b.x), std::max(s.a.y, s.b.y), std::max(s.a.z, s.b.z)};
    return {lo - r, hi + r};
  }
};

}  // namespace zx
