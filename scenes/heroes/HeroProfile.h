#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "scenes/FighterLook.h"
#include "scenes/UnitAttack.h"

// Everything that makes one hero differ from another in a fight.
struct HeroProfile {
  int number = 1;
  std::string name;
  zx::Color colour;  // the hero's own colour: the top it wears, its portrait's trim
  FighterLook look;
  int maxHp = 20;
  float walkSpeed = 3;
  float jumpForce = 8;
  std::vector<UnitAttack> punches;  // the punch chain, 2 to 4 entries
  std::vector<UnitAttack> kicks;    // the kick chain
  UnitAttack jumpKick;
  UnitAttack groundPunch;
  UnitAttack groundKick;
};
