#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "scenes/FighterLook.h"
#include "scenes/UnitAttack.h"

// Everything that makes one kind of enemy differ from another.
struct EnemyType {
  std::string name;
  zx::Color colour;  // what it wears, chosen to stand out on the street
  FighterLook look;
  float width = 0.8f;
  float height = 1.8f;
  int maxHp = 14;
  float walkSpeed = 1.95f;
  float walkBackwardSpeed = 1.2f;
  int defendChance = 0;
  float attackInterval = 1.2f;
  float hitRecoveryTime = 0.4f;
  float knockdownTimeout = 1;
  float sightDistance = 10;
  float midRangeDistance = 3;
  float farRangeDistance = 4.5f;
  bool pickRandomAttack = false;
  bool attackPlayerAirborne = false;
  bool canDefendDuringAttack = false;
  bool canHitDestroyableObjects = false;
  bool hasKnockDownAnimation = true;
  // Breaking a chain of blows (EnemyActions): counter after that many hits in
  // a row (0: never) with attacks[counterAttack], an attack with super armour
  // (-1: none), and the chance to block while staggered.
  int counterAfterHits = 0;
  int counterAttack = 0;
  int armouredAttack = -1;
  int guardInChainChance = 0;
  std::vector<UnitAttack> attacks;
  std::string names;       // one per line; a random one is picked when not empty
  std::string projectile;  // template thrown by a throwing attack
};
