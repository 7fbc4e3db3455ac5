#include "platform/render/WorldSprite.h"

#include "platform/core/ClassDB.h"
#include "platform/core/Transform.h"
#include "platform/render/DrawRecord.h"

namespace zx {

// A field added to the sprite must be noted below, or a kept backdrop would
// not see it change: this fails to compile until the note is checked.
static_assert(sizeof(WorldSprite) - sizeof(Component) == 120, "note the new field in WorldSprite::NoteLook");

void WorldSprite::NoteLook(DrawRecord& record) const {
  // Noted as one block each (hundreds of sprites a frame): the fields, then each transform's pose.
  struct Look {
    Color color, colorBottom, stripeColor;
    float tilt, stripePeriod, stripeShare, width, height, sortOffset;
    int shape;
    unsigned char gradient, emissive, padding[2];
  };
  record.Add(Look{color, colorBottom, stripeColor, tilt, stripePeriod, stripeShare, width, height, sortOffset,
                  static_cast<int>(shape), gradient, emissive, {}});
  record.Add(sprite);
  struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  for (const Transform* t = &transform(); t; t = t->parent()) record.Add(Pose{t->localPosition, t->localRotation, t->localScale});
}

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
