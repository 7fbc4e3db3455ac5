#pragma once
#include <vector>

#include "platform/render/ScreenRect.h"
#include "platform/render/WorldSprite.h"

namespace zx {

// The outline of a sprite's shape in window pixels, as a convex polygon that
// a painter fills as a fan. Each point carries how far down the shape it lies
// before any tilt (0 at the top, 1 at the bottom), for a top-to-bottom gradient.
class ShapeOutline {
public:
  struct Point {
    float x = 0, y = 0;
    float share = 0;
  };

  // `rect` turned by `tiltDegrees` about its middle, anticlockwise on the screen.
  static std::vector<Point> Of(WorldSprite::Shape shape, const ScreenRect& rect, float tiltDegrees);
  // Segments of a full ellipse; a rounded box uses a quarter of them per corner.
  static constexpr int kEllipseSegments = 32;
};

}  // namespace zx
