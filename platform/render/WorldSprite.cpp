#include "platform/render/WorldSprite.h"

#include "platform/core/ClassDB.h"

namespace zx {

ZX_REGISTER(WorldSprite) {
  ZX_FIELD(WorldSprite, color);
  ZX_FIELD(WorldSprite, width);
  ZX_FIELD(WorldSprite, height);
  ZX_FIELD(WorldSprite, sprite);
  ZX_FIELD(WorldSprite, sortOffset);
}

}  // namespace zx
