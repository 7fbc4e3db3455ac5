/*
 * Builds the small fight the enemy tests run in and moves its time forward. The constructor resets
 * the static fight state, installs the enemy roster and lays the floor; the destructor resets that
 * state again and restores the earlier roster. Tests spawn units, adjust their fields and then
 * advance the engine by frames or seconds, so settings read at start-up must be made before the
 * first frame.
 */
#include "tests/combat/EnemyFixture.h"

#include <algorithm>

#include "combat/EnemyActions.h"
#include "combat/EnemyManager.h"
#include "combat/EnemyRoster.h"
#include "combat/EnemyWaveSystem.h"
#include "combat/GameManagerLink.h"
#include "combat/InputManager.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/input/Pointer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "scenes/enemies/EnemyCatalog.h"
#include "scenes/enemies/EnemyFactory.h"
#include "scenes/heroes/FightInterface.h"
#include "scenes/heroes/HeroFactory.h"
#include "tests/support/QuietOptions.h"

namespace combattest {
namespace {
// These statics outlive a single test, so enemies or listeners left in them would reach the next
// one.
void ResetFightState() {
  EnemyManager::Clear();
  EnemyActions::OnUnitDestroy.Clear();
  EnemyWaveSystem::onLevelComplete.Clear();
  InputManager::defendKeyDown = false;
  GameManagerLink::className = "GameManager";
}
}  // namespace

EnemyFixture::EnemyFixture() : engine(zx::testsupport::QuietOptions()) {
  zx::Pointer::Reset();
  ResetFightState();
  // Read before Install replaces it; the other way round the destructor would restore the
  // fixture's own roster.
  previousRoster_ = IEnemyRoster::Current();
  IEnemyRoster::Install(&EnemyRoster::Instance());
  zx::GameObject& floor = world().CreateObject("Floor");
  floor.layer = zx::Layers::NameToLayer("Environment");
  floor.transform().localPosition = {0, -0.5f, 0};
  floor.AddComponent<zx::BoxCollider>().size = {200, 1, 40};
}

EnemyFixture::~EnemyFixture() {
  // The destructor body runs before the members are destroyed, so the lists are emptied while the
  // engine and its world still exist.
  ResetFightState();
  IEnemyRoster::Install(previousRoster_);
}

zx::GameObject& EnemyFixture::SpawnHero(zx::Vec3 position) {
  hero = &BuildHero(world(), 1, position);
  BuildFightInterface(world(), hero);
  return *hero;
}

EnemyAI& EnemyFixture::SpawnEnemy(const std::string& name, zx::Vec3 position, const std::string& type) {
  zx::GameObject& enemy = BuildEnemy(world(), EnemyCatalog::Get(type), name, position);
  auto& ai = *enemy.GetComponent<EnemyAI>();
  ai.randomizeValues = false;
  ai.pickARandomName = false;
  ai.defendChance = 0;
  return ai;
}

DamageObject EnemyFixture::Blow(zx::GameObject* inflictor, int damage) {
  DamageObject d(damage, inflictor);
  d.animTrigger = "Punch1";
  return d;
}

void EnemyFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) engine.Frame();
}

void EnemyFixture::Seconds(double seconds) { engine.Advance(seconds); }

bool EnemyFixture::RunUntil(const EnemyAI& enemy, UNITSTATE state, double limit) {
  for (double t = 0; t < limit; t += zx::Engine::kHeadlessFrame) {
    // Checked before each frame: an enemy already in the state returns true with no time passing.
    // The check after the loop catches a state reached on the last frame.
    if (enemy.enemyState == state) return true;
    engine.Frame();
  }
  return enemy.enemyState == state;
}

int EnemyFixture::LogCount(const std::string& text) const {
  const auto& entries = zx::Log::Entries();
  // Counts entries equal to the whole text; a message that merely contains it does not count.
  return static_cast<int>(
      std::count_if(entries.begin(), entries.end(), [&](const zx::Log::Entry& e) { return e.text == text; }));
}

}  // namespace combattest
