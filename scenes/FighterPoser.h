#pragma once
#include <memory>

#include "platform/core/Ref.h"
#include "platform/render/FigureRig.h"
#include "scenes/FighterKey.h"
#include "scenes/FighterLook.h"

namespace zx {
class Animator;
}
class HitFlash;
class PlayerCombat;

// Poses a fighter's figure from its animator each time it is drawn: the
// state's key poses at the clip's time, the weapon the hero holds, a white
// flash after a blow, and for enemies a fade once they lie dead.
class FighterPoser {
public:
  static constexpr float kDeathFadeStart = 1.6f;  // seconds into the death, once the body lies still
  static constexpr float kDeathFadeSeconds = 0.9f;
  static constexpr double kFramesPerSecond = 30;

  zx::Ref<zx::Animator> animator;
  zx::Ref<HitFlash> flash;
  zx::Ref<PlayerCombat> combat;  // the hero's, for the weapon in hand; none for enemies
  float height = 1.8f;
  float hipHeight = 1;
  float lyingHip = 0.15f;
  bool fadesOnDeath = false;

  FighterPoser(const FighterLook& look);
  void operator()(zx::FigurePose& pose) const;
  // The pose for one key (no flash, no weapon).
  void Apply(const FighterKey& key, zx::FigurePose& pose) const;
  // The key pose for an animator state at `seconds` into it, of a clip `duration` long.
  static FighterKey KeyFor(const std::string& state, double seconds, float duration, bool loop);
};
