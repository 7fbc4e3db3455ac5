/*
 * Defines the looks of the hit, block, landing and jump bursts, stored under the effect names.
 * Register runs during static initialisation, through the constant at the end, and needs no
 * explicit call.
 */
#include "scenes/FightEffects.h"

#include "platform/effects/EffectBursts.h"

void FightEffects::Register() {
  using Kind = zx::BurstStyle::Kind;
  zx::BurstStyle sparks;
  sparks.kind = Kind::Sparks;
  sparks.color = {1, 0.85f, 0.3f, 1};
  sparks.core = {1, 1, 0.9f, 0.9f};
  sparks.count = 12;
  sparks.life = 0.28f;
  sparks.speed = 4;
  sparks.size = 0.05f;
  zx::EffectBursts::SetStyle("HitEffect", sparks);

  // Starts as a copy of the sparks, so speed 4 and size 0.05 carry over; changing those above
  // changes the block too.
  zx::BurstStyle block = sparks;
  block.kind = Kind::Ring;
  block.color = {0.55f, 0.85f, 1, 1};
  block.core = {0.8f, 0.95f, 1, 0.6f};
  block.count = 10;
  block.life = 0.3f;
  zx::EffectBursts::SetStyle("DefendEffect", block);

  zx::BurstStyle dust;
  dust.kind = Kind::Puffs;
  dust.color = {0.75f, 0.7f, 0.62f, 0.7f};
  dust.core = {0, 0, 0, 0};
  dust.count = 8;
  dust.life = 0.45f;
  dust.speed = 3;
  dust.size = 0.12f;
  zx::EffectBursts::SetStyle("LandDust", dust);
  // The jump reuses the landing dust with fewer, shorter-lived puffs: 6 for 0.35 instead of 8 for
  // 0.45.
  dust.count = 6;
  dust.life = 0.35f;
  zx::EffectBursts::SetStyle("JumpDust", dust);
}

namespace {
// Scenes register themselves as the program starts; the effects' looks come with them.
const bool kRegistered = (FightEffects::Register(), true);
}  // namespace
