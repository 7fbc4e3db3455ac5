#include "scenes/levels/StreetBackdrop.h"

#include <algorithm>
#include <cmath>

#include "platform/render/ParallaxLayer.h"
#include "scenes/levels/LevelCamera.h"
#include "scenes/levels/SpritePiece.h"
#include "scenes/levels/StreetBuilder.h"

namespace {
// Half the width the window can show, at the farthest zoom, with a margin.
constexpr float kHalfView = 18;
constexpr float kSkyOffset = -100, kSunOffset = -90, kFarOffset = -80, kNearOffset = -70;
// Tower windows start above the shop fronts, which hide the rest.
constexpr float kWindowsFrom = 4.3f;
constexpr float kWindowPitch = 0.5f;

struct Row {
  float factor;
  float sortOffset;
  float minHeight, maxHeight;
  zx::Color colour;
  int seed;
};

zx::GameObject& Layer(zx::World& world, zx::GameObject& root, const char* name, float factor) {
  zx::GameObject& layer = world.CreateObject(name, &root);
  layer.AddComponent<zx::ParallaxLayer>().factor = factor;
  return layer;
}

float Share(unsigned h) { return static_cast<float>(h % 1000) / 1000.0f; }

void BuildSky(zx::World& world, zx::GameObject& root, const StreetPalette& palette, bool night) {
  zx::GameObject& sky = Layer(world, root, "Sky", 0);
  // From the horizon, hidden behind the shops, to about the window's top at rest.
  const zx::Vec3 at{0, 0, StreetBackdrop::kDepth};
  zx::WorldSprite& gradient =
      SpritePiece::Gradient(SpritePiece::Add(world, sky, "SkyGradient", at, palette.skyTop, kHalfView * 4, 7.2f, kSkyOffset),
                            palette.skyBottom);
  gradient.emissive = true;
  // The sun with a soft ring by day; the moon with two darker seas by night.
  const float r = palette.sunRadius;
  const zx::Vec3 sunAt{-3.2f, 5.0f, StreetBackdrop::kDepth};
  zx::GameObject& sunLayer = Layer(world, root, night ? "Moon" : "Sun", 0.05f);
  if (!night) {
    zx::Color ring = palette.sunOrMoon;
    ring.a = 0.25f;
    auto& halo = SpritePiece::Add(world, sunLayer, "SunHalo", sunAt - zx::Vec3{0, r, 0}, ring, r * 4, r * 4, kSunOffset);
    halo.shape = zx::WorldSprite::Shape::Ellipse;
    halo.emissive = true;
  }
  auto& disc = SpritePiece::Add(world, sunLayer, night ? "MoonDisc" : "SunDisc", sunAt, palette.sunOrMoon, r * 2, r * 2,
                                kSunOffset + 0.1f);
  disc.shape = zx::WorldSprite::Shape::Ellipse;
  disc.emissive = true;
  if (night) {
    const zx::Color sea{0.72f, 0.72f, 0.68f, 1};
    for (const zx::Vec3 spot : {zx::Vec3{0.2f, 0.9f, 0}, zx::Vec3{-0.25f, 0.45f, 0}}) {
      auto& s = SpritePiece::Add(world, sunLayer, "MoonSea", sunAt + spot, sea, r * 0.5f, r * 0.4f, kSunOffset + 0.2f);
      s.shape = zx::WorldSprite::Shape::Ellipse;
      s.emissive = true;
    }
  }
}

// Lit windows by night, one sprite each; by day a pale band of glass per column pair.
void TowerWindows(zx::World& world, zx::GameObject& layer, const Row& row, const StreetPalette& palette, float x,
                  float width, float height, int tower) {
  const float z = StreetBackdrop::kDepth;
  const int columns = std::max(1, static_cast<int>(width / kWindowPitch));
  const float pitch = width / static_cast<float>(columns);
  if (palette.litShare <= 0) {
    for (int c = 0; c < columns; c += 2) {
      const float cx = x + width / 2 - pitch * (static_cast<float>(c) + 0.5f);
      SpritePiece::Add(world, layer, "TowerGlass", {cx, kWindowsFrom, z}, palette.skylineGlass, pitch * 0.3f,
                       height - kWindowsFrom - 0.3f, row.sortOffset + 0.1f);
    }
    return;
  }
  for (int c = 0; c < columns; ++c)
    for (float y = kWindowsFrom; y + 0.45f < height; y += kWindowPitch) {
      const unsigned h = SpritePiece::Hash(tower * 31 + c, static_cast<int>(y * 4) + row.seed);
      if (Share(h) >= palette.litShare) continue;
      const float cx = x + width / 2 - pitch * (static_cast<float>(c) + 0.5f);
      auto& lit = SpritePiece::Add(world, layer, "TowerWindow", {cx, y, z},
                                   (h >> 10) % 4 == 0 ? palette.skylineLitCool : palette.skylineLit, pitch * 0.4f,
                                   0.24f, row.sortOffset + 0.1f);
      lit.emissive = true;
    }
}

void BuildRow(zx::World& world, zx::GameObject& root, const LevelData& level, const StreetPalette& palette,
              const Row& row, const char* name) {
  zx::GameObject& layer = Layer(world, root, name, row.factor);
  // The camera's centre runs from the street's start to its end; the layer
  // shows `factor` of that run, and a view's width either side.
  const float farCentre = StreetBuilder::X(level.Length()) + LevelCamera::kAreaViewOffset;
  const float from = row.factor * farCentre - kHalfView, to = kHalfView;
  int tower = 0;
  for (float x = to; x > from; ++tower) {
    const unsigned h = SpritePiece::Hash(tower + row.seed * 1000, level.map);
    const float width = 1.4f + Share(h) * 1.6f;
    const float height = row.minHeight + Share(h >> 8) * (row.maxHeight - row.minHeight);
    const float left = x;  // world x runs to the left: the tower spans [x - width, x]
    const float middle = left - width / 2;
    zx::WorldSprite& body =
        SpritePiece::Add(world, layer, "Tower", {middle, 0, StreetBackdrop::kDepth}, row.colour, width, height, row.sortOffset);
    zx::Color roof = row.colour;
    roof.r *= 0.8f, roof.g *= 0.8f, roof.b *= 0.8f;
    SpritePiece::Gradient(body, roof);
    body.color = roof;
    body.colorBottom = row.colour;
    if ((h >> 16) % 3 == 0)  // an aerial on some roofs
      SpritePiece::Add(world, layer, "Aerial", {middle, height, StreetBackdrop::kDepth}, roof, 0.06f, 0.9f,
                       row.sortOffset);
    TowerWindows(world, layer, row, palette, middle - width / 2, width, height, tower);
    x -= width + 0.3f + Share(h >> 20) * 1.2f;
  }
}
}  // namespace

void StreetBackdrop::Build(zx::World& world, zx::GameObject& root, const LevelData& level,
                           const StreetPalette& palette) {
  BuildSky(world, root, palette, level.night);
  BuildRow(world, root, level, palette, {kFarRowFactor, kFarOffset, 4.8f, 7, palette.skylineFar, 1}, "FarSkyline");
  BuildRow(world, root, level, palette, {kNearRowFactor, kNearOffset, 4.3f, 6.1f, palette.skylineNear, 2},
           "NearSkyline");
}
