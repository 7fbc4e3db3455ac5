#pragma once
#include <string>
#include <vector>

#include "scenes/enemies/EnemyType.h"

// The enemy types of the levels, by name: "Runner" (fast, weak, never
// defends), "Thug" (slow, two punches, defends now and then), "Brawler"
// (a knock-down kick, defends often) and "Boss" (the last fight of a map).
class EnemyCatalog {
public:
  // The type of that name; an unknown name is logged and gives a Thug.
  static const EnemyType& Get(const std::string& name);
  // The type as it fights in level `level` (1 to 30): tougher, harder-hitting,
  // quicker and more guarded as the levels go on, and slower to strike in the
  // first two levels, which teach the fight.
  static EnemyType ForLevel(const std::string& name, int level);
  static bool Has(const std::string& name);
  static std::vector<std::string> Names();
};
