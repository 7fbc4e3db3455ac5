#pragma once
#include <string>

#include "platform/core/Math.h"

namespace zx {

// Named visual effects (hit sparks, dust, pickup flashes).
class Effects {
public:
  // Shows the effect `name` at a point: recorded as a "vfx" record with the
  // name, and drawn in the level when the name has a look (EffectBursts).
  // Nothing for an empty name.
  static void ShowEffect(const std::string& name, Vec3 position);
};

}  // namespace zx
