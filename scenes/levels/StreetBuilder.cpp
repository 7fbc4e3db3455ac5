#include "scenes/levels/StreetBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/render/WorldSprite.h"
#include "scenes/levels/PropFactory.h"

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
// ---- Behind the far edge ------------------------------------------------------

constexpr float kBlockWidth = 6;
constexpr float kKerbZ = -kHalfDepth - 1;
constexpr float kLampZ = -kHalfDepth - 0.5f;
constexpr float kNoWindowsNearDoor = 1.3f;

zx::Color BlockColour(int block) {
  static constexpr std::array<zx::Color, 4> kColours{{{0.55f, 0.32f, 0.26f, 1},
                                                      {0.48f, 0.48f, 0.5f, 1},
                                                      {0.3f, 0.44f, 0.44f, 1},
                                                      {0.62f, 0.55f, 0.4f, 1}}};
  return kColours[static_cast<std::size_t>(block) % kColours.size()];
}

int BlockAt(float distance) { return static_cast<int>(std::floor(distance / kBlockWidth)) + 100; }

float BlockHeight(int block) { return 3.4f + static_cast<float>((block * 7) % 5) * 0.3f; }

zx::WorldSprite& Flat(zx::World& world, zx::GameObject& root, const std::string& name, zx::Vec3 at, zx::Color colour,
                      float width, float height, float sortOffset = 0) {
  zx::GameObject& object = world.CreateObject(name, &root);
  object.transform().SetPosition(at);
  auto& sprite = object.AddComponent<zx::WorldSprite>();
  sprite.color = colour;
  sprite.width = width;
  sprite.height = height;
  sprite.sortOffset = sortOffset;
  return sprite;
}

bool NearDoor(const LevelData& level, float distance) {
  return std::any_of(level.doors.begin(), level.doors.end(),
                     [&](const LevelData::Door& d) { return std::fabs(d.at - distance) < kNoWindowsNearDoor; });
}

// One building: its front, a darker cornice, and two rows of windows (lit at night).
void BuildBlock(zx::World& world, zx::GameObject& root, const LevelData& level, float from) {
  const int block = BlockAt(from + 0.01f);
  const float height = BlockHeight(block);
  const zx::Color colour = BlockColour(block);
  const float middle = from + kBlockWidth / 2;
  Flat(world, root, "Building", {StreetBuilder::X(middle), 0, StreetBuilder::kFacadeZ}, colour, kBlockWidth, height);
  const zx::Color cornice{colour.r * 0.7f, colour.g * 0.7f, colour.b * 0.7f, 1};
  Flat(world, root, "Cornice", {StreetBuilder::X(middle), height - 0.2f, StreetBuilder::kFacadeZ}, cornice,
       kBlockWidth, 0.2f, 0.001f);
  const zx::Color glass{0.2f, 0.25f, 0.35f, 1}, lit{0.95f, 0.8f, 0.45f, 1};
  for (int column = 0; column < 3; ++column) {
    const float at = from + 1 + column * 2;
    if (NearDoor(level, at)) continue;
    for (int row = 0; row < 2; ++row) {
      const bool glowing = level.night && (block + column + row) % 3 != 0;
      Flat(world, root, "Window", {StreetBuilder::X(at), 1.1f + row * 1.15f, StreetBuilder::kFacadeZ},
           glowing ? lit : glass, 0.7f, 0.75f, 0.002f);
    }
  }
}

void BuildFacade(zx::World& world, zx::GameObject& root, const LevelData& level) {
  const float from = -LevelData::kStreetBehind - kBlockWidth * 2;
  const float to = level.Length() + kBlockWidth * 2;
  for (float at = std::floor(from / kBlockWidth) * kBlockWidth; at < to; at += kBlockWidth)
    BuildBlock(world, root, level, at);
  // The kerb between the buildings and the street.
  Flat(world, root, "Kerb", {StreetBuilder::X((from + to) / 2), -0.2f, kKerbZ}, {0.56f, 0.55f, 0.52f, 1}, to - from,
       0.4f);
}

void BuildDoors(zx::World& world, zx::GameObject& root, const LevelData& level) {
  const float depth = kHalfDepth * 2;
  for (const LevelData::Door& door : level.doors) {
    const zx::Vec3 at{StreetBuilder::X(door.at), 0, StreetBuilder::kFacadeZ};
    zx::GameObject& built = door.shutter
                                ? PropFactory::Shutter(world, &root, at, depth, BlockColour(BlockAt(door.at)))
                                : PropFactory::SlidingDoors(world, &root, at, depth);
    // A sign over every shop; the colours take turns.
    static constexpr std::array<zx::Color, 3> kSigns{{{0.85f, 0.25f, 0.2f, 1}, {0.2f, 0.55f, 0.85f, 1},
                                                      {0.95f, 0.75f, 0.2f, 1}}};
    const auto sign = static_cast<std::size_t>(&door - level.doors.data()) % kSigns.size();
    PropFactory::HangingSign(world, &built, {at.x - 1.3f, 2.9f, at.z + 0.1f}, kSigns[sign]);
  }
}

void BuildLamps(zx::World& world, zx::GameObject& root, const LevelData& level) {
  bool first = true;
  for (float at = StreetBuilder::kLampSpacing / 2; at < level.Length(); at += StreetBuilder::kLampSpacing) {
    // At night the first lamp answers the keyboard's light switch.
    PropFactory::StreetLamp(world, &root, {StreetBuilder::X(at), 0, kLampZ}, level.night, level.night && first);
    first = false;
  }
}

void BuildZoomZones(zx::World& world, const LevelData& level) {
  for (const LevelData::ZoomZone& zone : level.zooms)
    PropFactory::ZoomZone(world, {StreetBuilder::X(zone.at), 0, 0}, zone.value, kHalfDepth * 2);
}
}  // namespace

void StreetBuilder::Build(zx::World& world, zx::GameObject& root, const LevelData& level) {
  BuildFloor(world, root, level);
  BuildWalls(world, root, level);
  for (std::size_t i = 0; i < level.hazards.size(); ++i) BuildHazard(world, root, level.hazards[i], static_cast<int>(i));
  BuildFacade(world, root, level);
  BuildDoors(world, root, level);
  BuildLamps(world, root, level);
  BuildZoomZones(world, level);
}
