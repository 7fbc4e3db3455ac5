/*
 * Works out the colours of lit things and the translucent shapes of the lamps' glows for one
 * picture. The constructor takes a snapshot of the ambient colours, the eye's depth and the usable
 * lamps; the colour methods multiply a base colour by these and, except for Ambient and Sky, mix
 * in fog. Fog and sky settings are read from RenderSettings at each call, not from the snapshot,
 * so they have to stay the same while one picture is drawn.
 */
#include "platform/render/WorldLighting.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Light.h"
#include "platform/render/DrawRecord.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/WorldProjection.h"
#include "platform/render/WorldView.h"

namespace zx {
namespace {
constexpr float kHaloAlpha = 0.14f;
constexpr float kPoolAlpha = 0.07f;
// One eighth: the rings shrink from full size to 0.125 of it, so the innermost never reaches zero.
constexpr float kRingStep = 1.0f / WorldLighting::kGlowRings;

Color Times(Color c, Color by) { return {c.r * by.r, c.g * by.g, c.b * by.b, c.a}; }

ScreenRect Around(float cx, float cy, float halfWidth, float halfHeight) {
  return {cx - halfWidth, cy - halfHeight, halfWidth * 2, halfHeight * 2};
}

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}
}  // namespace

WorldLighting::WorldLighting(const World& world, const WorldView* view) {
  const Color light = view ? view->ambientLight : Color{1, 1, 1, 1};
  ambient_ = Times(light, RenderSettings::ambientEquatorColor);
  skyAmbient_ = Times(light, RenderSettings::ambientSkyColor);
  groundAmbient_ = Times(light, RenderSettings::ambientGroundColor);
  if (view) {
    centreZ_ = view->CurrentCentreZ();
    const GameObject* eye = view->eye.get();
    // Without an eye object, the eye is taken to stand the view's distance in front of its centre.
    eyeZ_ = eye ? eye->transform().position().z : centreZ_ + view->eyeDistance;
  } else {
    eyeZ_ = WorldView::kDefaultEyeDistance;
  }
  for (const Light* light : world.FindObjectsOfType<Light>()) {
    // Dropping lamps without range here is what lets Lit divide by the range unchecked.
    if (!light->isActiveAndEnabled() || light->intensity <= 0 || light->range <= 0) continue;
    lights_.push_back({light->transform().position(), light->color, light->intensity, light->range, light->haloSize});
  }
}

// WorldPainter hands this record to its backdrop layers as part of what they draw from, so a new
// setting that changes a colour or glow has to be added here too.
void WorldLighting::Note(DrawRecord& record) const {
  record.Add(ambient_), record.Add(skyAmbient_), record.Add(groundAmbient_), record.Add(eyeZ_), record.Add(centreZ_);
  record.Add(lights_.size());
  for (const Lamp& lamp : lights_) record.Add(lamp);
  record.Add(RenderSettings::fog), record.Add(RenderSettings::fogMode), record.Add(RenderSettings::fogColor);
  record.Add(RenderSettings::fogStartDistance), record.Add(RenderSettings::fogEndDistance);
  record.Add(RenderSettings::skybox.has_value());
  if (RenderSettings::skybox) record.Add(*RenderSettings::skybox);
}

Color WorldLighting::Ambient(Color base) const { return Times(base, ambient_); }

Color WorldLighting::Sky(Color base) const { return Times(base, skyAmbient_); }

Color WorldLighting::Ground(Color base) const { return Fogged(Times(base, groundAmbient_), {0, 0, centreZ_}); }

Color WorldLighting::Fogged(Color base, Vec3 position) const {
  // Only depth counts: things at one z get the same fog wherever they stand along the street.
  const float amount = RenderSettings::FogAmount(std::fabs(eyeZ_ - position.z));
  return amount > 0 ? Mix(base, RenderSettings::fogColor, amount) : base;
}

Color WorldLighting::Lit(Color base, Vec3 position) const {
  Color factor = ambient_;
  for (const Lamp& lamp : lights_) {
    // Lamps light the ground below them: distance across the street plane.
    const float d = std::hypot(position.x - lamp.position.x, position.z - lamp.position.z);
    // Falls off in a straight line to zero at the range: intensity 2 and range 10 give 1.2 at
    // distance 4, which adds 0.6 to a channel where the lamp's colour is 0.5.
    const float share = lamp.intensity * std::max(0.0f, 1 - d / lamp.range);
    factor.r += lamp.color.r * share;
    factor.g += lamp.color.g * share;
    factor.b += lamp.color.b * share;
  }
  // Capped after all lamps are summed, so light can bring a colour back to its base value but not
  // beyond; fog comes last and can still lighten it.
  factor = {std::min(1.0f, factor.r), std::min(1.0f, factor.g), std::min(1.0f, factor.b), 1};
  return Fogged(Times(base, factor), position);
}

// The ground pools are ellipses seen at the view's angle, built from
// horizontal strips (shared by all rings, so their edges line up) for a
// painter that only fills rectangles.
static void AddPool(std::vector<WorldLighting::Glow>& glows, float cx, float cy, float halfWidth, float halfHeight,
                    Color colour) {
  constexpr int kStrips = 32;
  const float strip = halfHeight * 2 / kStrips;
  if (strip <= 0) return;
  for (int ring = 0; ring < WorldLighting::kGlowRings; ++ring) {
    const float size = 1 - ring * kRingStep;
    const float ringHalfHeight = halfHeight * size;
    for (int i = 0; i < kStrips; ++i) {
      const float middle = -halfHeight + (i + 0.5f) * strip;
      // Skips strips whose middle lies outside this ring, which also keeps the root below above
      // zero. The outermost ring fills all 32 strips, the one of half size 16, the innermost 4.
      if (std::fabs(middle) >= ringHalfHeight) continue;
      const float across = halfWidth * size * std::sqrt(1 - (middle * middle) / (ringHalfHeight * ringHalfHeight));
      glows.push_back({{cx - across, cy - halfHeight + i * strip, across * 2, strip}, colour, true});
    }
  }
}

// PaintGlows draws a whole halo from its first ring and then steps on by kGlowRings, so each lamp
// must add exactly that many rings, side by side, outermost first and in one colour.
std::vector<WorldLighting::Glow> WorldLighting::Glows(const WorldProjection& projection) const {
  std::vector<Glow> pools, halos;
  const float ppu = projection.pixelsPerUnit();
  for (const Lamp& lamp : lights_) {
    const float x = projection.ScreenX(lamp.position.x);
    // The pool's ends are the floor points one range nearer and farther in depth. Half their
    // distance on screen is its half height, so the view's angle flattens the ellipse while its
    // width stays the full range.
    const float poolTop = projection.ScreenY(0, lamp.position.z - lamp.range);
    const float poolBottom = projection.ScreenY(0, lamp.position.z + lamp.range);
    const float haloY = projection.ScreenY(lamp.position.y, lamp.position.z);
    Color pool = lamp.color, halo = lamp.color;
    pool.a = std::min(1.0f, kPoolAlpha * lamp.intensity);
    halo.a = std::min(1.0f, kHaloAlpha * lamp.intensity);
    AddPool(pools, x, (poolTop + poolBottom) / 2, lamp.range * ppu, std::fabs(poolBottom - poolTop) / 2, pool);
    for (int ring = 0; ring < kGlowRings; ++ring) {
      const float radius = lamp.haloSize * ppu * (1 - ring * kRingStep);
      halos.push_back({Around(x, haloY, radius, radius), halo, false});
    }
  }
  // Pools lie on the floor, under every halo.
  pools.insert(pools.end(), halos.begin(), halos.end());
  return pools;
}

}  // namespace zx
