#pragma once
#include "scenes/heroes/HeroProfile.h"

// The nine heroes of the game, by hero number (1 to 9, as the profile keeps it).
class HeroCatalog {
public:
  static constexpr int kHeroCount = 9;

  // Hero `heroNumber`; an unknown number is logged and gives hero 1.
  static const HeroProfile& Get(int heroNumber);
  static bool Has(int heroNumber) { return heroNumber >= 1 && heroNumber <= kHeroCount; }
};
