#pragma once
#include "platform/core/Math.h"
#include "platform/render/ScreenRect.h"

namespace zx {

class SdlPainter;

// The drawn looks of picture-less interface images, each through a kept
// picture per size and colour (UiPictures).
class WidgetLooks {
public:
  // A raised button over `rect` in `face`: rounded corners, a darker lower
  // edge, a lighter top and a drop shadow just below `rect`. Pressed, the
  // edge and the shadow all but go, as if pushed into the screen.
  static void Button(const ScreenRect& rect, Color face, bool pressed, SdlPainter& painter);
  // A plain fill with a button's rounded corners.
  static void Rounded(const ScreenRect& rect, Color fill, SdlPainter& painter);
  // A rounded panel with a fine border a shade lighter than `fill`.
  static void Panel(const ScreenRect& rect, Color fill, SdlPainter& painter);
  // A soft oval filling `rect`, strongest at its middle at `color`: a shadow
  // in black, a glow in a light colour.
  static void Shadow(const ScreenRect& rect, Color color, SdlPainter& painter);

  // Corner radius of a button of that size, in pixels.
  static float ButtonRadius(float width, float height);
  // Pixels below a resting button that its shadow darkens.
  static int ShadowDrop(float height);
};

}  // namespace zx
