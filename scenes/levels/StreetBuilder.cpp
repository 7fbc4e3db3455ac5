#include "scenes/levels/StreetBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/render/WorldSprite.h"

namespace {
constexpr float kHalfDepth = LevelData::kStreetHalfDepth;
constexpr float kWallThickness = 1;
constexpr float kFloorMargin = 2;        // floor beyond both ends
constexpr float kKillerTop = -1;         // a body falling this far is gone
constexpr float kKillerDepth = 1.5f;
constexpr float kPitBottomTop = -3.5f;

// A box on the "Environment" layer spanning the given distances, depths and heights.
zx::GameObject& Block(zx::World& world, zx::GameObject& root, const std::string& name, float fromDistance,
                      float toDistance, float zFrom, float zTo, float yFrom, float yTo) {
  zx::GameObject& block = world.CreateObject(name, &root);
  block.layer = zx::Layers::NameToLayer("Environment");
  const float x = StreetBuilder::X((fromDistance + toDistance) / 2);
  block.transform().SetPosition({x, (yFrom + yTo) / 2, (zFrom + zTo) / 2});
  block.AddComponent<zx::BoxCollider>().size = {std::fabs(toDistance - fromDistance), yTo - yFrom, zTo - zFrom};
  return block;
}

// The floor around one hole: the strips in front of it and behind it in depth.
void FloorBeside(zx::World& world, zx::GameObject& root, const LevelData::Hazard& hole) {
  const float floorFrom = -kHalfDepth - kWallThickness;
  const float floorTo = kHalfDepth + kWallThickness;
  const float end = hole.at + hole.width;
  if (hole.zFrom > floorFrom)
    Block(world, root, "Floor", hole.at, end, floorFrom, hole.zFrom, -StreetBuilder::kFloorThickness, 0);
  if (hole.zTo < floorTo)
    Block(world, root, "Floor", hole.at, end, hole.zTo, floorTo, -StreetBuilder::kFloorThickness, 0);
}

void BuildFloor(zx::World& world, zx::GameObject& root, const LevelData& level) {
  std::vector<LevelData::Hazard> holes = level.hazards;
  std::sort(holes.begin(), holes.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
  const float floorFrom = -kHalfDepth - kWallThickness;
  const float floorTo = kHalfDepth + kWallThickness;
  float cursor = -LevelData::kStreetBehind - kFloorMargin;
  for (const LevelData::Hazard& hole : holes) {
    Block(world, root, "Floor", cursor, hole.at, floorFrom, floorTo, -StreetBuilder::kFloorThickness, 0);
    FloorBeside(world, root, hole);
    cursor = hole.at + hole.width;
  }
  Block(world, root, "Floor", cursor, level.Length() + kFloorMargin, floorFrom, floorTo,
        -StreetBuilder::kFloorThickness, 0);
}

void BuildWalls(zx::World& world, zx::GameObject& root, const LevelData& level) {
  const float from = -LevelData::kStreetBehind - kFloorMargin;
  const float to = level.Length() + kFloorMargin;
  Block(world, root, "WallFar", from, to, kHalfDepth, kHalfDepth + kWallThickness, 0, StreetBuilder::kWallHeight);
  Block(world, root, "WallNear", from, to, -kHalfDepth - kWallThickness, -kHalfDepth, 0, StreetBuilder::kWallHeight);
  const float behind = -LevelData::kStreetBehind;
  Block(world, root, "StreetStart", behind - kWallThickness, behind, -kHalfDepth, kHalfDepth, 0,
        StreetBuilder::kWallHeight);
  Block(world, root, "StreetEnd", level.Length(), level.Length() + kWallThickness, -kHalfDepth, kHalfDepth, 0,
        StreetBuilder::kWallHeight);
}

// The middle of the widest strip of street beside the hole, where the hero is put back.
float SafeDepth(const LevelData::Hazard& hole) {
  const float near = hole.zFrom - (-kHalfDepth);
  const float far = kHalfDepth - hole.zTo;
  return near > far ? (-kHalfDepth + hole.zFrom) / 2 : (hole.zTo + kHalfDepth) / 2;
}

void BuildHazard(zx::World& world, zx::GameObject& root, const LevelData::Hazard& hole, int index) {
  const std::string number = std::to_string(index + 1);
  const float end = hole.at + hole.width;
  zx::GameObject& killer =
      Block(world, root, "KillerPit" + number, hole.at, end, hole.zFrom, hole.zTo, kKillerTop - kKillerDepth, kKillerTop);
  killer.layer = 0;
  killer.GetComponent<zx::BoxCollider>()->isTrigger = true;
  if (!hole.respawn.empty()) {
    zx::GameObject& point = world.CreateObject(hole.respawn, &killer);
    point.transform().SetPosition({StreetBuilder::X(hole.at - LevelData::kRespawnBeforePit), 0, SafeDepth(hole)});
  }
  Block(world, root, "PitBottom" + number, hole.at, end, hole.zFrom, hole.zTo, kPitBottomTop - 1, kPitBottomTop);
  // The hole's dark edge, seen from the side.
  zx::GameObject& mark = world.CreateObject("PitEdge" + number, &root);
  mark.transform().SetPosition({StreetBuilder::X((hole.at + end) / 2), 0, hole.zFrom});
  auto& sprite = mark.AddComponent<zx::WorldSprite>();
  sprite.color = {0.02f, 0.02f, 0.03f, 1};
  sprite.width = hole.width;
  sprite.height = 0.08f;
}
}  // namespace

void StreetBuilder::Build(zx::World& world, zx::GameObject& root, const LevelData& level) {
  BuildFloor(world, root, level);
  BuildWalls(world, root, level);
  for (std::size_t i = 0; i < level.hazards.size(); ++i) BuildHazard(world, root, level.hazards[i], static_cast<int>(i));
}
