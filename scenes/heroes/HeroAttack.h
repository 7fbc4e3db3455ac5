#pragma once
#include <string>

#include "combat/DamageObject.h"

// One attack of a hero as content: the attack record's numbers plus when in
// its clip the blow lands.
struct HeroAttack {
  std::string trigger;
  int damage = 0;
  float duration = 0.5f;  // the clip's length; the hero is ready again after it
  float impact = 0.2f;    // seconds into the clip when the hit check runs
  float collSize = 1;
  float collDistance = 0.7f;
  float collHeight = 1.1f;
  bool knockDown = false;
  bool slowMotion = false;
  bool defenceOverride = false;
  std::string hitSFX;

  DamageObject Record(bool groundAttack = false) const {
    DamageObject d;
    d.animTrigger = trigger;
    d.damage = damage;
    d.duration = duration;
    d.hitSFX = hitSFX;
    d.knockDown = knockDown;
    d.slowMotionEffect = slowMotion;
    d.DefenceOverride = defenceOverride;
    d.isGroundAttack = groundAttack;
    d.CollSize = collSize;
    d.collDistance = collDistance;
    d.collHeight = collHeight;
    return d;
  }
};
