#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace zx {
class WorldSprite;
}

// Makes an item on the ground ask to be picked up: its look (`bobber`, a
// child) floats up and down a little and the glow under it breathes, both
// on the game's scaled clock, so they rest while the game is paused. The
// pickup itself stays where it lies: only the child moves.
class PickupGlow : public zx::Component {
public:
  zx::ObjectRef bobber;
  zx::Ref<zx::WorldSprite> glow;
  float lift = 0.12f;      // height of the look at its lowest
  float bob = 0.1f;        // how far it rises above that
  float period = 1.4f;     // seconds for one rise and fall
  float glowLow = 0.3f;   // the glow's opacity at its faintest...
  float glowHigh = 0.75f;  // ...and at its brightest

  void Update() override;
  // Where the look stands and how bright the glow is at game time `t`.
  float LiftAt(float t) const;
  float GlowAt(float t) const;
};
