/*
 * Floats an item's look and fades its glow from a single cosine wave of game time. Update reads
 * the clock once and passes it to LiftAt and GlowAt, so both peak together.
 */
#include "scenes/levels/PickupGlow.h"

#include <cmath>
#include <numbers>

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldSprite.h"

namespace {
// 0 at the bottom of the swing, 1 at the top.
float Wave(float t, float period) {
  // A zero or negative period would break the division, so the wave rests at its lowest point.
  if (period <= 0) return 0;
  // With period 1.4, t = 0.7 gives 0.5 - 0.5 * cos(pi) = 1, so the default lift is 0.12 + 0.1 =
  // 0.22.
  return 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * t / period);
}
}  // namespace

float PickupGlow::LiftAt(float t) const { return lift + bob * Wave(t, period); }

float PickupGlow::GlowAt(float t) const { return glowLow + (glowHigh - glowLow) * Wave(t, period); }

void PickupGlow::Update() {
  const float t = zx::Time::time();
  if (zx::GameObject* look = bobber.get()) {
    // Only y is replaced; x and z keep what they were given.
    zx::Vec3 p = look->transform().localPosition;
    p.y = LiftAt(t);
    look->transform().localPosition = p;
  }
  if (zx::WorldSprite* g = glow.get()) g->color.a = GlowAt(t);
}

ZX_REGISTER(PickupGlow) {
  ZX_FIELD(PickupGlow, lift);
  ZX_FIELD(PickupGlow, bob);
  ZX_FIELD(PickupGlow, period);
  ZX_FIELD(PickupGlow, glowLow);
  ZX_FIELD(PickupGlow, glowHigh);
}
