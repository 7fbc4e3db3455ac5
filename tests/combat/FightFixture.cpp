/*
 * Sets up a small headless level in which one hero can fight, and drives it by input and time. The
 * constructor clears the fight's static state, puts the fixture's own roster in place of the
 * installed one and lays a floor; the destructor puts the former roster and game manager name
 * back. A test calls SpawnHero before anything that reads the hero, since the accessors
 * dereference it unchecked. Key helpers queue an event and then run a frame, so its effect can be
 * read when they return.
 */
#include "tests/combat/FightFixture.h"

#include "combat/GameManagerLink.h"
#include "combat/InputManager.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/Pointer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "scenes/heroes/FightInterface.h"
#include "scenes/heroes/HeroFactory.h"
#include "tests/support/QuietOptions.h"

namespace combattest {

FightFixture::FightFixture() : engine(zx::testsupport::QuietOptions()) {
  zx::Pointer::Reset();
  InputManager::defendKeyDown = false;
  HealthSystem::hasRespawnPoint = false;
  HealthSystem::lastRespawnPoint = {};
  // Whatever the enemy side installed comes back after the test.
  previousRoster_ = IEnemyRoster::Current();
  previousGameManagerClass_ = GameManagerLink::className;
  // The former roster has to be read before this line, or the destructor would reinstall the
  // fixture's own.
  IEnemyRoster::Install(&roster);
  zx::GameObject& floor = world().CreateObject("Floor");
  floor.layer = zx::Layers::NameToLayer("Environment");
  floor.transform().localPosition = {0, -0.5f, 0};
  // One unit thick and centred at y = -0.5, so the walking surface is exactly at y = 0.
  floor.AddComponent<zx::BoxCollider>().size = {200, 1, 40};
}

// This body runs before the members are destroyed, so the static roster pointer stops pointing at
// `roster` while that still exists. The engine, declared earlier, is destroyed after it.
FightFixture::~FightFixture() {
  IEnemyRoster::Install(previousRoster_);
  GameManagerLink::className = previousGameManagerClass_;
  InputManager::defendKeyDown = false;
}

zx::GameObject& FightFixture::SpawnHero(zx::Vec3 position) {
  hero = &BuildHero(world(), 1, position);
  BuildFightInterface(world(), hero);
  Seconds(0.2);
  return *hero;
}

TargetDummy& FightFixture::SpawnTarget(const std::string& name, zx::Vec3 position, const std::string& layer) {
  zx::GameObject& target = world().CreateObject(name);
  target.layer = zx::Layers::NameToLayer(layer);
  target.transform().localPosition = position;
  auto& box = target.AddComponent<zx::BoxCollider>();
  box.size = {0.6f, 1.8f, 0.6f};
  // Half the height of 1.8, so the box stands on `position` instead of being sunk halfway into the
  // floor.
  box.center = {0, 0.9f, 0};
  return target.AddComponent<TargetDummy>();
}

DamageObject FightFixture::Attack(zx::GameObject& inflictor, int damage) {
  DamageObject d(damage, &inflictor);
  d.animTrigger = "Punch";
  return d;
}

zx::GameObject& FightFixture::Attacker(const std::string& name, zx::Vec3 position) {
  zx::GameObject& attacker = world().CreateObject(name);
  attacker.transform().localPosition = position;
  return attacker;
}

// Movement and combat each hold a direction of their own, so both are set; changing one alone
// would let them disagree.
void FightFixture::Face(DIRECTION dir) {
  movement().SetDirection(dir);
  combat().currentDirection = dir;
}

void FightFixture::Press(const std::string& key) {
  zx::Input::QueueKeyPress(key);
  Frames(1);
}

void FightFixture::Hold(const std::string& key) {
  zx::Input::QueueKeyDown(key);
  Frames(1);
}

void FightFixture::Release(const std::string& key) {
  zx::Input::QueueKeyUp(key);
  Frames(1);
}

void FightFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) engine.Frame();
}

void FightFixture::Seconds(double seconds) { engine.Advance(seconds); }

bool FightFixture::RunUntil(UNITSTATE state, double limit) {
  // The state is checked before each frame, so a state already reached costs no time. With a limit
  // of 0 no frame runs and the current state decides.
  for (double t = 0; t < limit; t += zx::Engine::kHeadlessFrame) {
    if (State() == state) return true;
    engine.Frame();
  }
  // Looks once more, because the last frame of the loop may have brought the state.
  return State() == state;
}

}  // namespace combattest
