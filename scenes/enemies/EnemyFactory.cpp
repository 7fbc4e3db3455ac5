#include "scenes/enemies/EnemyFactory.h"

#include "combat/EnemyAI.h"
#include "combat/HealthBar.h"
#include "combat/HealthSystem.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/WorldSprite.h"
#include "scenes/enemies/EnemyAnimation.h"

namespace {
constexpr float kRadius = 0.35f;
constexpr float kBarGap = 0.3f;

zx::Color Darker(zx::Color c) { return {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a}; }

void AddBody(zx::GameObject& enemy, const EnemyType& type) {
  enemy.AddComponent<zx::Rigidbody>();
  auto& capsule = enemy.AddComponent<zx::CapsuleCollider>();
  capsule.radius = kRadius;
  capsule.height = type.height;
  capsule.center = {0, type.height / 2, 0};
}

void AddLooks(zx::World& world, zx::GameObject& enemy, const EnemyType& type) {
  auto& sprite = enemy.AddComponent<zx::WorldSprite>();
  sprite.color = type.colour;
  sprite.width = type.width;
  sprite.height = type.height;
  // Like the hero, the body looks towards local -x; the fist shows the facing.
  zx::GameObject& fist = world.CreateObject("Fist", &enemy);
  fist.transform().localPosition = {-type.width / 2, type.height * 0.62f, 0};
  auto& fistSprite = fist.AddComponent<zx::WorldSprite>();
  fistSprite.color = Darker(type.colour);
  fistSprite.width = 0.3f;
  fistSprite.height = 0.25f;
  fistSprite.sortOffset = 0.01f;
}

void Configure(EnemyAI& ai, const EnemyType& type) {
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
  AddBody(enemy, type);
  enemy.AddComponent<zx::Animator>().controller = EnemyAnimation::ControllerFor(type);
  auto& health = enemy.AddComponent<HealthSystem>();
  health.MaxHp = health.CurrentHp = type.maxHp;
  Configure(enemy.AddComponent<EnemyAI>(), type);
  AddLooks(world, enemy, type);
  HealthBar::Attach(world, enemy, type.height + kBarGap);
  return enemy;
}
