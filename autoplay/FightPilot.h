#pragma once
#include <random>
#include <string>
#include <vector>

#include "autoplay/AutoplaySkill.h"
#include "autoplay/HeroLookup.h"
#include "platform/core/Math.h"

namespace zx {
class GameObject;
class World;
}  // namespace zx
class EnemyActions;

namespace autoplay {

// Fights a level through the keyboard, as a player at the keys would: it
// looks at the street every `reactionSeconds`, walks to the nearest enemy,
// lines up in depth, faces it and punches (and, with skill, kicks, blocks
// wind-ups, finishes enemies on the ground, jump-kicks into crowds, takes
// weapons and health, and steps round the holes). With nobody about it walks
// on along the street. Keys stay held between two looks.
class FightPilot {
public:
  FightPilot(const AutoplaySkill& skill, std::mt19937_64& random) : skill_(skill), random_(random) {}

  // A new level scene: forget the old street and let go of every key.
  void Reset();
  void Update(zx::World& world, double now);
  void ReleaseAll();

private:
  struct Hole {
    float xMin, xMax, zMin, zMax;
  };
  struct Seen {
    const EnemyActions* enemy;
    zx::Vec3 at;
    float dx, dz;
  };
  void FindHoles(zx::World& world);
  std::vector<Seen> Look(const zx::Vec3& hero) const;
  bool Block(const std::vector<Seen>& enemies);
  bool TakePickup(zx::World& world, const zx::GameObject& hero, const std::vector<Seen>& enemies);
  void Engage(const zx::GameObject& hero, const std::vector<Seen>& enemies);
  void WalkOn(const zx::Vec3& hero);
  // Holds the keys that walk by (x, z) in world units, steering round holes;
  // true when a hole changed the way.
  bool Walk(const zx::Vec3& hero, float x, float z);
  void Hold(const std::string& key, bool held);
  void Tap(const std::string& key);
  bool Slip();

  const AutoplaySkill& skill_;
  std::mt19937_64& random_;
  HeroLookup hero_;
  std::vector<Hole> holes_;
  bool holesFound_ = false;
  double nextLook_ = 0;
  double blockUntil_ = -1;
  float lastWindUpSeen_ = -1;
  bool kickNext_ = false;
  bool jumpKickPending_ = false;
  bool held_[6] = {};
};

}  // namespace autoplay
