#pragma once
#include "platform/core/Math.h"
#include "platform/render/CanvasRect.h"
#include "platform/render/ScreenRect.h"

namespace zx {

// Where the 1280 x 720 canvas sits in a window: scaled uniformly to fit and
// centred, so a window of another shape gets bars on two sides.
class CanvasLayout {
public:
  CanvasLayout(int windowWidth, int windowHeight);

  // Window pixels per canvas unit.
  float scale() const { return scale_; }
  ScreenRect ToScreen(const CanvasRect& rect) const;
  CanvasRect ToCanvas(const ScreenRect& rect) const;
  // A window pixel position in canvas units (z is 0).
  Vec3 ToCanvas(float pixelX, float pixelY) const;

private:
  float scale_;
  float originX_, originY_;  // window pixel of the canvas centre
};

}  // namespace zx
