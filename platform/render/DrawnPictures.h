#pragma once
#include <string>

#include "platform/core/Math.h"
#include "platform/render/ScreenRect.h"

namespace zx {

class SdlPainter;

// Interface pictures the window draws by code instead of loading a file:
// "coin" (a gold coin with a rim and a shine), "switch-on" and "switch-off"
// (a rounded on/off switch with its knob to the right or left),
// "night-skyline" (a dusk sky with stars and the moon over two rows of towers
// with lit windows, kept as a picture per size). Drawn at any size, tinted by
// `tint` (white: as designed).
class DrawnPictures {
public:
  // False (and nothing drawn) when `name` is not one of them.
  static bool Draw(const std::string& name, const ScreenRect& rect, Color tint, SdlPainter& painter);

private:
  static void Coin(const ScreenRect& rect, Color tint, SdlPainter& painter);
  static void Switch(bool on, const ScreenRect& rect, Color tint, SdlPainter& painter);
  static void Skyline(const ScreenRect& rect, Color tint, SdlPainter& painter);
  static void PaintSkyline(const ScreenRect& box, Color tint, SdlPainter& painter);
};

}  // namespace zx
