#pragma once
#include "combat/UNITSTATE.h"
#include "platform/core/Component.h"

// The hero's current state. Enemies keep theirs in EnemyActions::enemyState.
class UnitState : public zx::Component {
public:
  UNITSTATE currentState = UNITSTATE::IDLE;
  void SetState(UNITSTATE state) { currentState = state; }
};
