#pragma once

namespace zx {

class SdlPainter;
class WorldLighting;
class WorldSprite;
struct ScreenRect;

// Fills a world sprite that has no picture: its shape, gradient, tilt and
// stripes, lit by the level's lights unless it gives its own light.
class WorldSpritePainter {
public:
  // `rect` is where the sprite stands in the window; stripes outside 0..windowWidth are skipped.
  static void Paint(const WorldSprite& sprite, const ScreenRect& rect, const WorldLighting& lighting,
                    SdlPainter& painter, int windowWidth);
};

}  // namespace zx
