/*
 * Turns an EnemyType, which is plain data, into a live enemy in the world. BuildEnemy creates the
 * object, adds its components one after another and hands the fresh EnemyAI to Configure, which
 * copies the fighting numbers across. The type is only read, so one type can serve many enemies.
 */
#include "scenes/enemies/EnemyFactory.h"

#include "combat/EnemyAI.h"
#include "combat/HealthBar.h"
#include "combat/HealthSystem.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/physics/Layers.h"
#include "scenes/UnitFigure.h"
#include "scenes/enemies/EnemyAnimation.h"

namespace {
// Space between the top of the enemy's height and its health bar: a type 1.8 high carries the bar
// at 2.1.
constexpr float kBarGap = 0.3f;

void Configure(EnemyAI& ai, const EnemyType& type) {
  // Attacks are appended in the type's order to a list that must start empty, because
  // counterAttack is an index into that same order.
  for (const UnitAttack& attack : type.attacks) ai.AttackList.push_back(attack.Record());
  ai.walkSpeed = type.walkSpeed;
  ai.walkBackwardSpeed = type.walkBackwardSpeed;
  ai.defendChance = type.defendChance;
  ai.attackInterval = type.attackInterval;
  ai.hitRecoveryTime = type.hitRecoveryTime;
  ai.KnockdownTimeout = type.knockdownTimeout;
  ai.sightDistance = type.sightDistance;
  ai.midRangeDistance = type.midRangeDistance;
  ai.farRangeDistance = type.farRangeDistance;
  ai.PickRandomAttack = type.pickRandomAttack;
  ai.AttackPlayerAirborne = type.attackPlayerAirborne;
  ai.canDefendDuringAttack = type.canDefendDuringAttack;
  ai.canHitDestroyableObjects = type.canHitDestroyableObjects;
  ai.hasKnockDownAnimation = type.hasKnockDownAnimation;
  ai.projectileTemplate = type.projectile;
  ai.counterAfterHits = type.counterAfterHits;
  ai.counterAttack = type.counterAttack;
  ai.armouredAttack = type.armouredAttack;
  ai.guardInChainChance = type.guardInChainChance;
  // A type without names switches random naming off, so the AI is not asked to pick from an empty
  // list.
  ai.pickARandomName = !type.names.empty();
  ai.enemyNamesList = type.names;
}
}  // namespace

zx::GameObject& BuildEnemy(zx::World& world, const EnemyType& type, const std::string& name, zx::Vec3 position) {
  zx::World::Batch batch(world);
  zx::GameObject& enemy = world.CreateObject(name);
  enemy.tag = "Enemy";
  enemy.layer = zx::Layers::NameToLayer("Enemy");
  enemy.transform().SetPosition(position);
  UnitFigure::AddBody(enemy, type.height);
  enemy.AddComponent<zx::Animator>().controller = EnemyAnimation::ControllerFor(type);
  auto& health = enemy.AddComponent<HealthSystem>();
  // Both values are set together so that the enemy starts with full health.
  health.MaxHp = health.CurrentHp = type.maxHp;
  Configure(enemy.AddComponent<EnemyAI>(), type);
  UnitFigure::AddLooks(enemy, type.look, nullptr);
  HealthBar::Attach(world, enemy, type.height + kBarGap);
  return enemy;
}
