/*
 * Assembles a level scene in one pass and hands back pointers to its main parts. BuildFromProfile
 * turns the saved numbers into usable ones and calls Build, which creates the objects and then
 * wires them into the wave system and the game manager. Results pass forward from step to step:
 * the waves are collected before the system that runs them exists, and the fight interface is
 * built before the screens that attach to its UIManager.
 */
#include "scenes/levels/LevelBuilder.h"

#include <string>

#include "combat/EnemyActions.h"
#include "combat/EnemyWaveSystem.h"
#include "combat/UIManager.h"
#include "level/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "profile/GameData.h"
#include "scenes/enemies/EnemyCatalog.h"
#include "scenes/enemies/EnemyFactory.h"
#include "scenes/heroes/FightInterface.h"
#include "scenes/heroes/HeroCatalog.h"
#include "scenes/heroes/HeroFactory.h"
#include "scenes/levels/LevelPages.h"
#include "scenes/levels/LevelCamera.h"
#include "scenes/levels/LevelScreens.h"
#include "scenes/levels/PropFactory.h"
#include "scenes/levels/StreetBuilder.h"

namespace {
constexpr float kAreaThickness = 0.6f;

// Turns a distance along the street into a point on the ground: only x is converted, z passes
// through and y is 0.
zx::Vec3 At(float distance, float z) { return {StreetBuilder::X(distance), 0, z}; }

// The box that closes the street at the end of a wave's area.
zx::BoxCollider& AreaBox(zx::World& world, zx::GameObject& root, float areaEnd, int wave) {
  // Waves are indexed from 0 but named from 1, so index 0 gives "WaveArea1".
  zx::GameObject& area = world.CreateObject("WaveArea" + std::to_string(wave + 1), &root);
  area.layer = zx::Layers::NameToLayer("Environment");
  area.tag = EnemyActions::kWaveAreaTag;
  // Raised by half its height, so that the box reaches from the ground up to kWallHeight.
  area.transform().SetPosition({StreetBuilder::X(areaEnd), StreetBuilder::kWallHeight / 2, 0});
  auto& box = area.AddComponent<zx::BoxCollider>();
  box.size = {kAreaThickness, StreetBuilder::kWallHeight, LevelData::kStreetHalfDepth * 2};
  return box;
}

// "W<wave>_<type><n>". Appended piece by piece: at -O3, GCC 12 warns
// (-Wrestrict) about an overlap that cannot happen in "literal" + std::string&&.
std::string SpawnName(std::size_t wave, const std::string& type, int index) {
  std::string name("W");
  name += std::to_string(wave + 1);
  name += '_';
  name += type;
  name += std::to_string(index);
  return name;
}

// Creates the area box and all enemies of wave w at once, so nothing has to be built when the wave
// starts. The enemy number runs through the whole wave, not per type: types A and B in the first
// wave give "W1_A1" and "W1_B2".
EnemyWave BuildWave(zx::World& world, zx::GameObject& root, const LevelData& level, std::size_t w) {
  EnemyWave wave;
  wave.WaveName = "Wave" + std::to_string(w + 1);
  wave.AreaCollider = &AreaBox(world, root, level.waves[w].areaEnd, static_cast<int>(w));
  int index = 0;
  for (const LevelData::Spawn& spawn : level.Spawns(w)) {
    const std::string name = SpawnName(w, spawn.type, ++index);
    zx::GameObject& enemy = BuildEnemy(world, EnemyCatalog::ForLevel(spawn.type, level.number), name, At(spawn.at, spawn.z));
    // Waiting for its wave.
    enemy.SetActive(false);
    wave.EnemyList.emplace_back(&enemy);
  }
  return wave;
}

// "HealthPack" is the one kind told apart here; every other kind string goes to WeaponPickup
// unchanged.
void BuildProps(zx::World& world, zx::GameObject& root, const LevelData& level) {
  for (const LevelData::Pickup& pickup : level.pickups) {
    if (pickup.kind == "HealthPack")
      PropFactory::HealthPack(world, &root, At(pickup.at, pickup.z));
    else
      PropFactory::WeaponPickup(world, &root, pickup.kind, At(pickup.at, pickup.z));
  }
  for (const LevelData::Crate& crate : level.crates)
    PropFactory::Crate(world, &root, At(crate.at, crate.z), crate.item, crate.chance, crate.hp);
}

// A level number without content is brought into range and written back, so
// that scoring, coins and unlocks count the level that is played.
int ValidLevel(int level, const std::string& sceneName) {
  if (LevelData::Get(level)) return level;
  const int valid = LevelData::ClampLevel(level);
  zx::Log::Write(sceneName + ": no level " + std::to_string(level) + "; level " + std::to_string(valid) +
                 " starts instead");
  GameData::SetLevel(valid);
  return valid;
}

// Unlike ValidLevel this leaves the profile as it is, so the fallback to hero 1 holds for this
// build only.
int ValidHero(int hero, const std::string& sceneName) {
  if (HeroCatalog::Has(hero)) return hero;
  zx::Log::Write(sceneName + ": no hero " + std::to_string(hero) + "; hero 1 fights instead");
  return 1;
}
}  // namespace

// Checks neither number itself: level.number indexes gm.levels below and must lie within 0 to
// kLevelCount, and heroNumber goes as given to both BuildHero and HeroCatalog::Get.
LevelBuilder::Built LevelBuilder::Build(zx::World& world, const LevelData& level, int heroNumber) {
  zx::World::Batch batch(world);
  PropFactory::RegisterTemplates();
  Built built;
  zx::GameObject& root = world.CreateObject("Level" + std::to_string(level.number));
  built.root = &root;
  StreetBuilder::Build(world, root, level);
  zx::GameObject& hero = BuildHero(world, heroNumber, At(LevelData::kHeroStart, 0));
  built.hero = &hero;

  std::vector<EnemyWave> waves;
  // Pushed in level order, so an index in EnemyWaves matches the same index in level.waves.
  for (std::size_t w = 0; w < level.waves.size(); ++w) waves.push_back(BuildWave(world, root, level, w));
  BuildProps(world, root, level);
  built.camera = &LevelCamera::Build(world, level);

  BuildFightInterface(world, &hero);
  UIManager* ui = world.FindObjectOfType<UIManager>(true);
  // Without a UIManager no screens are added and a default Built stands in, so handPointer can
  // still be read below.
  const LevelScreens::Built screens = ui ? LevelScreens::Add(world, *ui, level.number) : LevelScreens::Built{};

  auto& waveSystem = world.CreateObject("EnemyWaveSystem").AddComponent<EnemyWaveSystem>();
  waveSystem.EnemyWaves = std::move(waves);
  waveSystem.activateSlowMotionOnLastHit = true;
  waveSystem.MaxAttackers = level.MaxAttackers();
  waveSystem.handPointer = screens.handPointer;
  built.waves = &waveSystem;

  GameManager& gm = LevelPages::Build(world, level.number, HeroCatalog::Get(heroNumber));
  // One slot per level number (slot 0 holds none); only the level played is built.
  gm.levels.resize(LevelData::kLevelCount + 1);
  // For level 3 the root goes into slot 3 and the other slots keep their default.
  gm.levels[static_cast<std::size_t>(level.number)] = root;
  built.gameManager = &gm;
  return built;
}

LevelBuilder::Built LevelBuilder::BuildFromProfile(zx::World& world, const std::string& sceneName) {
  const int level = ValidLevel(GameData::GetLevel(), sceneName);
  const int hero = ValidHero(GameData::GetCurrentPlayerNo(), sceneName);
  // The pointer from Get is dereferenced at once, which is why the number goes through ValidLevel
  // first.
  return Build(world, *LevelData::Get(level), hero);
}
