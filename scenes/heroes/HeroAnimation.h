#pragma once
#include <memory>

#include "platform/anim/AnimatorController.h"
#include "scenes/heroes/HeroProfile.h"

// The hero's animation controller: locomotion, jump, the hero's own attack
// clips (each calls "CheckForHit" at its impact time; the combat component
// schedules "Ready" itself), reactions to hits, knock-down and death.
class HeroAnimation {
public:
  static std::shared_ptr<const zx::AnimatorController> BuildController(const HeroProfile& hero);
};
