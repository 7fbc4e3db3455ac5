#include "platform/render/WorldPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/effects/EffectBursts.h"
#include "platform/render/FigureLayout.h"
#include "platform/render/SdlPainter.h"
#include "platform/render/WorldLighting.h"
#include "platform/render/WorldProjection.h"
#include "platform/render/WorldSprite.h"
#include "platform/render/WorldFigure.h"
#include "platform/render/WorldView.h"

namespace zx {
namespace {

bool OffScreen(const ScreenRect& r, int width, int height) {
  return r.x + r.w < 0 || r.y + r.h < 0 || r.x > width || r.y > height;
}

// Pools lie on the floor band, under the sprites; halos shine over them.
void PaintGlows(const std::vector<WorldLighting::Glow>& glows, bool onGround, const ScreenRect& ground,
                SdlPainter& painter) {
  if (onGround) painter.PushClip(ground);
  for (const WorldLighting::Glow& glow : glows) {
    if (glow.onGround != onGround) continue;
    if (onGround)
      painter.FillRect(glow.rect, glow.color);
    else
      painter.FillRoundedRect(glow.rect, glow.rect.w / 2, glow.color);
  }
  if (onGround) painter.PopClip();
}

}  // namespace

void WorldPainter::Paint(const World& world, SdlPainter& painter, int windowWidth, int windowHeight) {
  const WorldView* view = WorldProjection::FindView(world);
  const WorldProjection projection(view, windowWidth, windowHeight);
  const WorldLighting lighting(world, view);
  painter.Clear(lighting.Ambient(view ? view->backgroundColor : WorldView::kDefaultBackground));

  const float groundTop = std::max(0.0f, projection.GroundTop());
  const ScreenRect ground{0, groundTop, static_cast<float>(windowWidth), windowHeight - groundTop};
  painter.FillRect(ground, lighting.Ambient(view ? view->groundColor : WorldView::kDefaultGround));
  const std::vector<WorldLighting::Glow> glows = lighting.Glows(projection);
  PaintGlows(glows, true, ground, painter);

  ShapeMesh shapes;
  FigureLayout::Placed placed;
  for (const WorldSprite* sprite : WorldProjection::SpritesFarToNear(world)) {
    if (const auto* figure = dynamic_cast<const WorldFigure*>(sprite)) {
      shapes.Clear();
      if (FigureLayout::Place(*figure, projection, lighting, windowWidth, windowHeight, shapes, placed)) {
        painter.FillShapes(shapes);  // the shadow
        painter.DrawFigure(placed.rig, placed.pose, placed.at, placed.light);
      }
      continue;
    }
    const Transform& t = sprite->transform();
    const Vec3 scale = t.lossyScale();
    const ScreenRect rect =
        projection.SpriteRect(t.position(), sprite->width * std::abs(scale.x), sprite->height * std::abs(scale.y));
    if (rect.IsEmpty() || OffScreen(rect, windowWidth, windowHeight)) continue;
    if (sprite->sprite.empty())
      painter.FillRect(rect, lighting.Lit(sprite->color, t.position()));
    else
      painter.DrawPicture(sprite->sprite, rect, lighting.Lit(sprite->color, t.position()), scale.x < 0);
  }
  shapes.Clear();
  EffectBursts::AddTo(projection, shapes);
  painter.FillShapes(shapes);
  PaintGlows(glows, false, ground, painter);
}

}  // namespace zx
