#include "platform/render/WorldSprite.h"

#include "platform/core/ClassDB.h"

namespace zx {

ZX_REGISTER(WorldSprite) {
  c.field("color", &WorldSprite::color);
  c.field("width", &WorldSprite::width);
  c.field("height", &WorldSprite::height);
  c.field("sprite", &WorldSprite::sprite);
  c.field("sortOffset", &WorldSprite::sortOffset);
}

}  // namespace zx
