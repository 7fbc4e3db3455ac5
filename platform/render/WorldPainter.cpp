#include "platform/render/WorldPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/render/SdlPainter.h"
#include "platform/render/WorldProjection.h"
#include "platform/render/WorldSprite.h"
#include "platform/render/WorldView.h"

namespace zx {
namespace {

bool OffScreen(const ScreenRect& r, int width, int height) {
  return r.x + r.w < 0 || r.y + r.h < 0 || r.x > width || r.y > height;
}

}  // namespace

void WorldPainter::Paint(const World& world, SdlPainter& painter, int windowWidth, int windowHeight) {
  const WorldView* view = WorldProjection::FindView(world);
  const WorldProjection projection(view, windowWidth, windowHeight);
  painter.Clear(view ? view->backgroundColor : WorldView::kDefaultBackground);

  const float groundTop = std::max(0.0f, projection.GroundTop());
  painter.FillRect({0, groundTop, static_cast<float>(windowWidth), windowHeight - groundTop},
                   view ? view->groundColor : WorldView::kDefaultGround);

  for (const WorldSprite* sprite : WorldProjection::SpritesFarToNear(world)) {
    const Transform& t = sprite->transform();
    const Vec3 scale = t.lossyScale();
    const ScreenRect rect =
        projection.SpriteRect(t.position(), sprite->width * std::abs(scale.x), sprite->height * std::abs(scale.y));
    if (rect.IsEmpty() || OffScreen(rect, windowWidth, windowHeight)) continue;
    if (sprite->sprite.empty())
      painter.FillRect(rect, sprite->color);
    else
      painter.DrawPicture(sprite->sprite, rect, sprite->color, scale.x < 0);
  }
}

}  // namespace zx
