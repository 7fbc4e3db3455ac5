#pragma once
#include <string>

#include "combat/DEGENERATETYPE.h"
#include "combat/DamageObject.h"
#include "platform/core/Ref.h"

// A weapon the hero can pick up and swing until it wears out. Plain data set
// in the scene; the hero keeps a copy while it holds the weapon.
struct Weapon {
  static constexpr int kMaxUses = 1000;

  std::string weaponName;
  // Template names (ObjectTemplates): the model in the hero's hand and the
  // broken weapon left behind.
  std::string playerHandPrefab;
  std::string WeaponEndState;
  int timesToUse = 1;
  DEGENERATETYPE degenerateType = DEGENERATETYPE::DEGENERATEONUSE;
  DamageObject damageObject;
  std::string useSound;
  std::string breakSound;
  // The hand model created from `playerHandPrefab` once the weapon is equipped.
  zx::ObjectRef handModel;

  // Counts one use, never going below 0 (nor above kMaxUses).
  void useWeapon();
  // After a swing that hit: a use for weapons that wear on hit; the last
  // hit of a weapon sounds like it breaking.
  void onHitSomething();
  // Leaves the broken weapon where the hand model is.
  void BreakWeapon();
  bool IsSpent() const { return timesToUse <= 0; }
};
