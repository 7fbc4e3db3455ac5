#pragma once
#include <vector>

#include "combat/EnemyActions.h"

// The enemy's decisions each frame: wait until the hero comes in sight, then
// turn to it, attack when in reach and the attack interval has passed, or
// else walk to the distance its tactic asks for.
class EnemyAI : public EnemyActions {
public:
  bool enableAI = true;
  std::vector<UNITSTATE> ActiveAIStates;

  EnemyAI();
  void Update() override;

private:
  void Think();
  void FollowTactic();
};
