/*
 * Holds the table of the 30 levels and answers questions of distance, head count and placing about
 * them. Short helpers spell out the waves, pickups, crates and holes; Level gathers them into one
 * LevelData and has Dress add the doors, zooms and night that follow from them. The table is built
 * on the first valid Get and shared read-only from then on. Spawns rests on EnemyCount, AreaStart,
 * Length and NearHole to place a wave's enemies.
 */
#include "scenes/LevelData.h"

#include <algorithm>
#include <array>

#include "platform/core/Math.h"

namespace {
using Group = LevelData::EnemyGroup;
using Wave = LevelData::Wave;

Group Runners(int n) { return {"Runner", n}; }
Group Thugs(int n) { return {"Thug", n}; }
Group Brawlers(int n) { return {"Brawler", n}; }
// ZoomFor looks for this very name to pick the Boss's zoom, so the two must be changed together.
Group Boss() { return {"Boss", 1}; }

LevelData::Pickup Health(float at, float z = 0) { return {"HealthPack", at, z}; }
LevelData::Pickup Pipe(float at, float z = 0) { return {"Pipe", at, z}; }
LevelData::Pickup Bat(float at, float z = 0) { return {"Bat", at, z}; }

// With only a place given, the crate drops nothing and breaks at the first hit. No entry of the
// table passes hp, so its crates are of the one-hit kind.
LevelData::Crate Crate(float at, float z, std::string item = "", int chance = 0, int hp = 0) {
  return {at, z, std::move(item), chance, hp};
}

// A hole on the near side (z below `edge`) or the far side (z above it) of the street.
LevelData::Hazard NearPit(float at, float edge, std::string respawn, float width = 1.5f) {
  // NearPit(31, -0.5f, ...) opens 31 to 32.5 along the street and -3 to -0.5 across it, which
  // leaves -0.5 to 3 to walk on.
  return {at, width, -LevelData::kStreetHalfDepth, edge, std::move(respawn)};
}
LevelData::Hazard FarPit(float at, float edge, std::string respawn, float width = 1.5f) {
  // The mirror case: FarPit(17, 0.5f, ...) takes 0.5 to 3 and leaves -3 to 0.5. For both kinds
  // `edge` has to lie inside the street's half depth, or the hole has no depth or closes the whole
  // street.
  return {at, width, edge, LevelData::kStreetHalfDepth, std::move(respawn)};
}

bool NearHazard(const LevelData& level, float at) {
  constexpr float kClearance = 1.5f;
  // Only the distance along the street counts here, whichever side the hole is on. With the
  // clearance, a hole at 31 that is 1.5 wide keeps doors out of the range 29.5 to 34.
  return std::any_of(level.hazards.begin(), level.hazards.end(), [&](const LevelData::Hazard& h) {
    return at > h.at - kClearance && at < h.at + h.width + kClearance;
  });
}

// The camera comes nearer for a small fight and draws back for a crowd or a Boss.
float ZoomFor(const LevelData& level, std::size_t wave) {
  constexpr float kNear = 1, kFar = -1.5f, kBoss = -2.5f;
  const auto& groups = level.waves[wave].enemies;
  // The Boss is tested before the head count: level 15's last wave has just three enemies, which
  // would otherwise give 0 instead of -2.5.
  if (std::any_of(groups.begin(), groups.end(), [](const Group& g) { return g.type == "Boss"; })) return kBoss;
  const int enemies = level.EnemyCount(wave);
  return enemies <= 2 ? kNear : (enemies >= 4 ? kFar : 0);
}

// One shop door in the middle of each area, away from the holes, the kinds
// taking turns; a zoom zone where each area begins.
void Dress(LevelData& level) {
  // Needs the number, map, waves and hazards in place, since what it adds is worked out from them.
  constexpr float kDoorInArea = 7, kZoneInArea = LevelData::kHeroStart;
  level.night = level.map == 2;
  for (std::size_t w = 0; w < level.waves.size(); ++w) {
    const float start = level.AreaStart(w);
    float door = start + kDoorInArea;
    // A door within reach of a hole goes 4 units back, to 3 into its area. The table's holes begin
    // 3 into an area and are 1.5 wide, so their reach ends at 6 and the doors at 7 keep their
    // place.
    if (NearHazard(level, door)) door = start + kDoorInArea - 4;
    // Number plus wave index, odd for a shutter: level 1 has a shutter and then glass leaves,
    // level 2 the other way round.
    level.doors.push_back({door, (level.number + static_cast<int>(w)) % 2 == 1});
    // The first zone lies at distance 1, where the hero stands at the start, so the first wave's
    // zoom holds from there on.
    level.zooms.push_back({start + kZoneInArea, ZoomFor(level, w)});
  }
}

LevelData Level(int number, std::vector<Wave> waves, std::vector<LevelData::Pickup> pickups = {},
                std::vector<LevelData::Crate> crates = {}, std::vector<LevelData::Hazard> hazards = {}) {
  LevelData level;
  level.number = number;
  level.map = number <= LevelData::kLevelsPerMap ? 1 : 2;
  level.waves = std::move(waves);
  level.pickups = std::move(pickups);
  level.crates = std::move(crates);
  level.hazards = std::move(hazards);
  Dress(level);
  return level;
}

// Every area is 14 units of street. The levels grow in enemies (and in
// Brawlers among them), in waves (two, then three from level 5, four from
// level 10, five from level 19) and in hazards; the last level of each map
// ends with its Boss.
std::array<LevelData, LevelData::kLevelCount> BuildLevels() {
  // Get finds a level by its place in this list, so the entries stay in number order and must be
  // 30: a shorter list still compiles and ends in default levels without waves. A wave reads as
  // area end, groups, then how many come from behind. In level 4, {28, {Thugs(2), Runners(1)}, 1}
  // closes its area at 28 and sends the Runner, last in the list, from behind. Each area end must
  // lie beyond the one before it, since the next area starts there.
  return {{
      // ---- Map 1 -----------------------------------------------------------
      Level(1, {{14, {Runners(2)}}, {28, {Runners(1), Thugs(1)}}}, {Health(20, -1)}, {Crate(9, 1.8f)}),
      Level(2, {{14, {Runners(2), Thugs(1)}}, {28, {Thugs(2)}}}, {}, {Crate(9, -1.8f, "HealthPack", 50)}),
      Level(3, {{14, {Runners(2), Thugs(1)}}, {28, {Thugs(2), Runners(1)}}}, {Health(20, 1.5f)}, {Crate(10, 2)}),
      Level(4, {{14, {Thugs(2), Runners(1)}}, {28, {Thugs(2), Runners(1)}, 1}}, {Pipe(6, -1)},
            {Crate(22, -2, "HealthPack", 50)}),
      Level(5, {{14, {Runners(2)}}, {28, {Thugs(2), Runners(1)}}, {42, {Brawlers(1), Thugs(1)}}},
            {Health(30, 1.5f)}, {Crate(9, 2, "Pipe", 40), Crate(36, -2)}),
      Level(6, {{14, {Runners(2), Thugs(1)}}, {28, {Thugs(2)}}, {42, {Brawlers(1), Runners(2)}}},
            {Health(37, -1)}, {Crate(11, -2)}, {NearPit(31, -0.5f, "Pos")}),
      Level(7, {{14, {Runners(2), Thugs(1)}}, {28, {Thugs(2), Runners(1)}}, {42, {Brawlers(1), Thugs(1)}, 1}},
            {Bat(16, 1)}, {Crate(25, 2, "HealthPack", 60)}),
      Level(8, {{14, {Runners(3)}}, {28, {Thugs(2), Runners(1)}}, {42, {Brawlers(1), Thugs(1), Runners(1)}}},
            {Health(35, 0)}, {Crate(9, -2)}, {FarPit(17, 0.5f, "DPos")}),
      Level(9, {{14, {Runners(2), Thugs(1)}}, {28, {Thugs(2), Brawlers(1)}}, {42, {Brawlers(1), Thugs(1), Runners(1)}, 1}},
            {Pipe(20, -1), Health(38, 1)}, {Crate(10, 2, "HealthPack", 40)}),
      Level(10, {{14, {Runners(2)}}, {28, {Thugs(2), Runners(1)}}, {42, {Brawlers(1), Thugs(1)}}, {56, {Brawlers(1), Runners(2)}}},
            {Health(48, 1)}, {Crate(23, -2, "Bat", 50)}, {NearPit(45, 0, "Pos")}),
      Level(11, {{14, {Runners(2), Thugs(1)}}, {28, {Thugs(2)}}, {42, {Brawlers(1), Thugs(1), Runners(1)}}, {56, {Brawlers(1), Thugs(1)}, 1}},
            {Bat(8, -1), Health(50, 0)}, {Crate(30, 2), Crate(33, -2, "HealthPack", 50)}),
      Level(12, {{14, {Runners(2), Thugs(1)}}, {28, {Thugs(2), Runners(1)}}, {42, {Brawlers(1), Thugs(1)}}, {56, {Brawlers(1), Runners(2)}}},
            {Health(40, -1)}, {Crate(19, 2, "Pipe", 50)}, {FarPit(31, 0.5f, "")}),
      Level(13, {{14, {Runners(2)}}, {28, {Thugs(2), Brawlers(1)}}, {42, {Brawlers(1), Thugs(1), Runners(1)}}, {56, {Brawlers(1), Thugs(1), Runners(1)}, 1}},
            {Pipe(16, 1), Health(46, 0)}, {Crate(36, -2, "HealthPack", 50)}, {NearPit(17, -0.5f, "DPos")}),
      Level(14, {{14, {Runners(2), Thugs(1)}}, {28, {Thugs(2), Brawlers(1)}}, {42, {Brawlers(1), Thugs(1), Runners(1)}}, {56, {Brawlers(1), Thugs(1), Runners(1)}}},
            {Health(30, 1), Bat(44, -1)}, {Crate(10, 2), Crate(51, -2, "HealthPack", 60)}, {FarPit(31, 0, "Pos")}),
      Level(15, {{14, {Runners(2), Thugs(1)}}, {28, {Thugs(2), Brawlers(1)}}, {42, {Brawlers(1), Thugs(2)}}, {56, {Boss(), Thugs(1), Runners(1)}}},
            {Health(30, 0), Pipe(44, 1), Health(45, -1)}, {Crate(22, -2, "HealthPack", 50)}, {NearPit(17, -0.5f, "Pos")}),

      // ---- Map 2 -----------------------------------------------------------
      Level(16, {{14, {Runners(2), Thugs(1)}}, {28, {Thugs(2), Brawlers(1)}}, {42, {Brawlers(1), Thugs(1), Runners(1)}}, {56, {Brawlers(1), Thugs(1), Runners(1)}}},
            {Bat(8, 1), Health(44, 0)}, {Crate(22, 2, "HealthPack", 50)}, {FarPit(17, 0.5f, "Pos"), NearPit(45, -0.5f, "DPos")}),
      Level(17, {{14, {Runners(2), Thugs(1)}}, {28, {Thugs(2), Brawlers(1)}}, {42, {Brawlers(1), Thugs(1), Runners(1)}, 1}, {56, {Brawlers(2), Runners(2)}}},
            {Health(36, 1)}, {Crate(9, -2, "Pipe", 50), Crate(50, 2)}, {NearPit(31, -0.5f, "Pos")}),
      Level(18, {{14, {Runners(3)}}, {28, {Thugs(2), Brawlers(1)}}, {42, {Brawlers(1), Thugs(2)}, 1}, {56, {Brawlers(2), Thugs(1), Runners(1)}}},
            {Pipe(20, 0), Health(48, -1)}, {Crate(36, 2, "HealthPack", 60)}, {FarPit(17, 0, "DPos"), NearPit(45, 0, "Pos")}),
      Level(19, {{14, {Runners(3)}}, {28, {Thugs(2), Brawlers(1)}}, {42, {Brawlers(1), Thugs(2)}}, {56, {Brawlers(1), Runners(2)}}, {70, {Brawlers(1), Thugs(1)}}},
            {Health(36, 0), Bat(50, 1)}, {Crate(23, -2, "HealthPack", 50), Crate(64, 2)}, {NearPit(59, -0.5f, "Pos")}),
      Level(20, {{14, {Runners(2), Thugs(1)}}, {28, {Thugs(2), Brawlers(1)}}, {42, {Brawlers(1), Thugs(1), Runners(1)}}, {56, {Brawlers(1), Runners(2)}, 1}, {70, {Brawlers(1), Thugs(1)}}},
            {Pipe(8, -1), Health(50, 0)}, {Crate(36, 2, "HealthPack", 50)}, {FarPit(31, 0.5f, "Pos"), NearPit(59, -0.5f, "")}),
      Level(21, {{14, {Runners(3)}}, {28, {Thugs(2), Brawlers(1)}}, {42, {Brawlers(1), Thugs(1), Runners(1)}}, {56, {Brawlers(1), Runners(2)}}, {70, {Brawlers(1), Thugs(2)}, 1}},
            {Health(44, 0), Health(64, 1)}, {Crate(10, 2, "Bat", 50)}, {NearPit(17, 0, "DPos"), FarPit(59, 0, "Pos")}),
      Level(22, {{14, {Runners(2), Thugs(1)}}, {28, {Thugs(2), Brawlers(1)}}, {42, {Brawlers(1), Thugs(2)}}, {56, {Brawlers(2), Runners(1)}}, {70, {Brawlers(1), Thugs(1), Runners(1)}}},
            {Bat(20, 1), Health(52, -1)}, {Crate(36, -2, "HealthPack", 60), Crate(65, 2)}, {FarPit(45, 0.5f, "Pos")}),
      Level(23, {{14, {Runners(3)}}, {28, {Thugs(2), Brawlers(1)}}, {42, {Brawlers(1), Thugs(2), Runners(1)}}, {56, {Brawlers(2), Runners(1)}, 1}, {70, {Brawlers(1), Thugs(1), Runners(1)}}},
            {Pipe(8, 0), Health(48, 1)}, {Crate(23, 2, "HealthPack", 50)}, {NearPit(31, -0.5f, "Pos"), FarPit(59, 0.5f, "DPos")}),
      Level(24, {{14, {Runners(2), Thugs(1)}}, {28, {Thugs(2), Brawlers(1), Runners(1)}}, {42, {Brawlers(1), Thugs(2)}}, {56, {Brawlers(2), Runners(1)}}, {70, {Brawlers(1), Thugs(1), Runners(1)}, 1}},
            {Health(36, 0), Bat(50, -1), Health(64, 1)}, {Crate(10, -2, "Pipe", 50)}, {FarPit(17, 0, "Pos"), NearPit(45, 0, "Pos")}),
      Level(25, {{14, {Runners(3)}}, {28, {Thugs(2), Brawlers(1), Runners(1)}}, {42, {Brawlers(1), Thugs(2), Runners(1)}}, {56, {Brawlers(2), Runners(1)}}, {70, {Brawlers(1), Thugs(1), Runners(1)}}},
            {Pipe(20, 1), Health(50, 0)}, {Crate(36, 2, "HealthPack", 60), Crate(64, -2, "HealthPack", 40)},
            {NearPit(17, -0.5f, "DPos"), FarPit(59, 0.5f, "Pos")}),
      Level(26, {{14, {Runners(2), Thugs(1)}}, {28, {Thugs(2), Brawlers(1), Runners(1)}}, {42, {Brawlers(2), Thugs(1), Runners(1)}, 1}, {56, {Brawlers(2), Runners(1)}}, {70, {Brawlers(1), Thugs(1), Runners(1)}}},
            {Health(44, 0), Bat(64, 1)}, {Crate(9, 2, "Pipe", 50), Crate(50, -2, "HealthPack", 60)},
            {FarPit(31, 0.5f, "Pos"), NearPit(59, -0.5f, "Pos")}),
      Level(27, {{14, {Runners(3)}}, {28, {Thugs(2), Brawlers(1), Runners(1)}}, {42, {Brawlers(2), Thugs(1), Runners(1)}}, {56, {Brawlers(2), Thugs(1)}, 1}, {70, {Brawlers(1), Thugs(2), Runners(1)}}},
            {Pipe(8, -1), Health(36, 1), Health(64, 0)}, {Crate(50, 2, "HealthPack", 50)},
            {NearPit(17, 0, "Pos"), FarPit(45, 0, "DPos")}),
      Level(28, {{14, {Runners(2), Thugs(1)}}, {28, {Thugs(2), Brawlers(1), Runners(1)}}, {42, {Brawlers(2), Thugs(1), Runners(1)}}, {56, {Brawlers(2), Thugs(1), Runners(1)}}, {70, {Brawlers(1), Thugs(2), Runners(1)}, 1}},
            {Bat(20, 0), Health(50, -1), Health(65, 1)}, {Crate(36, 2, "HealthPack", 60)},
            {FarPit(31, 0.5f, "Pos"), NearPit(59, -0.5f, "DPos")}),
      Level(29, {{14, {Runners(3)}}, {28, {Thugs(2), Brawlers(1), Runners(1)}}, {42, {Brawlers(2), Thugs(1), Runners(1)}, 1}, {56, {Brawlers(2), Thugs(1), Runners(1)}}, {70, {Brawlers(2), Thugs(1), Runners(1)}}},
            {Pipe(8, 1), Health(44, 0), Health(64, -1)}, {Crate(23, -2, "HealthPack", 50), Crate(51, 2, "Bat", 50)},
            {NearPit(17, -0.5f, "Pos"), FarPit(45, 0.5f, "Pos"), NearPit(59, 0, "DPos")}),
      Level(30, {{14, {Runners(3)}}, {28, {Thugs(2), Brawlers(1), Runners(1)}}, {42, {Brawlers(2), Thugs(1), Runners(1)}}, {56, {Brawlers(2), Thugs(1), Runners(1)}, 1}, {70, {Boss(), Brawlers(1), Thugs(1), Runners(1)}}},
            {Pipe(20, 0), Health(50, 1), Health(65, -1), Bat(66, 1)}, {Crate(36, 2, "HealthPack", 60)},
            {FarPit(17, 0.5f, "Pos"), NearPit(31, -0.5f, "DPos"), FarPit(59, 0, "Pos")}),
  }};
}

const std::array<LevelData, LevelData::kLevelCount>& Levels() {
  // Built on the first call and kept until the program ends, so the pointers from Get stay valid
  // and may be held.
  static const std::array<LevelData, LevelData::kLevelCount> levels = BuildLevels();
  return levels;
}

// Depth places across the street, used in turn.
constexpr std::array<float, 5> kDepthLanes{0.8f, -0.8f, 1.8f, -1.8f, 0};
}  // namespace

const LevelData* LevelData::Get(int number) {
  if (number < 1 || number > kLevelCount) return nullptr;
  return &Levels()[static_cast<std::size_t>(number - 1)];
}

int LevelData::ClampLevel(int number) { return zx::Clamp(number, 1, kLevelCount); }

// Level 1, whose last area ends at 28, is 32 long; a level without waves still has 4 units.
float LevelData::Length() const { return waves.empty() ? kStreetBeyond : waves.back().areaEnd + kStreetBeyond; }

float LevelData::AreaStart(std::size_t wave) const {
  // An index one past the last wave gives the last area's end, and anything beyond that gives 0.
  return wave == 0 || wave > waves.size() ? 0 : waves[wave - 1].areaEnd;
}

int LevelData::EnemyCount(std::size_t wave) const {
  if (wave >= waves.size()) return 0;
  int count = 0;
  // A negative count adds nothing, in step with Spawns, whose loop then places nobody. The total
  // is thus never below 0, which std::clamp there relies on.
  for (const EnemyGroup& group : waves[wave].enemies) count += std::max(0, group.count);
  return count;
}

int LevelData::EnemyCount() const {
  int count = 0;
  for (std::size_t w = 0; w < waves.size(); ++w) count += EnemyCount(w);
  return count;
}

bool LevelData::NearHole(float at, float z, float margin) const {
  // Each hole is a rectangle grown by `margin` on its four sides, with the border itself left out.
  // For the hole at 31 with z from -3 to -0.5, a margin of 0.7 covers 30.3 to 33.2 along the
  // street and -3.7 to 0.2 across it.
  return std::any_of(hazards.begin(), hazards.end(), [&](const Hazard& h) {
    return at > h.at - margin && at < h.at + h.width + margin && z > h.zFrom - margin && z < h.zTo + margin;
  });
}

std::vector<LevelData::Spawn> LevelData::Spawns(std::size_t wave) const {
  constexpr float kHoleClearance = 0.7f;
  constexpr float kAheadSpacing = 0.6f;   // along the street, between those that wait ahead
  constexpr float kBehindSpacing = 0.8f;
  std::vector<Spawn> spawns;
  if (wave >= waves.size()) return spawns;
  const Wave& data = waves[wave];
  const int total = EnemyCount(wave);
  // A fromBehind beyond the wave's size sends the whole wave from behind; a negative one sends
  // nobody.
  const int behind = std::clamp(data.fromBehind, 0, total);
  const int ahead = total - behind;
  // Ahead they wait between the area's end and the end of the street.
  const float first = data.areaEnd + kBeyondAreaEnd;
  const float room = std::max(0.0f, Length() - 1.0f - first);
  // The room ends 1 unit before the street does. After the last wave's area that leaves 4 - 1.2 -
  // 1 = 1.8, so four enemies stand the full 0.6 apart and a fifth would squeeze them to 0.45. With
  // one or none ahead the division by ahead - 1 is skipped.
  const float spacing = ahead > 1 ? std::min(kAheadSpacing, room / static_cast<float>(ahead - 1)) : 0.0f;
  int index = 0;
  for (const EnemyGroup& group : data.enemies) {
    // The index runs on across the groups, so spacing, lanes and the split into ahead and behind
    // follow the whole wave. In level 4's second wave the Runner from behind stands at 14 - 9 = 5;
    // another would stand 0.8 farther back.
    for (int i = 0; i < group.count; ++i, ++index) {
      // The last ones of the list come from behind.
      const float at = index >= ahead
                           ? AreaStart(wave) - kBehindEntry - kBehindSpacing * static_cast<float>(index - ahead)
                           : first + spacing * static_cast<float>(index);
      // The first depth lane in turn that is clear of the holes.
      float z = kDepthLanes[static_cast<std::size_t>(index) % kDepthLanes.size()];
      // In level 12 the second wave's Runner has index 2 and waits at 30.4, where lane 1.8 is
      // within 0.7 of the hole at 31, so it takes the next lane, -1.8. Five tries come round to
      // the enemy's own lane, which it keeps when all five are blocked.
      for (std::size_t tries = 0; tries < kDepthLanes.size() && NearHole(at, z, kHoleClearance); ++tries)
        z = kDepthLanes[(static_cast<std::size_t>(index) + tries + 1) % kDepthLanes.size()];
      spawns.push_back({group.type, at, z});
    }
  }
  return spawns;
}
