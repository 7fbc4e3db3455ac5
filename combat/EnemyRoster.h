#pragma once
#include <vector>

#include "combat/IEnemyRoster.h"

// The hero's view of EnemyManager's enemies. One is installed at start and
// again whenever an enemy starts with no roster in place.
class EnemyRoster : public IEnemyRoster {
public:
  std::vector<Enemy> Enemies() const override;
  void PlayerHasDied() override;
  void EnableAllEnemyAIs() override;

  static EnemyRoster& Instance();
  // Installs the enemy side's roster unless another one is in place.
  static void InstallIfNone();
};
