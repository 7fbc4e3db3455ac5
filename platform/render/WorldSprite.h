#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace zx {

// How an object of the level looks in the window: a picture (by resource
// name) or, without one, a rectangle of `color`, standing on the object's
// position (bottom centre) and `width` x `height` world units large, times the
// transform's scale. A negative x scale mirrors the picture.
class WorldSprite : public Component {
public:
  Color color{1, 1, 1, 1};
  float width = 1;
  float height = 1;
  std::string sprite;
  // Sprites are drawn far to near (by depth: negative z is farther); a positive offset draws this
  // one in front of others at the same depth.
  float sortOffset = 0;

  // Only drawn: never walked each frame.
  bool TakesFrameHooks() const override { return false; }
};

}  // namespace zx
