#pragma once
#include <string>

#include "combat/AttackType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// One attack: what it does to the target and the hit box it strikes with.
// Scenes configure one record per attack; the attacker sets `inflictor`
// each time it uses it.
struct DamageObject {
  std::string animTrigger;  // an attack with an empty trigger is not performed
  int damage = 0;
  float duration = 1;         // seconds until the attacker is ready again
  float comboResetTime = 0.5f;  // extra time after `duration` in which the next press continues a combo
  std::string hitSFX;
  bool knockDown = false;
  bool slowMotionEffect = false;
  bool DefenceOverride = false;
  bool isGroundAttack = false;
  float CollSize = 0;
  float collDistance = 0;
  float collHeight = 0;
  zx::ObjectRef inflictor;
  AttackType attackType = AttackType::Default;

  DamageObject() = default;
  DamageObject(int damage_, zx::GameObject* inflictor_) : damage(damage_), inflictor(inflictor_) {}
  bool HasTrigger() const { return !animTrigger.empty(); }
};
