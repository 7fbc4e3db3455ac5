#include "platform/render/WorldSprite.h"

#include "platform/core/ClassDB.h"

namespace zx {

ZX_REGISTER(WorldSprite) {
  ZX_FIELD(WorldSprite, color);
  ZX_FIELD(WorldSprite, width);
  ZX_FIELD(WorldSprite, height);
  ZX_FIELD(WorldSprite, sprite);
  ZX_FIELD(WorldSprite, sortOffset);
  ZX_FIELD(WorldSprite, gradient);
  ZX_FIELD(WorldSprite, colorBottom);
  ZX_FIELD(WorldSprite, tilt);
  ZX_FIELD(WorldSprite, emissive);
  ZX_FIELD(WorldSprite, stripePeriod);
  ZX_FIELD(WorldSprite, stripeShare);
  ZX_FIELD(WorldSprite, stripeColor);
  c.property("shape", [](const WorldSprite& s) { return static_cast<int>(s.shape); });
}

}  // namespace zx
