#pragma once

namespace zx {

class SdlPainter;
class World;

// Draws the level layer: the view's background, a floor band, then every
// world sprite far to near. What lies behind the farthest figure is drawn
// as kept pictures, one per parallax layer (SdlPainter::PaintLayer).
class WorldPainter {
public:
  static void Paint(const World& world, SdlPainter& painter, int windowWidth, int windowHeight);
};

}  // namespace zx
