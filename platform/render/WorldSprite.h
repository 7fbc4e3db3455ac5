#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace zx {
class DrawRecord;
}

namespace zx {

// How an object of the level looks in the window: a picture (by resource
// name) or, without one, a `shape` filled with `color`, standing on the
// object's position (bottom centre) and `width` x `height` world units large,
// times the transform's scale. A negative x scale mirrors the picture.
//
// A shape can shade from `color` at its top to `colorBottom` at its bottom
// (`gradient`), and be turned by `tilt` degrees about its middle
// (anticlockwise on the screen).
class WorldSprite : public Component {
public:
  enum class Shape { Box, Ellipse, Rounded };

  Color color{1, 1, 1, 1};
  Shape shape = Shape::Box;
  bool gradient = false;
  Color colorBottom{1, 1, 1, 1};
  float tilt = 0;
  // Gives its own light (a lit window, a neon sign, the sky): drawn in its
  // colours whatever the ambient light and the lamps.
  bool emissive = false;
  // Upright bands across the shape (awning stripes, paving joints, a dashed
  // line): every `stripePeriod` world units along its width, from its left
  // edge, a band `stripeShare` of that period wide in `stripeColor`. A
  // period of 0 draws none; a clear base colour leaves only the bands.
  float stripePeriod = 0;
  float stripeShare = 0.5f;
  Color stripeColor{1, 1, 1, 1};
  float width = 1;
  float height = 1;
  std::string sprite;
  // Sprites are drawn far to near (by depth: negative z is farther); a positive offset draws this
  // one in front of others at the same depth.
  float sortOffset = 0;

  // Notes every field that changes how the sprite looks, and the local
  // pose of its transform and of every parent's: two sprites with equal
  // notes, drawn through the same view and light, draw the same pixels.
  void NoteLook(DrawRecord& record) const;

  // Only drawn: never walked each frame.
  bool TakesFrameHooks() const override { return false; }
};

}  // namespace zx
