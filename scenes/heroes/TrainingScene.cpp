// "FightTraining": a floor, the hero chosen in the profile, two practice
// targets, a camera that follows the hero, and the fight's controls. It is
// not part of the game's flow; the driver loads it to try the hero out.
#include <string>

#include "combat/HealthBar.h"
#include "combat/HealthSystem.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Transform.h"
#include "platform/effects/CameraShake.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/render/WorldSprite.h"
#include "platform/render/WorldView.h"
#include "scenes/heroes/FightInterface.h"
#include "scenes/heroes/HeroFactory.h"
#include "scenes/heroes/TrainingDummy.h"

namespace {

void BuildFloor(zx::World& world) {
  zx::GameObject& floor = world.CreateObject("Floor");
  floor.layer = zx::Layers::NameToLayer("Environment");
  floor.transform().SetPosition({0, -0.5f, 0});
  floor.AddComponent<zx::BoxCollider>().size = {60, 1, 8};
}

void BuildDummy(zx::World& world, const std::string& name, zx::Vec3 position) {
  zx::GameObject& dummy = world.CreateObject(name);
  dummy.layer = zx::Layers::NameToLayer("Enemy");
  dummy.transform().SetPosition(position);
  auto& box = dummy.AddComponent<zx::BoxCollider>();
  box.size = {0.7f, 1.8f, 0.7f};
  box.center = {0, 0.9f, 0};
  dummy.AddComponent<HealthSystem>();
  dummy.AddComponent<TrainingDummy>();
  auto& sprite = dummy.AddComponent<zx::WorldSprite>();
  sprite.color = {0.6f, 0.5f, 0.35f, 1};
  sprite.width = 0.7f;
  sprite.height = 1.8f;
  HealthBar::Attach(world, dummy, 2.1f);
}

void BuildTrainingScene(zx::World& world) {
  zx::World::Batch batch(world);
  BuildFloor(world);
  zx::GameObject& hero = BuildHero(world, zx::Prefs::GetInt("CurrentPlayerNo", 1), {0, 0, 0});
  BuildDummy(world, "DummyLeft", {2, 0, 0});
  BuildDummy(world, "DummyRight", {-2, 0, 0});
  zx::GameObject& camera = world.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<zx::WorldView>().target = &hero;
  camera.AddComponent<zx::CameraShake>();
  BuildFightInterface(world, &hero);
}

}  // namespace

ZX_SCENE("FightTraining", BuildTrainingScene);
