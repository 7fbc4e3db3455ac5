#include "platform/render/WorldPainter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <utility>

#include "platform/core/World.h"
#include "platform/effects/EffectBursts.h"
#include "platform/effects/FloatingTexts.h"
#include "platform/render/DrawRecord.h"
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

// Pools lie on the floor band, under the sprites; halos shine over them,
// each a stack of rings of one colour (outermost first), drawn as one.
void PaintGlows(const std::vector<WorldLighting::Glow>& glows, bool onGround, const ScreenRect& ground,
                SdlPainter& painter) {
  if (onGround) painter.PushClip(ground);
  for (std::size_t i = 0; i < glows.size();) {
    const WorldLighting::Glow& glow = glows[i];
    if (glow.onGround != onGround) {
      ++i;
      continue;
    }
    if (onGround) {
      painter.FillRect(glow.rect, glow.color);
      ++i;
      continue;
    }
    painter.FillHalo(glow.rect, glow.color, WorldLighting::kGlowRings);
    i += WorldLighting::kGlowRings;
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

// Behind the farthest figure, the backdrop's sprites in runs of one parallax
// factor each, far to near; the lamps' pools go with the first run that moves
// with the level, or make one of their own before all.
struct BackdropRun {
  float factor = 1;
  std::vector<const WorldSprite*>::const_iterator begin, end;
  bool withPools = false;
};

std::vector<BackdropRun> SplitByFactor(std::vector<const WorldSprite*>::const_iterator begin,
                                       std::vector<const WorldSprite*>::const_iterator end, bool pools) {
  std::vector<BackdropRun> runs;
  // Neighbours in a run mostly share a parent: its factor is looked up once.
  const GameObject* lastParent = nullptr;
  float lastParentFactor = 1;
  const auto parentFactor = [&](const GameObject& object) {
    if (object.parent() != lastParent) {
      lastParent = object.parent();
      lastParentFactor = lastParent ? ParallaxLayer::FactorOf(*lastParent) : 1;
    }
    return lastParentFactor;
  };
  for (auto it = begin; it != end; ++it) {
    const GameObject& object = (*it)->gameObject();
    const auto* own = object.GetComponent<ParallaxLayer>();
    const float factor = own && own->enabled() ? own->factor : parentFactor(object);
    if (runs.empty() || runs.back().factor != factor) runs.push_back({factor, it, it, false});
    runs.back().end = it + 1;
  }
  if (!pools) return runs;
  const auto level = std::find_if(runs.begin(), runs.end(), [](const BackdropRun& r) { return r.factor == 1; });
  if (level != runs.end())
    level->withPools = true;
  else
    runs.insert(runs.begin(), {1, begin, begin, true});
  return runs;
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

  // `width` is the target's: the window's, or a backdrop layer's picture's.
  const auto paintSprite = [&](const WorldSprite& sprite, float factor, const WorldProjection& seen, int width) {
    const Transform& t = sprite.transform();
    const Vec3 scale = t.lossyScale();
    const ScreenRect rect = seen.SpriteRect(t.position(), sprite.width * std::abs(scale.x),
                                            sprite.height * std::abs(scale.y), factor);
    if (rect.IsEmpty() || OffScreen(rect, width, windowHeight)) return;
    // Tilted shapes reach past their rectangle's corners.
    if (sprite.tilt == 0 && painter.OutsideClip(rect)) return;
    if (sprite.sprite.empty())
      WorldSpritePainter::Paint(sprite, rect, lighting, painter, width);
    else
      painter.DrawPicture(sprite.sprite, rect, lighting.Lit(sprite.color, t.position()), scale.x < 0);
  };
  // Everything behind the farthest figure is the backdrop: the sky and the
  // floor, then each parallax layer (whatever lies far behind, and the
  // street's far side with the lamps' pools, which moves with the level).
  // Each goes through a kept picture of its own that slides with its layer,
  // so a moving camera copies the backdrop rather than drawing it.
  const auto firstFigure = std::find_if(sprites.begin(), sprites.end(),
                                        [](const WorldSprite* s) { return dynamic_cast<const WorldFigure*>(s) != nullptr; });
  const bool pools = std::any_of(glows.begin(), glows.end(), [](const WorldLighting::Glow& g) { return g.onGround; });
  // From the farthest sprite that keeps changing (a sign swinging, a door
  // sliding) on, the backdrop is drawn straight, after the layers that lie
  // behind it: the street's own layer keeps its picture meanwhile. Only a
  // change among the sprites that move with the level cuts the backdrop, so
  // that the lamps' pools still go under all of those.
  const std::size_t backdropCount = static_cast<std::size_t>(firstFigure - sprites.begin());
  BackdropChanges& changes = painter.backdropChanges();
  std::size_t cut = changes.Observe(std::span(sprites.data(), backdropCount));
  std::vector<BackdropRun> runs = SplitByFactor(sprites.begin(), firstFigure, pools);
  const auto levelRun = std::find_if(runs.begin(), runs.end(), [](const BackdropRun& r) { return r.factor == 1; });
  if (cut != BackdropChanges::kNone &&
      (levelRun == runs.end() || cut <= static_cast<std::size_t>(levelRun->begin - sprites.begin())))
    cut = BackdropChanges::kNone;
  const auto liveFrom = cut == BackdropChanges::kNone ? firstFigure : sprites.begin() + static_cast<std::ptrdiff_t>(cut);
  // The kept runs end where the straight part begins.
  if (liveFrom != firstFigure) {
    const auto last = std::find_if(levelRun, runs.end(), [&](const BackdropRun& r) { return r.end >= liveFrom; });
    last->end = liveFrom;
    runs.erase(last + 1, runs.end());
  }
  const float centreX = projection.centreX();
  const Color floorColor = lighting.Ground(view ? view->groundColor : WorldView::kDefaultGround);
  // What each layer draws from besides its anchor: the view but for where it
  // looks along the street, the light, and the layer's sprites as they are.
  // Kept across frames only for the room it has grown.
  static thread_local std::vector<DrawRecord> inputs;
  inputs.resize(runs.size() + 1);
  DrawRecord& common = inputs[0];
  common.Clear();
  common.Add(projection.Anchored(0, 0)), common.Add(groundTop), common.Add(floorColor);
  common.Add(windowWidth), common.Add(windowHeight);
  common.Add(view ? view->backgroundColor : WorldView::kDefaultBackground);
  lighting.Note(common);
  std::vector<SdlPainter::Layer> layers;
  layers.push_back({centreX, 0,
                    [&](float, int margin) {
                      const float width = static_cast<float>(windowWidth + 2 * margin);
                      PaintSky(view, lighting, groundTop, static_cast<int>(width), painter);
                      painter.FillRect({0, groundTop, width, windowHeight - groundTop}, floorColor);
                    },
                    &common});
  // The pools' layer lays its own floor under them when nothing farther
  // reaches the floor band: the same pixels, but its picture is then opaque
  // there and the pools are not blended again every frame.
  bool floorUnderPools = true;
  for (auto run = runs.begin(); run != runs.end() && !run->withPools && floorUnderPools; ++run)
    for (auto it = run->begin; it != run->end && floorUnderPools; ++it) {
      const Transform& t = (*it)->transform();
      const ScreenRect rect = projection.SpriteRect(t.position(), (*it)->width * std::abs(t.lossyScale().x),
                                                    (*it)->height * std::abs(t.lossyScale().y));
      floorUnderPools = rect.IsEmpty() || rect.y + rect.h <= groundTop;
    }
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const BackdropRun& run = runs[i];
    DrawRecord& noted = inputs[i + 1];
    noted.Clear();
    noted.Append(common);
    noted.Add(run.factor), noted.Add(run.withPools), noted.Add(floorUnderPools);
    for (auto it = run.begin; it != run.end; ++it)
      noted.Add(*it), noted.Append(changes.Look(static_cast<std::size_t>(it - sprites.begin())));
    layers.push_back({centreX, run.factor * projection.pixelsPerUnit(),
                      [&](float anchor, int margin) {
                        const WorldProjection seen = projection.Anchored(anchor, static_cast<float>(margin));
                        const int width = windowWidth + 2 * margin;
                        const ScreenRect band{0, groundTop, static_cast<float>(width), windowHeight - groundTop};
                        if (run.withPools && floorUnderPools) painter.FillRect(band, floorColor);
                        if (run.withPools) PaintGlows(lighting.Glows(seen), true, band, painter);
                        for (auto it = run.begin; it != run.end; ++it) paintSprite(**it, run.factor, seen, width);
                      },
                      &noted});
  }
  painter.PaintLayers(layers);
  for (const BackdropRun& run : SplitByFactor(liveFrom, firstFigure, false))
    for (auto it = run.begin; it != run.end; ++it) paintSprite(**it, run.factor, projection, windowWidth);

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
    paintSprite(**it, ParallaxLayer::FactorOf((*it)->gameObject()), projection, windowWidth);
  }
  shapes.Clear();
  EffectBursts::AddTo(projection, shapes);
  painter.FillShapes(shapes);
  PaintGlows(glows, false, ground, painter);
  PaintFloatingTexts(projection, painter);
}

}  // namespace zx
