#pragma once
#include <string>
#include <vector>

// The content of the game's 30 levels as data. Distances are measured along
// the street from the hero's start, towards the right of the screen (world
// x = -distance); depth z runs across the street within +-kStreetHalfDepth.
struct LevelData {
  static constexpr int kLevelCount = 30;
  static constexpr int kLevelsPerMap = 15;
  static constexpr float kStreetHalfDepth = 3;
  static constexpr float kHeroStart = 1;        // distance at which the hero stands at the start
  static constexpr float kStreetBehind = 3;     // street behind the hero's start
  static constexpr float kStreetBeyond = 4;     // street beyond the last wave's area
  static constexpr float kAheadOfEntry = 5;     // areas are longer than this
  // Enemies wait off the screen and walk in from its edges: those ahead just
  // beyond their area's end (a walking enemy passes the area box), those from
  // behind this far back from where their area begins.
  static constexpr float kBeyondAreaEnd = 1.2f;
  static constexpr float kBehindEntry = 9;
  static constexpr float kRespawnBeforePit = 2;

  struct EnemyGroup {
    std::string type;  // an EnemyCatalog name
    int count = 1;
  };
  struct Wave {
    float areaEnd = 0;  // where the wave's area box closes the street
    std::vector<EnemyGroup> enemies;
    int fromBehind = 0;  // how many of them come from behind the hero
  };
  struct Pickup {
    std::string kind;  // "HealthPack", "Pipe" or "Bat"
    float at = 0;
    float z = 0;
  };
  struct Crate {
    float at = 0;
    float z = 0;
    std::string item;  // template spawned by chance when it breaks ("" for none)
    int chance = 0;    // percent
    int hp = 0;        // 0: breaks at the first hit
  };
  // A hole in the street with a "Killer" volume under it; the hero respawns
  // at its "Pos" (or "DPos") point, when it has one.
  struct Hazard {
    float at = 0;  // where the hole begins
    float width = 1.5f;
    float zFrom = -kStreetHalfDepth;
    float zTo = 0;
    std::string respawn;  // "Pos", "DPos" or "" for none
  };
  // A shop door in the buildings behind the street, opened by whoever walks
  // past: a pair of glass leaves that part sideways, or a shutter that rolls up.
  struct Door {
    float at = 0;
    bool shutter = false;
  };
  // From `at` on, the camera's zoom point sits `value` nearer (negative: farther).
  struct ZoomZone {
    float at = 0;
    float value = 0;
  };
  struct Spawn {
    std::string type;
    float at = 0;
    float z = 0;
  };

  int number = 1;
  int map = 1;
  std::vector<Wave> waves;
  std::vector<Pickup> pickups;
  std::vector<Crate> crates;
  std::vector<Hazard> hazards;
  std::vector<Door> doors;
  std::vector<ZoomZone> zooms;
  // Map 2 is fought at night, under the street lamps.
  bool night = false;

  // Level `number` (1 to 30); null for another number.
  static const LevelData* Get(int number);
  // `number` brought into 1..30.
  static int ClampLevel(int number);

  // Where the street ends.
  float Length() const;
  // Where wave `wave`'s area begins: the previous area's end, or the street's start.
  float AreaStart(std::size_t wave) const;
  int EnemyCount() const;
  // How many enemies of a wave may close in on the hero at once: two while
  // the first levels teach the fight, three after.
  int MaxAttackers() const { return number <= kGentleLevels ? 2 : 3; }
  static constexpr int kGentleLevels = 12;
  int EnemyCount(std::size_t wave) const;
  // Where the enemies of wave `wave` stand before it starts, in their order,
  // each on solid street clear of the holes.
  std::vector<Spawn> Spawns(std::size_t wave) const;
  // True when (at, z) lies over a hole or within `margin` of one.
  bool NearHole(float at, float z, float margin) const;
};
