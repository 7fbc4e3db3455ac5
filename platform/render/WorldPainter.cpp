#include "platform/render/WorldPainter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/World.h"
#include "platform/effects/EffectBursts.h"
#include "platform/effects/FloatingTexts.h"
#include "platform/render/FigureLayout.h"
#include "platform/render/ParallaxLayer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SdlPainter.h"
#include "platform/render/WorldSpritePainter.h"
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

// The scene's sky as a gradient down to the floor, in bands; without one, the view's background.
void PaintSky(const WorldView* view, const WorldLighting& lighting, float groundTop, int width, SdlPainter& painter) {
  const Color background = view ? view->backgroundColor : WorldView::kDefaultBackground;
  if (!RenderSettings::skybox) {
    painter.Clear(lighting.Ambient(background));
    return;
  }
  const SkyMaterial& sky = *RenderSettings::skybox;
  painter.Clear(lighting.Sky(sky.horizon));
  constexpr int kBands = 64;
  const float band = groundTop / kBands;
  for (int i = 0; i < kBands && band > 0; ++i) {
    const float t = (i + 0.5f) / kBands;
    const Color c{sky.top.r + (sky.horizon.r - sky.top.r) * t, sky.top.g + (sky.horizon.g - sky.top.g) * t,
                  sky.top.b + (sky.horizon.b - sky.top.b) * t, 1};
    painter.FillRect({0, i * band, static_cast<float>(width), band + 1}, lighting.Sky(c));
  }
}

// Each text inside a dark outline (dark copies of it pushed out each way),
// so that it reads on the street, the sky, the walls and the fighters alike.
void PaintFloatingTexts(const WorldProjection& projection, SdlPainter& painter) {
  for (const FloatingTexts::Placed& t : FloatingTexts::Place(projection)) {
    SdlPainter::TextLook look;
    look.pixelSize = std::max(8, static_cast<int>(t.pixelSize + 0.5f));
    look.bold = true;
    look.scaleX = look.scaleY = t.scale;  // one rendering of the text at every size it pops through
    const float w = t.pixelSize * 4, h = t.pixelSize * 2, d = std::max(1.0f, t.pixelSize * t.scale / 14);
    const ScreenRect box{t.x - w / 2, t.y - h / 2, w, h};
    look.color = {0.06f, 0.04f, 0.04f, t.color.a * 0.9f};
    for (const auto& [dx, dy] : {std::pair{-d, -d}, {d, -d}, {-d, d}, {d, d}})
      painter.DrawText(t.text, look, {box.x + dx, box.y + dy, box.w, box.h});
    look.color = t.color;
    painter.DrawText(t.text, look, box);
  }
}

}  // namespace

void WorldPainter::Paint(const World& world, SdlPainter& painter, int windowWidth, int windowHeight) {
  const WorldView* view = WorldProjection::FindView(world);
  const WorldProjection projection(view, windowWidth, windowHeight);
  const WorldLighting lighting(world, view);
  const float groundTop = std::max(0.0f, projection.GroundTop());
  const ScreenRect ground{0, groundTop, static_cast<float>(windowWidth), windowHeight - groundTop};
  const std::vector<WorldLighting::Glow> glows = lighting.Glows(projection);
  const std::vector<const WorldSprite*> sprites = WorldProjection::SpritesFarToNear(world);

  const auto paintSprite = [&](const WorldSprite& sprite) {
    const Transform& t = sprite.transform();
    const Vec3 scale = t.lossyScale();
    const ScreenRect rect = projection.SpriteRect(t.position(), sprite.width * std::abs(scale.x),
                                                  sprite.height * std::abs(scale.y),
                                                  ParallaxLayer::FactorOf(sprite.gameObject()));
    if (rect.IsEmpty() || OffScreen(rect, windowWidth, windowHeight)) return;
    if (sprite.sprite.empty())
      WorldSpritePainter::Paint(sprite, rect, lighting, painter, windowWidth);
    else
      painter.DrawPicture(sprite.sprite, rect, lighting.Lit(sprite.color, t.position()), scale.x < 0);
  };
  // Everything behind the farthest figure is the backdrop: the sky, the
  // floor, the lamps' pools and the street's far side. It mostly stands still
  // from frame to frame, so it goes through a kept picture.
  const auto firstFigure = std::find_if(sprites.begin(), sprites.end(),
                                        [](const WorldSprite* s) { return dynamic_cast<const WorldFigure*>(s) != nullptr; });
  painter.PaintKept([&] {
    PaintSky(view, lighting, groundTop, windowWidth, painter);
    painter.FillRect(ground, lighting.Ground(view ? view->groundColor : WorldView::kDefaultGround));
    PaintGlows(glows, true, ground, painter);
    for (auto it = sprites.begin(); it != firstFigure; ++it) paintSprite(**it);
  });

  ShapeMesh shapes;
  FigureLayout::Placed placed;
  for (auto it = firstFigure; it != sprites.end(); ++it) {
    if (const auto* figure = dynamic_cast<const WorldFigure*>(*it)) {
      shapes.Clear();
      if (FigureLayout::Place(*figure, projection, lighting, windowWidth, windowHeight, shapes, placed)) {
        painter.FillShapes(shapes);  // the shadow
        painter.DrawFigure(placed.rig, placed.pose, placed.at, placed.light);
      }
      continue;
    }
    paintSprite(**it);
  }
  shapes.Clear();
  EffectBursts::AddTo(projection, shapes);
  painter.FillShapes(shapes);
  PaintGlows(glows, false, ground, painter);
  PaintFloatingTexts(projection, painter);
}

}  // namespace zx
