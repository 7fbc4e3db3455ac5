#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "scenes/LevelData.h"

// The street of a level under `root`: the floor on the "Environment" layer
// (with the level's holes cut out), the side walls and both ends, and under
// each hole a "Killer" volume with its respawn point and a pit bottom, drawn
// as a pit; and what is seen around the road in the map's palette: the sky
// and skyline (StreetBackdrop), a row of shop fronts with the level's shop
// doors, lamp posts and hanging signs, the pavements, the kerb and the road's
// markings, and the camera's zoom zones across it.
class StreetBuilder {
public:
  static constexpr float kWallHeight = 3;
  static constexpr float kFloorThickness = 1;
  // Depth of the building fronts, behind the street's far edge.
  static constexpr float kFacadeZ = -LevelData::kStreetHalfDepth - 1.4f;
  static constexpr float kLampSpacing = 9;

  static void Build(zx::World& world, zx::GameObject& root, const LevelData& level);
  // World x of a distance along the street.
  static float X(float distance) { return -distance; }
};
