#include "platform/render/WorldSpritePainter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/SdlPainter.h"
#include "platform/render/ShapeOutline.h"
#include "platform/render/WorldLighting.h"
#include "platform/render/WorldSprite.h"

namespace zx {
namespace {

// The bands of one period after another across the rect, those in the window only.
void PaintStripes(const WorldSprite& sprite, const ScreenRect& rect, Color colour, SdlPainter& painter,
                  int windowWidth) {
  if (sprite.width <= 0 || sprite.stripeShare <= 0) return;
  const float period = rect.w * sprite.stripePeriod / sprite.width;
  if (period < 1) return;  // thinner than a pixel: nothing to tell apart
  const float band = period * std::min(sprite.stripeShare, 1.0f);
  const float first = std::max(0.0f, std::floor((0 - rect.x) / period));
  for (float x = rect.x + first * period; x < rect.x + rect.w && x < windowWidth; x += period) {
    const float w = std::min(band, rect.x + rect.w - x);
    painter.FillRect({x, rect.y, w, rect.h}, colour);
  }
}

}  // namespace

void WorldSpritePainter::Paint(const WorldSprite& sprite, const ScreenRect& rect, const WorldLighting& lighting,
                               SdlPainter& painter, int windowWidth) {
  const Vec3 at = sprite.transform().position();
  const auto lit = [&](Color c) { return sprite.emissive ? c : lighting.Lit(c, at); };
  const Color top = lit(sprite.color);
  // An upright box is one fill, or rows of one for a gradient; other shapes and tilts go through their outline.
  if (sprite.shape == WorldSprite::Shape::Box && sprite.tilt == 0) {
    if (sprite.gradient)
      painter.FillGradientRect(rect, top, lit(sprite.colorBottom));
    else
      painter.FillRect(rect, top);
  } else {
    const Color bottom = sprite.gradient ? lit(sprite.colorBottom) : top;
    painter.FillOutline(ShapeOutline::Of(sprite.shape, rect, sprite.tilt), top, bottom);
  }
  if (sprite.stripePeriod > 0) PaintStripes(sprite, rect, lit(sprite.stripeColor), painter, windowWidth);
}

}  // namespace zx
