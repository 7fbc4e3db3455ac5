#pragma once
#include <gtest/gtest.h>

#include <string>

#include "combat/DamageObject.h"
#include "combat/EnemyAI.h"
#include "combat/HealthSystem.h"
#include "combat/IEnemyRoster.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace combattest {

// A headless street for enemies: a floor, optionally the hero and its
// interface, and enemies built from the level content's types with their
// random spread switched off. The fight's static state (enemy lists, the
// roster, events) starts clear and is put back afterwards.
class EnemyFixture : public ::testing::Test {
protected:
  EnemyFixture();
  ~EnemyFixture() override;

  zx::World& world() { return engine.world(); }

  zx::GameObject& SpawnHero(zx::Vec3 position = {});
  // An enemy of `type` ("Runner", "Thug", "Brawler", "Boss") standing at `position`.
  EnemyAI& SpawnEnemy(const std::string& name, zx::Vec3 position, const std::string& type = "Thug");
  // A bare attack record from `inflictor`.
  static DamageObject Blow(zx::GameObject* inflictor, int damage);

  void Frames(int count);
  void Seconds(double seconds);
  // Frames until `enemy` is in `state` (at most `limit` seconds).
  bool RunUntil(const EnemyAI& enemy, UNITSTATE state, double limit = 3);
  int LogCount(const std::string& text) const;
  HealthSystem& HealthOf(zx::GameObject& object) { return *object.GetComponent<HealthSystem>(); }

  zx::Engine engine;
  zx::GameObject* hero = nullptr;

private:
  IEnemyRoster* previousRoster_ = nullptr;
};

}  // namespace combattest
