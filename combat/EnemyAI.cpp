/*
 * Decides once per frame what the enemy does: the body turns towards the facing already chosen,
 * then the distance to the target leads to noticing it, attacking, idling or walking. States
 * outside ActiveAIStates block new decisions, so an attack, stagger or fall ends by itself.
 */
#include "combat/EnemyAI.h"

#include "platform/core/ClassDB.h"
#include "platform/core/Time.h"

EnemyAI::EnemyAI() : ActiveAIStates{UNITSTATE::IDLE, UNITSTATE::WALK} {}

void EnemyAI::Update() {
  TurnBody(zx::Time::deltaTime());
  Think();
}

void EnemyAI::Think() {
  if (!target || !enableAI) {
    // Only a unit that is free to act goes idle: a stagger or a fall plays out.
    if (!isDead && StateIn(ActiveAIStates)) Idle();
    return;
  }
  const float distance = DistanceToTarget();
  range = RangeOf(distance);
  if (isDead) return;
  // The frame that spots the target only sets the flag; from then on sightDistance no longer
  // counts.
  if (!StateIn(ActiveAIStates) || !targetSpotted) {
    if (distance < sightDistance) targetSpotted = true;
    return;
  }
  LookAtTarget();
  // cliffSpotted comes from the last SafeMove.
  if (range == RANGE::ATTACKRANGE && !cliffSpotted) {
    const bool due = zx::Time::time() - lastAttackTime > attackInterval;
    if (due && (AttackPlayerAirborne || !TargetIsAirborne()))
      Attack();
    else
      Idle();
    return;
  }
  FollowTactic();
}

void EnemyAI::FollowTactic() {
  switch (enemyTactic) {
    case ENEMYTACTIC::ENGAGE:
      WalkTo(attackRangeDistance, 0);
      break;
    case ENEMYTACTIC::KEEPCLOSEDISTANCE:
      WalkTo(closeRangeDistance, RangeMarging);
      break;
    case ENEMYTACTIC::KEEPMEDIUMDISTANCE:
      WalkTo(midRangeDistance, RangeMarging);
      break;
    case ENEMYTACTIC::KEEPFARDISTANCE:
      WalkTo(farRangeDistance, RangeMarging);
      break;
    case ENEMYTACTIC::STANDSTILL:
      Idle();
      break;
  }
}

ZX_REGISTER(EnemyAI) {
  c.base<EnemyActions>();
  ZX_FIELD(EnemyAI, enableAI);
  ZX_FIELD(EnemyAI, ActiveAIStates);
}
