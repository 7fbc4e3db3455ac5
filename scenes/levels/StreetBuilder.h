#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "scenes/LevelData.h"

// The street of a level under `root`: the floor on the "Environment" layer
// (with the level's holes cut out), the side walls and both ends, and under
// each hole a "Killer" volume with its respawn point and a pit bottom.
class StreetBuilder {
public:
  static constexpr float kWallHeight = 3;
  static constexpr float kFloorThickness = 1;

  static void Build(zx::World& world, zx::GameObject& root, const LevelData& level);
  // World x of a distance along the street.
  static float X(float distance) { return -distance; }
};
