#pragma once
#include <string>

#include "combat/DamageObject.h"
#include "platform/anim/AnimatorController.h"

// One attack of a hero or an enemy type as content: the attack record's
// numbers plus when in its clip the blow lands (or, for a throw, the thrown
// object leaves the hand).
struct UnitAttack {
  std::string trigger;
  int damage = 0;
  float duration = 0.5f;  // the clip's length; the attacker is ready again after it
  float impact = 0.2f;    // seconds into the clip
  float collSize = 1;
  float collDistance = 0.7f;
  float collHeight = 1.1f;
  bool knockDown = false;
  bool slowMotion = false;
  bool defenceOverride = false;
  bool throws = false;  // the clip throws the attacker's projectile instead of striking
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

  // The attack's clip: it strikes (or throws) at `impact` and goes back to
  // "Idle"; its trigger starts it from any state. Nothing without a trigger.
  void AddClipTo(zx::AnimatorController& c) const {
    if (trigger.empty()) return;
    c.AddState(trigger, duration).Event(impact, throws ? "ThrowProjectile" : "CheckForHit").Then("Idle");
    c.OnTrigger(trigger, trigger);
  }
};
