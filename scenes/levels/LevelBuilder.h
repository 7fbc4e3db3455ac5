#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "scenes/LevelData.h"

class EnemyWaveSystem;
class GameManager;

// Builds a whole level scene: its street, the hero, the enemies of every
// wave (waiting inactive), the wave areas, pickups and crates, the wave
// system, the camera with its effects, the fight's screens, and the game
// manager with its pages (LevelPages).
class LevelBuilder {
public:
  struct Built {
    zx::GameObject* root = nullptr;  // "Level" + number: the level's street and props
    zx::GameObject* hero = nullptr;
    zx::GameObject* camera = nullptr;
    EnemyWaveSystem* waves = nullptr;
    GameManager* gameManager = nullptr;
  };
  static Built Build(zx::World& world, const LevelData& level, int heroNumber);
  // The level and hero in the profile ("Level", "CurrentPlayerNo"), each
  // brought to a valid number (logged) when it is not one; a level brought
  // into range is written back to "Level".
  static Built BuildFromProfile(zx::World& world, const std::string& sceneName);
};
