/*
 * Converts between canvas units, with y up from the centre, and window pixels, with y down from
 * the top left, using one scale for both axes.
 */
#include "platform/render/CanvasLayout.h"

#include <algorithm>

#include "platform/ui/Canvas.h"

namespace zx {

// A 1920 x 720 window gives min(1.5, 1) = 1, leaving bars left and right.
CanvasLayout::CanvasLayout(int windowWidth, int windowHeight)
    : scale_(std::max(0.0f, std::min(windowWidth / Canvas::kReferenceWidth, windowHeight / Canvas::kReferenceHeight))),
      originX_(windowWidth / 2.0f),
      originY_(windowHeight / 2.0f) {}

ScreenRect CanvasLayout::ToScreen(const CanvasRect& rect) const {
  const float w = rect.width * scale_, h = rect.height * scale_;
  return {originX_ + rect.centreX * scale_ - w / 2, originY_ - rect.centreY * scale_ - h / 2, w, h};
}

CanvasRect CanvasLayout::ToCanvas(const ScreenRect& rect) const {
  // At scale 0 the division has no meaning, so the result is empty.
  if (scale_ <= 0) return {};
  const Vec3 centre = ToCanvas(rect.x + rect.w / 2, rect.y + rect.h / 2);
  return {centre.x, centre.y, rect.w / scale_, rect.h / scale_};
}

Vec3 CanvasLayout::ToCanvas(float pixelX, float pixelY) const {
  if (scale_ <= 0) return {};
  return {(pixelX - originX_) / scale_, (originY_ - pixelY) / scale_, 0};
}

}  // namespace zx
