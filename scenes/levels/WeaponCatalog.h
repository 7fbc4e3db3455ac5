#pragma once
#include <string>

#include "combat/Weapon.h"

// The weapons that lie in the levels: "Pipe" (wears out by the hits it
// lands) and "Bat" (wears out by the swings, knocks down).
class WeaponCatalog {
public:
  static bool Has(const std::string& kind);
  // The weapon of that kind; an unknown kind is logged and gives a Pipe.
  static Weapon Get(const std::string& kind);
};
