#pragma once
#include <string>

#include "combat/DamageObject.h"

// One attack of an enemy type as content: the attack record's numbers and
// when in its clip the blow lands (or the thrown object leaves the hand).
struct EnemyAttack {
  std::string trigger;
  int damage = 1;
  float duration = 0.6f;  // the clip's length; the enemy is ready again after it
  float impact = 0.3f;    // seconds into the clip
  float collSize = 1;
  float collDistance = 0.7f;
  float collHeight = 1.1f;
  bool knockDown = false;
  bool defenceOverride = false;
  bool throws = false;  // the clip throws the enemy's projectile instead of striking
  std::string hitSFX = "EnemyPunchHit";

  DamageObject Record() const {
    DamageObject d;
    d.animTrigger = trigger;
    d.damage = damage;
    d.duration = duration;
    d.hitSFX = hitSFX;
    d.knockDown = knockDown;
    d.DefenceOverride = defenceOverride;
    d.CollSize = collSize;
    d.collDistance = collDistance;
    d.collHeight = collHeight;
    return d;
  }
};
