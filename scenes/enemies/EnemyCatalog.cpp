/*
 * Defines the enemy types and hands them out by name, either as the shared base type or as a copy
 * grown for a level. Each builder fills in one type, and the table collects them on first use,
 * widening their sight. Lookups read that table and fall back to the Thug for an unknown name.
 * Growing for a level works on a copy, so the base numbers stay as they were built.
 */
#include "scenes/enemies/EnemyCatalog.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/Log.h"

namespace {

// An enemy's punch: damage, clip length and impact time, with an enemy's hit sound.
UnitAttack Blow(std::string trigger, int damage, float duration, float impact) {
  // Fields not set here keep UnitAttack's defaults, such as a collSize of 1 and no knock-down, so
  // a caller changes only what differs.
  UnitAttack a;
  a.trigger = std::move(trigger);
  a.damage = damage;
  a.duration = duration;
  a.impact = impact;
  a.hitSFX = "EnemyPunchHit";
  return a;
}

// Dresses an enemy type in its colour, with its build.
void Dress(EnemyType& t, FighterLook::Hair hair, zx::Color hairColour, zx::Color skin, zx::Color trousers, bool sleeveless,
           float bulk, float shoulders) {
  // Reads the type's height and colour, so both must be set before the call. It also paints the
  // gloves in the skin colour, so a type with coloured gloves sets them afterwards.
  FighterLook& l = t.look;
  l.height = t.height;
  l.top = t.colour;
  l.sleeves = sleeveless ? skin : t.colour;
  l.hair = hair;
  l.hairColour = hairColour;
  l.skin = skin;
  l.trousers = trousers;
  l.gloves = skin;
  l.bulk = bulk;
  l.shoulders = shoulders;
}

EnemyType Runner() {
  EnemyType t;
  t.name = "Runner";
  t.colour = {0.95f, 0.8f, 0.25f, 1};
  t.width = 0.7f;
  t.height = 1.7f;
  t.maxHp = 8;
  t.walkSpeed = 2.7f;
  t.walkBackwardSpeed = 1.6f;
  // ForLevel adds up to 10 to this, so even a Runner defends at times on later levels.
  t.defendChance = 0;
  t.attackInterval = 1.0f;
  t.sightDistance = 12;
  t.knockdownTimeout = 0.8f;
  t.midRangeDistance = 2.5f;
  t.attacks = {Blow("Jab", 1, 0.45f, 0.2f)};
  Dress(t, FighterLook::Hair::Cap, {0.2f, 0.15f, 0.1f, 1}, {0.9f, 0.72f, 0.56f, 1}, {0.22f, 0.34f, 0.62f, 1}, false, 0.8f, 0.9f);
  t.look.legLength = 1.06f;
  t.look.accent = {0.15f, 0.15f, 0.18f, 1};
  t.look.shoes = {0.9f, 0.9f, 0.9f, 1};
  return t;
}

// Sets no width or height, so EnemyType's defaults apply and also size its look. Get needs this
// type in the table as its fallback.
EnemyType Thug() {
  EnemyType t;
  t.name = "Thug";
  t.colour = {0.2f, 0.72f, 0.58f, 1};
  t.maxHp = 14;
  t.walkSpeed = 1.6f;
  t.walkBackwardSpeed = 1.0f;
  t.defendChance = 10;
  t.attackInterval = 1.4f;
  t.attacks = {Blow("Punch1", 2, 0.6f, 0.3f), Blow("Punch2", 2, 0.6f, 0.3f)};
  Dress(t, FighterLook::Hair::Bald, {0.1f, 0.1f, 0.1f, 1}, {0.78f, 0.56f, 0.42f, 1}, {0.2f, 0.2f, 0.26f, 1}, true, 1.3f, 1.2f);
  t.look.headband = true;
  t.look.accent = {0.1f, 0.1f, 0.12f, 1};
  // Four blows in a row and it shoves back.
  t.counterAfterHits = 4;
  // A position in `attacks`: 0 is Punch1.
  t.counterAttack = 0;
  t.guardInChainChance = 10;
  return t;
}

EnemyType Brawler() {
  EnemyType t;
  t.name = "Brawler";
  t.colour = {0.88f, 0.2f, 0.22f, 1};
  t.width = 0.9f;
  t.height = 1.9f;
  t.maxHp = 20;
  t.defendChance = 30;
  t.attackInterval = 1.3f;
  t.midRangeDistance = 3.5f;
  t.pickRandomAttack = true;
  t.attackPlayerAirborne = true;
  t.canDefendDuringAttack = true;
  t.canHitDestroyableObjects = true;
  UnitAttack kick = Blow("KnockKick", 3, 0.8f, 0.45f);
  kick.knockDown = true;
  kick.collSize = 1.1f;
  kick.collDistance = 0.8f;
  kick.collHeight = 0.9f;
  kick.hitSFX = "EnemyKickHit";
  // The kick must stay second, because armouredAttack and counterAttack below choose it by
  // position 1.
  t.attacks = {Blow("Hook", 2, 0.6f, 0.3f), kick};
  Dress(t, FighterLook::Hair::Mohawk, {0.95f, 0.9f, 0.2f, 1}, {0.62f, 0.42f, 0.3f, 1}, {0.12f, 0.12f, 0.14f, 1}, true, 1.15f, 1.3f);
  t.look.gloves = {0.12f, 0.12f, 0.14f, 1};
  // The knock-down kick goes through punches; four blows in a row and it answers with it.
  t.armouredAttack = 1;
  t.counterAfterHits = 4;
  t.counterAttack = 1;
  t.guardInChainChance = 20;
  return t;
}

EnemyType Boss() {
  EnemyType t;
  t.name = "Boss";
  t.colour = {0.58f, 0.3f, 0.85f, 1};
  t.width = 1.1f;
  t.height = 2.2f;
  t.maxHp = 60;
  t.walkSpeed = 1.7f;
  t.defendChance = 40;
  t.attackInterval = 1.1f;
  t.sightDistance = 14;
  t.knockdownTimeout = 0.6f;
  t.midRangeDistance = 4;
  t.farRangeDistance = 6;
  t.pickRandomAttack = true;
  t.attackPlayerAirborne = true;
  t.canHitDestroyableObjects = true;
  UnitAttack heavy = Blow("HeavyPunch", 3, 0.7f, 0.35f);
  heavy.collHeight = 1.3f;
  heavy.hitSFX = "EnemyPunchHitHard";
  UnitAttack charge = Blow("Charge", 5, 1.0f, 0.5f);
  charge.knockDown = true;
  charge.defenceOverride = true;
  charge.collSize = 1.2f;
  charge.collDistance = 0.9f;
  charge.hitSFX = "EnemyPunchHitHard";
  UnitAttack bottle = Blow("Throw", 2, 0.8f, 0.4f);
  // Makes the clip raise "ThrowProjectile" instead of "CheckForHit" at its impact time; the object
  // thrown is named by `projectile` below.
  bottle.throws = true;
  bottle.collSize = 0.4f;
  bottle.hitSFX = "BottleBreak";
  // The heavy punch must stay first, as both armouredAttack and counterAttack are 0.
  t.attacks = {heavy, charge, bottle};
  // The heavy punch has super armour; three blows in a row and the Boss answers with it.
  t.armouredAttack = 0;
  t.counterAfterHits = 3;
  t.counterAttack = 0;
  t.guardInChainChance = 15;
  t.projectile = "Bottle";
  t.names = "Big Mo\nThe Crusher\nIron Vex\n";
  Dress(t, FighterLook::Hair::Short, {0.12f, 0.1f, 0.1f, 1}, {0.86f, 0.66f, 0.5f, 1}, {0.25f, 0.12f, 0.35f, 1}, false, 1.45f, 1.3f);
  t.look.gloves = {0.95f, 0.8f, 0.2f, 1};
  t.look.shoes = {0.55f, 0.1f, 0.1f, 1};
  return t;
}

// Every type waits off the screen and sees the hero from anywhere on the
// street, so that its wave walks in from the edges as soon as it starts (and
// one left behind still finds a hero knocked on past an area box).
constexpr float kSeesFromOffScreen = 80;

const std::map<std::string, EnemyType>& Types() {
  static const std::map<std::string, EnemyType> types = [] {
    std::map<std::string, EnemyType> all;
    for (EnemyType t : {Runner(), Thug(), Brawler(), Boss()}) {
      // Raises the Runner's 12 and the Boss's 14 to 80; a type that already saw farther would keep
      // its own distance.
      t.sightDistance = std::max(t.sightDistance, kSeesFromOffScreen);
      // The map's pair copies the key before it moves the type, so the name is still whole when it
      // is read.
      all.emplace(t.name, std::move(t));
    }
    return all;
  }();
  return types;
}

}  // namespace

// The reference points into a table that is never changed after it is built, so it stays valid.
// Has tells beforehand whether a name would fall back.
const EnemyType& EnemyCatalog::Get(const std::string& name) {
  const auto it = Types().find(name);
  if (it != Types().end()) return it->second;
  zx::Log::Write("No enemy type " + name + "; a Thug fights instead");
  return Types().at("Thug");
}

EnemyType EnemyCatalog::ForLevel(const std::string& name, int level) {
  constexpr int kLastLevel = 30;
  constexpr int kTeachingLevels = 2;
  EnemyType t = Get(name);
  // Runs from 0 at level 1 to 1 at level 30, and levels outside that range are clamped. The cast
  // comes before the division, which would otherwise drop the fraction.
  const float grown = static_cast<float>(std::clamp(level, 1, kLastLevel) - 1) / (kLastLevel - 1);
  // A Brawler's 20 points become 27 at level 15 and 34 at level 30.
  t.maxHp = static_cast<int>(std::lround(t.maxHp * (1 + 0.7f * grown)));
  // Rounding turns this into a single step: 0 up to level 13 and 1 from level 14 on, added to
  // every attack alike.
  const int extraDamage = static_cast<int>(std::lround(1.2f * grown));
  for (UnitAttack& attack : t.attacks) attack.damage += extraDamage;
  t.attackInterval *= 1 - 0.2f * grown;
  t.walkSpeed *= 1 + 0.15f * grown;
  t.defendChance = std::min(90, t.defendChance + static_cast<int>(std::lround(10 * grown)));
  // The first two levels stretch the pause between attacks: a Thug's 1.4 becomes 2.24 at level 1
  // and about 1.81 at level 2.
  if (level <= kTeachingLevels) t.attackInterval *= level == 1 ? 1.6f : 1.3f;
  return t;
}

bool EnemyCatalog::Has(const std::string& name) { return Types().count(name) > 0; }

// The map is sorted by key, so the names come out alphabetically: Boss, Brawler, Runner, Thug.
std::vector<std::string> EnemyCatalog::Names() {
  std::vector<std::string> names;
  for (const auto& [name, type] : Types()) names.push_back(name);
  return names;
}
