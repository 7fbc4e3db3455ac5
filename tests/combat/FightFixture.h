#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/DamageObject.h"
#include "combat/HealthSystem.h"
#include "combat/IEnemyRoster.h"
#include "combat/PlayerCombat.h"
#include "combat/PlayerMovement.h"
#include "combat/UnitState.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/physics/Rigidbody.h"
#include "tests/combat/TargetDummy.h"

namespace combattest {

// A roster of enemies made up by the test.
class FakeRoster : public IEnemyRoster {
public:
  std::vector<Enemy> enemies;
  int deaths = 0, wakeUps = 0;
  std::vector<Enemy> Enemies() const override { return enemies; }
  void PlayerHasDied() override { ++deaths; }
  void EnableAllEnemyAIs() override { ++wakeUps; }
};

// A headless level: a floor, hero 1 with the fight's input and screens, and
// helpers to place targets, press keys and let time pass. Static state of the
// fight (input flags, the enemy roster, respawn point) starts clear.
class FightFixture : public ::testing::Test {
protected:
  FightFixture();
  ~FightFixture() override;

  zx::World& world() { return engine.world(); }

  // Hero 1 standing on the floor at `position`, settled for a few frames.
  zx::GameObject& SpawnHero(zx::Vec3 position = {});
  // A damageable box on `layer` standing at `position`.
  TargetDummy& SpawnTarget(const std::string& name, zx::Vec3 position, const std::string& layer = "Enemy");
  // An enemy's attack record with `inflictor` and `damage`.
  static DamageObject Attack(zx::GameObject& inflictor, int damage);
  zx::GameObject& Attacker(const std::string& name, zx::Vec3 position);

  PlayerCombat& combat() { return *hero->GetComponent<PlayerCombat>(); }
  PlayerMovement& movement() { return *hero->GetComponent<PlayerMovement>(); }
  HealthSystem& health() { return *hero->GetComponent<HealthSystem>(); }
  zx::Rigidbody& body() { return *hero->GetComponent<zx::Rigidbody>(); }
  UNITSTATE State() { return hero->GetComponent<UnitState>()->currentState; }
  zx::Vec3 HeroPosition() { return hero->transform().position(); }

  // Turns the hero at once (the facing sign on world x).
  void Face(DIRECTION dir);
  // A key press that lands in the next frame.
  void Press(const std::string& key);
  void Hold(const std::string& key);
  void Release(const std::string& key);
  void Frames(int count);
  void Seconds(double seconds);
  // Frames until `state` (at most `limit` seconds); false when it never came.
  bool RunUntil(UNITSTATE state, double limit = 3);

  zx::Engine engine;
  zx::GameObject* hero = nullptr;
  FakeRoster roster;

private:
  IEnemyRoster* previousRoster_ = nullptr;
  std::string previousGameManagerClass_;
};

}  // namespace combattest
