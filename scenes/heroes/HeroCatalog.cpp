/*
 * Holds the numbers and looks of the playable heroes as a table written in code. Small helpers
 * build one attack each and nest, as in Low(Blow(...)), while Hero and Dress fill in the body and
 * the clothes. BuildHeroes puts the profiles together once, on the first call of Get, and later
 * calls return references into that same array. The position in the array must follow the hero
 * number, since Get looks up by number minus one.
 */
#include "scenes/heroes/HeroCatalog.h"

#include <array>
#include <string>

#include "platform/core/Log.h"

namespace {

// An attack: damage, clip length, impact time, box size and reach.
UnitAttack Blow(std::string trigger, int damage, float duration, float impact, float size, float reach,
                std::string sfx) {
  // Fields not set here keep UnitAttack's own defaults; Low, JumpKick and Finisher then change
  // copies of the result. The impact must lie within the duration, as it is a time inside the
  // clip.
  UnitAttack a;
  a.trigger = std::move(trigger);
  a.damage = damage;
  a.duration = duration;
  a.impact = impact;
  a.collSize = size;
  a.collDistance = reach;
  a.hitSFX = std::move(sfx);
  return a;
}

// The last blow of a chain: knocks down, and the heaviest ones slow time.
UnitAttack Finisher(UnitAttack a, bool slowMotion = false) {
  // The attack comes in by value and goes out changed, so the wrappers can be nested without
  // touching another attack.
  a.knockDown = true;
  a.slowMotion = slowMotion;
  return a;
}

// A blow at the height of a body lying on the ground.
UnitAttack Low(UnitAttack a) {
  // Only the height of the hit box changes; the ground flag itself is set later, when HeroFactory
  // makes the record.
  a.collHeight = 0.3f;
  return a;
}

// A jump kick is checked along the whole jump, so it needs no impact time.
UnitAttack JumpKick(int damage, float size, float reach) {
  // The trigger has to stay "JumpKick", because the hero's animation controller names that state
  // in its landing transition. The 0.6 second clip is the same for all heroes; only damage, box
  // size and reach vary.
  UnitAttack a = Blow("JumpKick", damage, 0.6f, 0, size, reach, "KickHit");
  a.knockDown = true;
  a.collHeight = 0.8f;
  return a;
}

// Fills in the basics only. Attacks are still empty afterwards and have to be assigned before the
// profile is of use in a fight.
HeroProfile Hero(int number, std::string name, zx::Color colour, int maxHp, float walkSpeed, float jumpForce) {
  HeroProfile h;
  h.number = number;
  h.name = std::move(name);
  h.colour = colour;
  h.maxHp = maxHp;
  h.walkSpeed = walkSpeed;
  h.jumpForce = jumpForce;
  // Sleeves match the top until Dress or a later line replaces them.
  h.look.top = h.look.sleeves = colour;
  return h;
}

// What sets one hero apart at a glance, beyond its colour.
void Dress(HeroProfile& h, FighterLook::Hair hair, zx::Color hairColour, zx::Color skin, zx::Color trousers,
           zx::Color gloves, bool sleeveless, float bulk, float height) {
  FighterLook& l = h.look;
  l.hair = hair;
  l.hairColour = hairColour;
  l.skin = skin;
  l.trousers = trousers;
  l.gloves = gloves;
  // Bare arms are drawn as sleeves in the skin colour, so this overrides what Hero set. When the
  // flag is false, the sleeves are left as they are.
  if (sleeveless) l.sleeves = skin;
  l.bulk = bulk;
  // The limit is exclusive: Orion with bulk 1.1 keeps shoulders of 1, while Vex with 1.12 and
  // Brutus with 1.35 get 1.15.
  l.shoulders = bulk > 1.1f ? 1.15f : 1;
  l.height = height;
}

constexpr zx::Color kFair{0.96f, 0.8f, 0.66f, 1}, kTan{0.85f, 0.62f, 0.45f, 1}, kBrown{0.55f, 0.37f, 0.25f, 1},
    kDark{0.4f, 0.27f, 0.18f, 1};
constexpr zx::Color kBlack{0.1f, 0.09f, 0.1f, 1}, kWhite{0.95f, 0.95f, 0.95f, 1}, kNavy{0.12f, 0.14f, 0.3f, 1};

// Each block follows the same order: basics, punch chain, kick chain, jump kick, ground blows.
// Chains are played in list order, so the finisher goes last; placed earlier, it would knock the
// target down before the chain is through. When tuning, compare a chain's total damage with its
// total clip time, as in the sums given below.
std::array<HeroProfile, HeroCatalog::kHeroCount> BuildHeroes() {
  HeroProfile kai = Hero(1, "Kai", {0.25f, 0.55f, 0.95f, 1}, 20, 3, 8);
  // Kai is a baseline for the others: 2 + 2 + 4 = 8 damage in 0.35 + 0.35 + 0.55 = 1.25 seconds.
  kai.punches = {Blow("Punch1", 2, 0.35f, 0.15f, 0.9f, 0.7f, "PunchHit"), Blow("Punch2", 2, 0.35f, 0.15f, 0.9f, 0.7f, "PunchHit"),
                 Finisher(Blow("Punch3", 4, 0.55f, 0.3f, 1.0f, 0.8f, "PunchHitHard"))};
  kai.kicks = {Blow("Kick1", 3, 0.5f, 0.25f, 1.0f, 0.85f, "KickHit"), Finisher(Blow("Kick2", 5, 0.65f, 0.35f, 1.1f, 0.9f, "KickHitHard"))};
  kai.jumpKick = JumpKick(4, 1.0f, 0.7f);
  kai.groundPunch = Low(Blow("GroundPunch", 3, 0.6f, 0.35f, 1.0f, 0.8f, "GroundHit"));
  kai.groundKick = Low(Blow("GroundKick", 4, 0.7f, 0.4f, 1.2f, 0.9f, "GroundHit"));

  HeroProfile rena = Hero(2, "Rena", {0.95f, 0.35f, 0.55f, 1}, 20, 3.3f, 8.5f);
  // Four quick blows: 2 + 2 + 3 + 4 = 11 damage in 1.45 seconds, with less reach than Kai's on the
  // first two.
  rena.punches = {Blow("Punch1", 2, 0.3f, 0.12f, 0.8f, 0.65f, "PunchHit"), Blow("Punch2", 2, 0.3f, 0.12f, 0.8f, 0.65f, "PunchHit"),
                  Blow("Punch3", 3, 0.35f, 0.15f, 0.85f, 0.7f, "PunchHit"),
                  Finisher(Blow("Punch4", 4, 0.5f, 0.25f, 1.0f, 0.8f, "PunchHitHard"))};
  rena.kicks = {Blow("Kick1", 3, 0.45f, 0.2f, 1.0f, 0.9f, "KickHit"), Finisher(Blow("Kick2", 4, 0.6f, 0.3f, 1.1f, 1.0f, "KickHitHard"))};
  rena.jumpKick = JumpKick(4, 1.1f, 0.8f);
  rena.groundPunch = Low(Blow("GroundPunch", 3, 0.5f, 0.3f, 1.0f, 0.8f, "GroundHit"));
  rena.groundKick = Low(Blow("GroundKick", 3, 0.6f, 0.35f, 1.2f, 1.0f, "GroundHit"));

  HeroProfile dax = Hero(3, "Dax", {0.45f, 0.8f, 0.3f, 1}, 22, 2.9f, 8);
  // Only two punches, 3 + 5 = 8 damage in 1 second; the kicks carry more, 3 + 3 + 6 = 12 in 1.7
  // seconds, and end in slow motion.
  dax.punches = {Blow("Punch1", 3, 0.4f, 0.18f, 1.0f, 0.75f, "PunchHit"), Finisher(Blow("Punch2", 5, 0.6f, 0.3f, 1.1f, 0.8f, "PunchHitHard"))};
  dax.kicks = {Blow("Kick1", 3, 0.5f, 0.25f, 1.0f, 0.85f, "KickHit"), Blow("Kick2", 3, 0.5f, 0.25f, 1.0f, 0.85f, "KickHit"),
               Finisher(Blow("Kick3", 6, 0.7f, 0.4f, 1.2f, 1.0f, "KickHitHard"), true)};
  dax.jumpKick = JumpKick(5, 1.0f, 0.75f);
  dax.groundPunch = Low(Blow("GroundPunch", 4, 0.6f, 0.35f, 1.0f, 0.8f, "GroundHit"));
  dax.groundKick = Low(Blow("GroundKick", 4, 0.65f, 0.4f, 1.2f, 0.95f, "GroundHit"));

  HeroProfile mira = Hero(4, "Mira", {0.7f, 0.4f, 0.95f, 1}, 24, 3.2f, 9);
  mira.punches = {Blow("Punch1", 3, 0.3f, 0.12f, 0.9f, 0.7f, "PunchHit"), Blow("Punch2", 3, 0.35f, 0.15f, 0.9f, 0.7f, "PunchHit"),
                  Finisher(Blow("Punch3", 5, 0.5f, 0.25f, 1.0f, 0.85f, "PunchHitHard"))};
  // The reach grows to 1.1 on the last kick, and the chain deals 3 + 4 + 5 = 12 damage in 1.45
  // seconds.
  mira.kicks = {Blow("Kick1", 3, 0.4f, 0.2f, 1.1f, 1.0f, "KickHit"), Blow("Kick2", 4, 0.45f, 0.22f, 1.1f, 1.0f, "KickHit"),
                Finisher(Blow("Kick3", 5, 0.6f, 0.3f, 1.2f, 1.1f, "KickHitHard"))};
  mira.jumpKick = JumpKick(5, 1.2f, 0.9f);
  mira.groundPunch = Low(Blow("GroundPunch", 4, 0.5f, 0.3f, 1.0f, 0.8f, "GroundHit"));
  mira.groundKick = Low(Blow("GroundKick", 5, 0.6f, 0.35f, 1.3f, 1.1f, "GroundHit"));

  // Brutus trades speed for weight: the lowest walk speed and jump force of the nine, but 30
  // health and two punches worth 4 + 7 = 11 damage in 1.25 seconds.
  HeroProfile brutus = Hero(5, "Brutus", {0.85f, 0.5f, 0.2f, 1}, 30, 2.6f, 7.5f);
  brutus.punches = {Blow("Punch1", 4, 0.5f, 0.25f, 1.1f, 0.8f, "PunchHitHard"),
                    Finisher(Blow("Punch2", 7, 0.75f, 0.4f, 1.3f, 0.9f, "PunchHitHard"), true)};
  brutus.kicks = {Blow("Kick1", 4, 0.6f, 0.3f, 1.1f, 0.9f, "KickHit"), Finisher(Blow("Kick2", 7, 0.8f, 0.45f, 1.3f, 1.0f, "KickHitHard"))};
  brutus.jumpKick = JumpKick(6, 1.3f, 0.8f);
  brutus.groundPunch = Low(Blow("GroundPunch", 6, 0.7f, 0.4f, 1.2f, 0.85f, "GroundHit"));
  brutus.groundKick = Low(Blow("GroundKick", 6, 0.8f, 0.45f, 1.3f, 1.0f, "GroundHit"));

  // Jin has the highest walk speed, 3.5, and the shortest opening punches, 0.28 seconds each; the
  // full chain gives 14 damage in 1.31 seconds.
  HeroProfile jin = Hero(6, "Jin", {0.2f, 0.8f, 0.8f, 1}, 24, 3.5f, 9);
  jin.punches = {Blow("Punch1", 3, 0.28f, 0.1f, 0.8f, 0.7f, "PunchHit"), Blow("Punch2", 3, 0.28f, 0.1f, 0.8f, 0.7f, "PunchHit"),
                 Blow("Punch3", 3, 0.3f, 0.12f, 0.85f, 0.7f, "PunchHit"),
                 Finisher(Blow("Punch4", 5, 0.45f, 0.22f, 1.0f, 0.85f, "PunchHitHard"))};
  jin.kicks = {Blow("Kick1", 4, 0.4f, 0.2f, 1.0f, 0.95f, "KickHit"), Blow("Kick2", 4, 0.4f, 0.2f, 1.0f, 0.95f, "KickHit"),
               Finisher(Blow("Kick3", 6, 0.55f, 0.3f, 1.2f, 1.05f, "KickHitHard"), true)};
  jin.jumpKick = JumpKick(6, 1.1f, 0.85f);
  jin.groundPunch = Low(Blow("GroundPunch", 4, 0.45f, 0.25f, 1.0f, 0.8f, "GroundHit"));
  jin.groundKick = Low(Blow("GroundKick", 5, 0.55f, 0.3f, 1.2f, 1.0f, "GroundHit"));

  HeroProfile sable = Hero(7, "Sable", {0.35f, 0.35f, 0.4f, 1}, 26, 3.1f, 8.5f);
  sable.punches = {Blow("Punch1", 4, 0.35f, 0.15f, 0.9f, 0.75f, "PunchHit"), Blow("Punch2", 4, 0.4f, 0.18f, 0.95f, 0.75f, "PunchHit"),
                   Finisher(Blow("Punch3", 6, 0.55f, 0.28f, 1.1f, 0.9f, "PunchHitHard"))};
  // Two kicks give 4 + 7 = 11 damage in 1.1 seconds; the true belongs to Finisher and asks for
  // slow motion.
  sable.kicks = {Blow("Kick1", 4, 0.45f, 0.22f, 1.0f, 0.9f, "KickHit"), Finisher(Blow("Kick2", 7, 0.65f, 0.35f, 1.2f, 1.0f, "KickHitHard"), true)};
  sable.jumpKick = JumpKick(6, 1.1f, 0.8f);
  sable.groundPunch = Low(Blow("GroundPunch", 5, 0.5f, 0.3f, 1.0f, 0.85f, "GroundHit"));
  sable.groundKick = Low(Blow("GroundKick", 6, 0.6f, 0.35f, 1.3f, 1.0f, "GroundHit"));

  HeroProfile orion = Hero(8, "Orion", {0.95f, 0.85f, 0.3f, 1}, 28, 3.2f, 9);
  // The four punches add up to 4 + 4 + 5 + 7 = 20 damage in 1.57 seconds.
  orion.punches = {Blow("Punch1", 4, 0.32f, 0.14f, 1.0f, 0.8f, "PunchHit"), Blow("Punch2", 4, 0.32f, 0.14f, 1.0f, 0.8f, "PunchHit"),
                   Blow("Punch3", 5, 0.38f, 0.17f, 1.0f, 0.8f, "PunchHit"),
                   Finisher(Blow("Punch4", 7, 0.55f, 0.3f, 1.2f, 0.95f, "PunchHitHard"), true)};
  orion.kicks = {Blow("Kick1", 5, 0.45f, 0.22f, 1.1f, 1.0f, "KickHit"), Finisher(Blow("Kick2", 7, 0.6f, 0.32f, 1.3f, 1.1f, "KickHitHard"))};
  orion.jumpKick = JumpKick(7, 1.2f, 0.9f);
  orion.groundPunch = Low(Blow("GroundPunch", 5, 0.5f, 0.28f, 1.1f, 0.85f, "GroundHit"));
  orion.groundKick = Low(Blow("GroundKick", 6, 0.6f, 0.34f, 1.3f, 1.05f, "GroundHit"));

  // Vex tops the table in health, 32, and jump force, 9.5, and is the only hero whose punch and
  // kick finishers both slow time. The punches deal 5 + 5 + 6 + 8 = 24 damage in 1.45 seconds.
  HeroProfile vex = Hero(9, "Vex", {0.9f, 0.15f, 0.15f, 1}, 32, 3.4f, 9.5f);
  vex.punches = {Blow("Punch1", 5, 0.3f, 0.12f, 1.0f, 0.8f, "PunchHit"), Blow("Punch2", 5, 0.3f, 0.12f, 1.0f, 0.8f, "PunchHit"),
                 Blow("Punch3", 6, 0.35f, 0.15f, 1.1f, 0.85f, "PunchHitHard"),
                 Finisher(Blow("Punch4", 8, 0.5f, 0.25f, 1.3f, 1.0f, "PunchHitHard"), true)};
  vex.kicks = {Blow("Kick1", 5, 0.4f, 0.2f, 1.1f, 1.0f, "KickHit"), Blow("Kick2", 6, 0.45f, 0.22f, 1.2f, 1.05f, "KickHit"),
               Finisher(Blow("Kick3", 8, 0.6f, 0.3f, 1.4f, 1.15f, "KickHitHard"), true)};
  vex.jumpKick = JumpKick(8, 1.3f, 0.95f);
  vex.groundPunch = Low(Blow("GroundPunch", 6, 0.45f, 0.25f, 1.1f, 0.9f, "GroundHit"));
  vex.groundKick = Low(Blow("GroundKick", 7, 0.55f, 0.3f, 1.4f, 1.1f, "GroundHit"));

  using Hair = FighterLook::Hair;
  Dress(kai, Hair::Spiky, kBlack, kFair, kNavy, {0.9f, 0.15f, 0.15f, 1}, false, 1, 1.8f);
  // Dress touches neither headband nor accent, so heroes that need them set them directly.
  kai.look.headband = true;
  kai.look.accent = {0.9f, 0.15f, 0.15f, 1};
  Dress(rena, Hair::Ponytail, {0.6f, 0.25f, 0.12f, 1}, kFair, kBlack, kWhite, true, 0.85f, 1.72f);
  Dress(dax, Hair::Mohawk, {0.95f, 0.55f, 0.1f, 1}, kTan, {0.42f, 0.4f, 0.22f, 1}, kBlack, true, 1.05f, 1.8f);
  Dress(mira, Hair::Bun, kBlack, kFair, kWhite, {0.35f, 0.15f, 0.6f, 1}, false, 0.88f, 1.75f);
  // The hair colour is a required argument, so a bald hero is given one too.
  Dress(brutus, Hair::Bald, kBlack, kDark, {0.3f, 0.3f, 0.36f, 1}, {0.95f, 0.85f, 0.2f, 1}, true, 1.35f, 1.95f);
  brutus.look.headband = true;
  brutus.look.accent = kWhite;
  Dress(jin, Hair::Long, kBlack, kTan, kBlack, kWhite, false, 0.9f, 1.8f);
  Dress(sable, Hair::Cap, kBlack, kBrown, kBlack, {0.95f, 0.8f, 0.2f, 1}, false, 1, 1.82f);
  sable.look.accent = {0.85f, 0.2f, 0.3f, 1};
  Dress(orion, Hair::Afro, {0.12f, 0.08f, 0.06f, 1}, kDark, kWhite, {0.2f, 0.45f, 0.9f, 1}, true, 1.1f, 1.85f);
  Dress(vex, Hair::Short, kWhite, kFair, kBlack, kBlack, false, 1.12f, 1.86f);
  // Without this the sleeves would stay red like the top, since Vex is not dressed as sleeveless.
  vex.look.sleeves = kBlack;

  // Keep this list in order of hero number. Swapping two entries would compile, but Get would then
  // return the wrong hero.
  return {kai, rena, dax, mira, brutus, jin, sable, orion, vex};
}

}  // namespace

const HeroProfile& HeroCatalog::Get(int heroNumber) {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // returned reference.
  static const std::array<HeroProfile, kHeroCount> heroes = BuildHeroes();
  // Numbers such as 0 or 10 fall back to hero 1, which also keeps the index below within 0 to 8.
  if (!Has(heroNumber)) {
    zx::Log::Write("No hero number " + std::to_string(heroNumber) + "; hero 1 fights instead");
    heroNumber = 1;
  }
  return heroes[static_cast<std::size_t>(heroNumber - 1)];
}
