#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace zx {

// A lamp of the level. While it is enabled on an active object the window
// draws its glow (a halo around the object and a pool on the ground below
// it, `range` units across each way) and brightens the sprites within
// `range` of it on the ground plane, fading with distance. Switching it off
// (disabling the component) takes both away.
class Light : public Component {
public:
  Color color{1, 0.85f, 0.55f, 1};
  // 1 adds the full colour at the light's own place.
  float intensity = 1;
  float range = 3;
  // Radius of the halo around the light, in world units.
  float haloSize = 0.5f;

  // Only read by the window: never walked each frame.
  bool TakesFrameHooks() const override { return false; }
};

}  // namespace zx
