/*
 * Fights for the bot by turning what it sees of the world into queued key events. Update acts once
 * per reaction time, and between looks the held keys stay as the last look left them. Each look
 * does one thing, the first that applies: finish a jump kick, block, go for a pickup, walk on, or
 * engage the enemy. Movement and defend are held keys tracked in held_, while attacks are single
 * presses. Throughout, the left key goes with rising x and the up key with falling z.
 */
#include "autoplay/FightPilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/EnemyActions.h"
#include "combat/EnemyManager.h"
#include "combat/HealthPickup.h"
#include "combat/HealthSystem.h"
#include "combat/PlayerCombat.h"
#include "combat/WeaponPickup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"

namespace autoplay {
namespace {
// A key's place here is its index into held_. Hold ignores a key not listed, so x and z can only
// be tapped.
constexpr const char* kKeys[6] = {"left", "right", "up", "down", "c", "space"};
constexpr float kReach = 1.3f;         // along x, from where a punch lands on a body
constexpr float kThreatX = 1.9f;       // an enemy winding up this near can strike
constexpr float kThreatZ = 0.9f;
constexpr float kHoleMargin = 0.45f;   // the hero's half width and a little more
constexpr float kStreetEdge = 2.6f;    // stays this far inside the street in depth
constexpr float kWalkOnX = -4;         // with nobody about: on along the street
constexpr float kLowHealth = 0.4f;
constexpr float kPickupSearch = 7;
constexpr float kCrowdX = 1.6f;
constexpr float kLevelWith = 0.8f;     // height difference at which blows still meet

int KeyIndex(const std::string& key) {
  for (int i = 0; i < 6; ++i)
    if (key == kKeys[i]) return i;
  return -1;
}

float Sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }
}  // namespace

// Called for each new attempt, whose scene has its own colliders, so the holes must be searched
// again. A next look of 0 lets the first Update act at once.
void FightPilot::Reset() {
  holes_.clear();
  holesFound_ = false;
  nextLook_ = 0;
  blockUntil_ = -1;
  lastWindUpSeen_ = -1;
  jumpKickPending_ = false;
  ReleaseAll();
}

// Queues an event only when the state changes, so callers can repeat the wanted state at every
// look.
void FightPilot::Hold(const std::string& key, bool held) {
  const int i = KeyIndex(key);
  if (i < 0 || held_[i] == held) return;
  held_[i] = held;
  held ? zx::Input::QueueKeyDown(key) : zx::Input::QueueKeyUp(key);
}

void FightPilot::Tap(const std::string& key) { zx::Input::QueueKeyPress(key); }

void FightPilot::ReleaseAll() {
  for (const char* key : kKeys) Hold(key, false);
}

// Each call draws from random_, so adding or moving one changes the rest of a seeded run.
bool FightPilot::Slip() { return std::uniform_real_distribution<double>(0, 1)(random_) < skill_.slipChance; }

void FightPilot::FindHoles(zx::World& world) {
  // Set even when no hole turns up, so the search through the colliders runs once per attempt.
  holesFound_ = true;
  for (zx::BoxCollider* box : world.FindObjectsOfType<zx::BoxCollider>()) {
    if (box->gameObject().name().find("Killer") == std::string::npos) continue;
    const zx::ShapeBounds& b = box->CurrentShape().bounds;
    holes_.push_back({b.min.x, b.max.x, b.min.z, b.max.z});
  }
}

std::vector<FightPilot::Seen> FightPilot::Look(const zx::Vec3& hero) const {
  std::vector<Seen> seen;
  for (const zx::Ref<EnemyActions>& ref : EnemyManager::enemyList) {
    const EnemyActions* e = ref.get();
    if (!e || e->isDead || !e->gameObject().activeInHierarchy()) continue;
    const zx::Vec3 at = e->transform().position();
    seen.push_back({e, at, at.x - hero.x, at.z - hero.z});
  }
  std::sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) {
    return std::fabs(a.dx) + 2 * std::fabs(a.dz) < std::fabs(b.dx) + 2 * std::fabs(b.dz);
  });
  return seen;
}

void FightPilot::Update(zx::World& world, double now) {
  if (now < nextLook_) return;
  // A look takes the player's reaction time, give or take a third.
  nextLook_ = now + skill_.reactionSeconds * std::uniform_real_distribution<double>(0.67, 1.33)(random_);
  zx::GameObject* hero = hero_.Find(world);
  const PlayerCombat* combat = hero ? hero->GetComponent<PlayerCombat>() : nullptr;
  if (!combat || combat->isDead) {
    ReleaseAll();
    return;
  }
  if (!holesFound_) FindHoles(world);
  // The second half of the jump kick that Engage began with space one look earlier. At a reaction
  // time of 0.12 s the kick follows after about 0.08 to 0.16 s.
  if (jumpKickPending_) {
    jumpKickPending_ = false;
    Tap("x");
    return;
  }
  const std::vector<Seen> enemies = Look(hero->transform().position());
  // While a block lasts, Block is not asked again and the keys it held stay down. The 0.45 s are
  // set only when a block begins, so they are not stretched by later looks.
  if (now < blockUntil_ || Block(enemies)) {
    if (now >= blockUntil_) blockUntil_ = now + 0.45;
    return;
  }
  Hold("c", false);
  if (TakePickup(world, *hero, enemies)) return;
  if (enemies.empty()) return WalkOn(hero->transform().position());
  Engage(*hero, enemies);
}

bool FightPilot::Block(const std::vector<Seen>& enemies) {
  if (skill_.blockChance <= 0) return false;
  for (const Seen& s : enemies) {
    if (std::fabs(s.dx) > kThreatX || std::fabs(s.dz) > kThreatZ) continue;
    if (s.enemy->enemyState != UNITSTATE::ATTACK || s.enemy->lastAttackTime == lastWindUpSeen_) continue;
    // It faces the hero when its facing sign points from it to the hero.
    if (static_cast<float>(DirectionSign(s.enemy->currentDirection)) * -s.dx <= 0) continue;
    // Noted before the roll, so that the next look does not roll again for the same wind-up. At a
    // chance of 0.35, three rolls would block it 73% of the time. Only the latest wind-up is
    // remembered.
    lastWindUpSeen_ = s.enemy->lastAttackTime;
    if (std::uniform_real_distribution<double>(0, 1)(random_) >= skill_.blockChance) return false;
    // Turn to it and hold defend.
    for (const char* key : {"left", "right", "up", "down"}) Hold(key, false);
    Hold(s.dx > 0 ? "left" : "right", true);
    Hold("c", true);
    return true;
  }
  return false;
}

// True means the look is used up. Relies on Update having checked that the hero has a
// PlayerCombat. A hurt hero goes for health even with enemies near, but a weapon is fetched only
// with nobody near and empty hands.
bool FightPilot::TakePickup(zx::World& world, const zx::GameObject& hero, const std::vector<Seen>& enemies) {
  if (!skill_.usesPickups) return false;
  const PlayerCombat* combat = hero.GetComponent<PlayerCombat>();
  const HealthSystem* health = hero.GetComponent<HealthSystem>();
  const bool enemyNear = !enemies.empty() && std::fabs(enemies.front().dx) < 2.5f && std::fabs(enemies.front().dz) < 1.5f;
  if (combat->itemInRange && !combat->GetCurrentWeapon()) {
    ReleaseAll();
    Tap("z");
    return true;
  }
  const zx::Vec3 h = hero.transform().position();
  const zx::GameObject* goal = nullptr;
  // Starts as the search radius, so anything 7 or more away never becomes the goal.
  float best = kPickupSearch;
  if (health && health->HealthFraction() < kLowHealth)
    for (HealthPickup* pack : world.FindObjectsOfType<HealthPickup>()) {
      const float d = zx::Vec3::Distance(pack->transform().position(), h);
      if (d < best) best = d, goal = &pack->gameObject();
    }
  if (!goal && !enemyNear && !combat->GetCurrentWeapon())
    for (WeaponPickup* pickup : world.FindObjectsOfType<WeaponPickup>()) {
      if (!pickup->weapon) continue;
      const float d = zx::Vec3::Distance(pickup->transform().position(), h);
      if (d < best) best = d, goal = &pickup->gameObject();
    }
  if (!goal) return false;
  const zx::Vec3 at = goal->transform().position();
  Walk(h, at.x - h.x, at.z - h.z);
  return true;
}

// Needs at least one enemy, and a hero with a PlayerCombat.
void FightPilot::Engage(const zx::GameObject& hero, const std::vector<Seen>& enemies) {
  const zx::Vec3 h = hero.transform().position();
  const Seen* target = &enemies.front();
  // Prefers the nearest enemy that is not lying down. If all are, the first stays the target and
  // the hero only closes in and waits.
  if (!skill_.groundAttacks)
    for (const Seen& s : enemies)
      if (s.enemy->enemyState != UNITSTATE::KNOCKDOWNGROUNDED) {
        target = &s;
        break;
      }
  const HealthSystem* health = hero.GetComponent<HealthSystem>();
  int close = 0;
  for (const Seen& s : enemies)
    if (std::fabs(s.dx) < 2.5f && std::fabs(s.dz) < 1.5f) ++close;
  // The limit is 0.4 * 0.6, so below 24% health.
  if (skill_.backsOffWhenHurt && health && health->HealthFraction() < kLowHealth * 0.6f && close >= 3) {
    // Too many at once: step back along the street and let them string out.
    Walk(h, -Sign(target->dx) * 2, -Sign(target->dz));
    return;
  }
  const bool level = std::fabs(target->at.y - h.y) < kLevelWith;
  const bool inReach = level && std::fabs(target->dx) <= kReach && std::fabs(target->dz) <= skill_.laneSlack;
  if (!level) {
    // Up on something (a jump can land on a box): walk off towards it.
    Walk(h, target->dx + Sign(target->dx) * 1.5f, target->dz);
    return;
  }
  // With the enemy 3 away along x, the goal is 3 - 0.91 = 2.09, which leaves it inside the reach
  // of 1.3. Within 1.04 only depth is corrected. When the first Walk had to steer round a hole,
  // the second replaces the keys it held.
  if (!inReach) {
    // Stop just short of it along x, level with it in depth.
    const float x = std::fabs(target->dx) > kReach * 0.8f ? target->dx - Sign(target->dx) * kReach * 0.7f : 0.0f;
    // A hole between it and the hero in depth: go past it along x and come at it from beyond.
    if (Walk(h, x, target->dz) && std::fabs(target->dz) > skill_.laneSlack)
      Walk(h, target->dx + Sign(target->dx) * kReach * 0.8f, target->dz);
    return;
  }
  for (const char* key : {"left", "right", "up", "down"}) Hold(key, false);
  const PlayerCombat* combat = hero.GetComponent<PlayerCombat>();
  const bool facesLeft = combat->currentDirection == DIRECTION::Left;
  // Higher x is to the left, so the hero faces the wrong way when the two tests differ.
  if ((target->dx > 0) != facesLeft) Tap(target->dx > 0 ? "left" : "right");
  if (Slip()) {
    // The wrong button, or none at all.
    if (std::uniform_real_distribution<double>(0, 1)(random_) < 0.5) Tap("space");
    return;
  }
  if (target->enemy->enemyState == UNITSTATE::KNOCKDOWNGROUNDED) {
    if (skill_.groundAttacks) Tap("z");
    return;
  }
  int crowd = 0;
  for (const Seen& s : enemies)
    if (std::fabs(s.dx) < kCrowdX && std::fabs(s.dz) < 1) ++crowd;
  if (skill_.jumpKicks && crowd >= 2 && std::uniform_real_distribution<double>(0, 1)(random_) < 0.3) {
    Tap("space");
    jumpKickPending_ = true;
    return;
  }
  // The choice is kept between looks to form chains: a kick chain starts with a chance of 25% and
  // is dropped after each kick with 40%, so after 2.5 kicks on average.
  if (skill_.kicks && !kickNext_) kickNext_ = std::uniform_real_distribution<double>(0, 1)(random_) < 0.25;
  Tap(kickNext_ ? "x" : "z");
  if (kickNext_ && std::uniform_real_distribution<double>(0, 1)(random_) < 0.4) kickNext_ = false;
}

// Drifts to the middle of the street, z = 0, until half the offset falls within Walk's dead zone,
// at about 0.24 from it.
void FightPilot::WalkOn(const zx::Vec3& hero) { Walk(hero, kWalkOnX, -hero.z * 0.5f); }

// Takes offsets from the hero, not a position, and returns true when a hole changed the depth
// asked for.
bool FightPilot::Walk(const zx::Vec3& hero, float x, float z) {
  bool steered = false;
  if (skill_.avoidsHoles) {
    const float ahead = hero.x + Sign(x) * 1.2f;
    for (const Hole& hole : holes_) {
      const bool alongHole = std::max(hero.x, ahead) > hole.xMin - kHoleMargin &&
                             std::min(hero.x, ahead) < hole.xMax + kHoleMargin;
      const bool inLane = hero.z + z > hole.zMin - kHoleMargin && hero.z + z < hole.zMax + kHoleMargin;
      const bool inLaneNow = hero.z > hole.zMin - kHoleMargin && hero.z < hole.zMax + kHoleMargin;
      if (!alongHole || !(inLane || inLaneNow)) continue;
      // Round it on the side with more street.
      const float nearSide = hole.zMin - kHoleMargin - 0.3f, farSide = hole.zMax + kHoleMargin + 0.3f;
      const bool nearOk = nearSide > -kStreetEdge, farOk = farSide < kStreetEdge;
      // Takes the nearer side that stays inside the street, or the far side if neither does. For a
      // hole from z 0 to 1 the sides are -0.75 and 1.75, so a hero at z 1 goes to 1.75.
      const float goal = (nearOk && (!farOk || std::fabs(nearSide - hero.z) < std::fabs(farSide - hero.z))) ? nearSide : farSide;
      z = goal - hero.z;
      steered = true;
      // Standing at the hole's edge: only depth until clear.
      if (inLaneNow && hero.x > hole.xMin - kHoleMargin - 0.6f && hero.x < hole.xMax + kHoleMargin + 0.6f) x = 0;
      // Only the first hole in the way steers a look.
      break;
    }
  }
  // Depth is not affected, and at a hole's edge, where x is 0, a slip changes nothing.
  if (Slip()) x = -x;  // a thumb on the wrong side for a moment
  const float deadX = 0.15f, deadZ = 0.12f;
  // All four are set each time, which lets go of a direction no longer wanted. The dead zones keep
  // the hero from stepping to and fro around its goal.
  Hold("left", x > deadX);
  Hold("right", x < -deadX);
  Hold("up", z < -deadZ);
  Hold("down", z > deadZ);
  return steered;
}

}  // namespace autoplay
