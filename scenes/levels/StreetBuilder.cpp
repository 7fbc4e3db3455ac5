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
#include "platform/render/WorldView.h"
#include "scenes/levels/PropFactory.h"
#include "scenes/levels/SpritePiece.h"
#include "scenes/levels/StreetBackdrop.h"
#include "scenes/levels/StreetPalette.h"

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

// Bands `band` wide every `period` units along the sprite.
zx::WorldSprite& Stripes(zx::WorldSprite& sprite, float period, float band, zx::Color colour) {
  sprite.stripePeriod = period;
  sprite.stripeShare = band / period;
  sprite.stripeColor = colour;
  return sprite;
}

// Floor markings lie flat on the road: each is drawn before anything that
// stands farther forward than its own far edge.
zx::WorldSprite& FlatOnFloor(zx::World& world, zx::GameObject& root, const std::string& name, float x, float zFar,
                             float zNear, zx::Color colour, float width) {
  const float height = (zNear - zFar) * zx::WorldView::kDefaultDepthFactor;
  return SpritePiece::Add(world, root, name, {x, 0, zNear}, colour, width, height, zFar - zNear - 0.01f);
}

void BuildHazard(zx::World& world, zx::GameObject& root, const LevelData::Hazard& hole, int index,
                 const StreetPalette& palette) {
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
  // Seen from above at the view's slant: the dark mouth, the far wall going
  // down into it, and the broken lip of the road at the near edge.
  const float x = StreetBuilder::X((hole.at + end) / 2);
  const float zFar = std::max(hole.zFrom, -kHalfDepth - 0.9f), zNear = hole.zTo;
  SpritePiece::Gradient(FlatOnFloor(world, root, "PitMouth" + number, x, zFar, zNear, palette.pitTop, hole.width),
                        palette.pitBottom);
  const float wallDepth = std::min(0.8f, (zNear - zFar) * 0.35f);
  SpritePiece::Gradient(
      FlatOnFloor(world, root, "PitWall" + number, x, zFar, zFar + wallDepth, palette.pitWall, hole.width),
      palette.pitTop);
  zx::WorldSprite& edge = FlatOnFloor(world, root, "PitEdge" + number, x, zFar - 0.08f, zFar, palette.pitLip, hole.width);
  edge.sortOffset += 0.001f;
  zx::WorldSprite& lip =
      FlatOnFloor(world, root, "PitLip" + number, x, zNear - 0.02f, zNear + 0.22f, palette.pitLip, hole.width + 0.1f);
  lip.sortOffset += 0.002f;
  // Chipped corners where the road broke away.
  for (int side = -1; side <= 1; side += 2) {
    auto& chip = SpritePiece::Add(world, root, "PitChip" + number, {x + side * hole.width / 2, 0, zNear + 0.05f},
                                  palette.pitLip, 0.35f, 0.12f, zFar - zNear);
    chip.tilt = side * 25.0f;
  }
}
// ---- Behind the far edge ------------------------------------------------------

constexpr float kBlockWidth = 6;
constexpr float kKerbZ = -kHalfDepth - 0.05f;
constexpr float kLampZ = -kHalfDepth - 0.5f;
constexpr float kNoWindowsNearDoor = 1.3f;
constexpr float kShopFloor = 2.3f;  // top of the ground floor: doors and shop windows below it

int BlockAt(float distance) { return static_cast<int>(std::floor(distance / kBlockWidth)) + 100; }

zx::Color BlockColour(const StreetPalette& palette, int block) {
  return palette.buildings[static_cast<std::size_t>(block) % palette.buildings.size()];
}

float BlockHeight(int block) { return 3.9f + static_cast<float>((block * 7) % 5) * 0.35f; }

zx::Color Darker(zx::Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }

zx::WorldSprite& Flat(zx::World& world, zx::GameObject& root, const std::string& name, zx::Vec3 at, zx::Color colour,
                      float width, float height, float sortOffset = 0) {
  return SpritePiece::Add(world, root, name, at, colour, width, height, sortOffset);
}

bool NearDoor(const LevelData& level, float distance, float within = kNoWindowsNearDoor) {
  return std::any_of(level.doors.begin(), level.doors.end(),
                     [&](const LevelData::Door& d) { return std::fabs(d.at - distance) < within; });
}

// A shop window with its frame, a display shelf and a striped awning over it.
void ShopWindow(zx::World& world, zx::GameObject& root, const StreetPalette& palette, float at, int block) {
  const float z = StreetBuilder::kFacadeZ, x = StreetBuilder::X(at);
  const zx::Color frame{0.16f, 0.15f, 0.17f, 1};
  Flat(world, root, "ShopFrame", {x, 0.25f, z}, frame, 2.9f, 1.75f, 0.002f);
  auto& glass = SpritePiece::Gradient(Flat(world, root, "ShopWindow", {x, 0.33f, z}, palette.shopGlass, 2.74f, 1.59f, 0.003f),
                                      palette.shopGlassLow);
  glass.emissive = palette.shopsGlow;
  // A glint across the glass by day, goods on a shelf by night.
  if (!palette.shopsGlow) {
    auto& glint = Flat(world, root, "Glint", {x + 0.4f, 0.6f, z}, {1, 1, 1, 0.35f}, 0.25f, 1.2f, 0.004f);
    glint.tilt = -28;
  }
  Flat(world, root, "Shelf", {x, 0.62f, z}, frame, 2.6f, 0.06f, 0.004f);
  for (int item = 0; item < 3; ++item) {
    const unsigned h = SpritePiece::Hash(block, item);
    auto& goods = Flat(world, root, "Goods", {x + 0.8f - item * 0.8f, 0.68f, z},
                       palette.signs[h % palette.signs.size()], 0.35f, 0.3f + static_cast<float>(h % 3) * 0.1f, 0.004f);
    goods.shape = zx::WorldSprite::Shape::Rounded;
  }
  // The awning: stripes of two colours and a scalloped hem.
  const zx::Color cloth = palette.awnings[static_cast<std::size_t>(block) % palette.awnings.size()];
  const int stripes = 7;
  const float stripe = 3.2f / stripes;
  Stripes(Flat(world, root, "Awning", {x, 2.0f, z}, palette.awningStripe, 3.2f, 0.32f, 0.005f), 2 * stripe, stripe,
          cloth);
  for (int i = 0; i < stripes; ++i) {
    auto& hem = Flat(world, root, "AwningHem", {x + 1.6f - stripe * (static_cast<float>(i) + 0.5f), 1.88f, z},
                     i % 2 ? palette.awningStripe : cloth, stripe, 0.2f, 0.005f);
    hem.shape = zx::WorldSprite::Shape::Ellipse;
  }
}

// The band between the ground floor and the upper floors, with a shop's name
// as a row of letter blocks (neon at night).
void SignBand(zx::World& world, zx::GameObject& root, const StreetPalette& palette, float middle, int block) {
  const float z = StreetBuilder::kFacadeZ, x = StreetBuilder::X(middle);
  Flat(world, root, "SignBand", {x, kShopFloor, z}, {0.12f, 0.11f, 0.13f, 1}, 3.4f, 0.42f, 0.002f);
  const zx::Color ink = palette.signs[static_cast<std::size_t>(block + 1) % palette.signs.size()];
  const int letters = 4 + static_cast<int>(SpritePiece::Hash(block, 7) % 3);
  for (int i = 0; i < letters; ++i) {
    const float lx = x + 0.3f * static_cast<float>(letters - 1) / 2 - 0.3f * static_cast<float>(i);
    auto& letter = Flat(world, root, "Letter", {lx, kShopFloor + 0.08f, z}, ink, 0.2f, 0.26f, 0.003f);
    letter.shape = i % 3 == 1 ? zx::WorldSprite::Shape::Ellipse : zx::WorldSprite::Shape::Rounded;
    letter.emissive = palette.signsGlow;
  }
}

// One building: its front shading up to a cornice, a shop on the ground
// floor (unless a door stands there), and rows of windows with sills above.
void BuildBlock(zx::World& world, zx::GameObject& root, const LevelData& level, const StreetPalette& palette,
                float from) {
  const int block = BlockAt(from + 0.01f);
  const float height = BlockHeight(block);
  const zx::Color colour = BlockColour(palette, block);
  const float middle = from + kBlockWidth / 2;
  const float z = StreetBuilder::kFacadeZ;
  SpritePiece::Gradient(Flat(world, root, "Building", {StreetBuilder::X(middle), 0, z}, colour, kBlockWidth, height),
                        Darker(colour, 0.82f));
  Flat(world, root, "Cornice", {StreetBuilder::X(middle), height - 0.25f, z}, Darker(colour, 0.65f), kBlockWidth + 0.1f,
       0.25f, 0.001f);
  Flat(world, root, "Pilaster", {StreetBuilder::X(from + 0.08f), 0, z}, Darker(colour, 0.75f), 0.16f, height, 0.001f);
  if (!NearDoor(level, middle, 2.3f)) {
    ShopWindow(world, root, palette, middle, block);
    SignBand(world, root, palette, middle, block);
  }
  for (int column = 0; column < 3; ++column) {
    const float at = from + 1 + column * 2;
    if (NearDoor(level, at) && height < 4.6f) continue;
    for (float y = 2.95f; y + 0.95f < height; y += 1.05f) {
      const bool lit = level.night && SpritePiece::Hash(block * 3 + column, static_cast<int>(y * 10)) % 3 != 0;
      auto& window = Flat(world, root, "Window", {StreetBuilder::X(at), y, z},
                          lit ? palette.upperWindowLit : palette.upperWindow, 0.7f, 0.75f, 0.002f);
      window.emissive = lit;
      Flat(world, root, "Sill", {StreetBuilder::X(at), y - 0.07f, z}, Darker(colour, 0.6f), 0.86f, 0.08f, 0.003f);
    }
  }
}

void BuildFacade(zx::World& world, zx::GameObject& root, const LevelData& level, const StreetPalette& palette) {
  const float from = -LevelData::kStreetBehind - kBlockWidth * 2;
  const float to = level.Length() + kBlockWidth * 2;
  for (float at = std::floor(from / kBlockWidth) * kBlockWidth; at < to; at += kBlockWidth)
    BuildBlock(world, root, level, palette, at);
}

// The pavement between the shops and the road, the kerb along the road's far
// edge with a gutter, the road's dashed middle line, and the near pavement
// along the bottom of the window.
void BuildGround(zx::World& world, zx::GameObject& root, const LevelData& level, const StreetPalette& palette) {
  const float from = -LevelData::kStreetBehind - kBlockWidth * 2;
  const float to = level.Length() + kBlockWidth * 2;
  const float middle = StreetBuilder::X((from + to) / 2), length = to - from;
  zx::WorldSprite& pavement =
      FlatOnFloor(world, root, "Pavement", middle, StreetBuilder::kFacadeZ + 0.05f, kKerbZ, palette.pavement, length);
  Stripes(pavement, 1.5f, 0.05f, palette.pavementJoint);
  Flat(world, root, "Kerb", {middle, -0.05f, kKerbZ}, palette.kerbFace, length, 0.16f, 0.01f);
  FlatOnFloor(world, root, "KerbTop", middle, kKerbZ - 0.12f, kKerbZ, palette.kerbTop, length).sortOffset += 0.002f;
  FlatOnFloor(world, root, "Gutter", middle, kKerbZ + 0.02f, kKerbZ + 0.25f, palette.gutter, length);
  // The dashed middle line: dashes of 1.6 every 4 units, on nothing.
  Stripes(FlatOnFloor(world, root, "LaneMarks", middle, -0.08f, 0.08f, {0, 0, 0, 0}, length), 4, 1.6f,
          palette.roadMark);
  // The near pavement, in front of everything on the road.
  auto& near = SpritePiece::Gradient(Flat(world, root, "NearPavement", {middle, 0, kHalfDepth + 3.2f}, palette.pavement,
                                          length, 1.5f, -3.1f),
                                     Darker(palette.pavement, 0.7f));
  near.color = palette.kerbTop;
  Flat(world, root, "NearKerb", {middle, 0, kHalfDepth + 0.35f}, palette.kerbFace, length, 0.12f, -0.2f);
}

void BuildDoors(zx::World& world, zx::GameObject& root, const LevelData& level, const StreetPalette& palette) {
  const float depth = kHalfDepth * 2;
  for (const LevelData::Door& door : level.doors) {
    const zx::Vec3 at{StreetBuilder::X(door.at), 0, StreetBuilder::kFacadeZ};
    zx::GameObject& built = door.shutter
                                ? PropFactory::Shutter(world, &root, at, depth, BlockColour(palette, BlockAt(door.at)))
                                : PropFactory::SlidingDoors(world, &root, at, depth);
    // A sign over every shop; the colours take turns.
    const auto sign = static_cast<std::size_t>(&door - level.doors.data()) % palette.signs.size();
    PropFactory::HangingSign(world, &built, {at.x - 1.3f, 2.9f, at.z + 0.1f}, palette.signs[sign]);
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
  const StreetPalette& palette = StreetPalette::ForMap(level.map);
  for (std::size_t i = 0; i < level.hazards.size(); ++i)
    BuildHazard(world, root, level.hazards[i], static_cast<int>(i), palette);
  StreetBackdrop::Build(world, root, level, palette);
  BuildFacade(world, root, level, palette);
  BuildGround(world, root, level, palette);
  BuildDoors(world, root, level, palette);
  BuildLamps(world, root, level);
  BuildZoomZones(world, level);
}
