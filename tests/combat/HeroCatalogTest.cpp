// The nine heroes as content, and the hero object BuildHero makes.
#include "platform/render/WorldFigure.h"
#include "scenes/FighterRig.h"
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "combat/HealthSystem.h"
#include "combat/PlayerCombat.h"
#include "combat/PlayerMovement.h"
#include "combat/UnitState.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/WorldSprite.h"
#include "scenes/heroes/HeroAnimation.h"
#include "scenes/heroes/HeroCatalog.h"
#include "scenes/heroes/HeroFactory.h"
#include "tests/support/QuietOptions.h"

namespace combattest {
namespace {

// Follows the hero data through three stages: the profiles HeroCatalog returns, the animator
// controller HeroAnimation builds from a profile, and the finished object BuildHero puts into an
// engine's world. Two tests loop over all heroes and flatten each profile through AttacksOf, whose
// result points into the profile and so must not outlive it. The jump kick stays out of that list
// because its clip carries no hit event, unlike the rest.
std::vector<const UnitAttack*> AttacksOf(const HeroProfile& hero) {
  std::vector<const UnitAttack*> all;
  for (const UnitAttack& a : hero.punches) all.push_back(&a);
  for (const UnitAttack& a : hero.kicks) all.push_back(&a);
  all.push_back(&hero.groundPunch);
  all.push_back(&hero.groundKick);
  return all;
}

TEST(HeroCatalog, NineDifferentHeroesWithChainsOfTwoToFour) {
  std::set<std::string> names;
  std::set<int> firstPunchDamage, chainShapes;
  for (int n = 1; n <= HeroCatalog::kHeroCount; ++n) {
    const HeroProfile& hero = HeroCatalog::Get(n);
    EXPECT_EQ(hero.number, n);
    names.insert(hero.name);
    EXPECT_GE(hero.punches.size(), 2u) << hero.name;
    EXPECT_LE(hero.punches.size(), 4u) << hero.name;
    EXPECT_GE(hero.kicks.size(), 2u) << hero.name;
    EXPECT_LE(hero.kicks.size(), 4u) << hero.name;
    EXPECT_TRUE(hero.punches.back().knockDown) << hero.name << "'s chain ends in a knock-down";
    firstPunchDamage.insert(hero.punches.front().damage);
    // Packs both chain lengths into one number, so 3 punches and 2 kicks give 32. With lengths of
    // at most 4, two different shapes cannot give the same number.
    chainShapes.insert(static_cast<int>(hero.punches.size() * 10 + hero.kicks.size()));
    for (const UnitAttack* a : AttacksOf(hero)) {
      EXPECT_FALSE(a->trigger.empty()) << hero.name;
      EXPECT_GT(a->damage, 0) << hero.name << " " << a->trigger;
      EXPECT_GT(a->impact, 0) << hero.name << " " << a->trigger;
      EXPECT_LT(a->impact, a->duration) << hero.name << " " << a->trigger << " lands before it ends";
    }
  }
  // A set drops duplicates, so nine names mean that no two heroes share one. Damage and chain
  // shape may repeat, as long as three distinct values remain.
  EXPECT_EQ(names.size(), 9u);
  EXPECT_GE(firstPunchDamage.size(), 3u);
  EXPECT_GE(chainShapes.size(), 3u);
}

TEST(HeroCatalog, AnUnknownNumberGivesTheFirstHero) {
  zx::Engine engine{zx::testsupport::QuietOptions()};
  EXPECT_EQ(HeroCatalog::Get(0).number, 1);
  // This call must come last, because the check below reads only the newest log entry and expects
  // the number 12 in it. 0 and 12 lie on either side of the valid range 1 to 9.
  EXPECT_EQ(HeroCatalog::Get(12).number, 1);
  EXPECT_EQ(zx::Log::Entries().back().text, "No hero number 12; hero 1 fights instead");
}

TEST(HeroAnimation, EveryAttackClipChecksForAHitAtItsImpactAndReturnsToIdle) {
  for (int n = 1; n <= HeroCatalog::kHeroCount; ++n) {
    const HeroProfile& hero = HeroCatalog::Get(n);
    const auto controller = HeroAnimation::BuildController(hero);
    for (const UnitAttack* a : AttacksOf(hero)) {
      // The attack's trigger doubles as the name of its animator state, so a trigger without a
      // state of that name gives null and ends the test before the clip is read.
      const zx::AnimatorState* clip = controller->FindState(a->trigger);
      ASSERT_NE(clip, nullptr) << hero.name << " " << a->trigger;
      EXPECT_FLOAT_EQ(clip->duration, a->duration);
      // One event means one hit check per attack; a second would let a single punch check twice.
      // The assertion also guards the index below.
      ASSERT_EQ(clip->events.size(), 1u);
      EXPECT_EQ(clip->events[0].method, "CheckForHit");
      EXPECT_FLOAT_EQ(clip->events[0].time, a->impact);
      EXPECT_EQ(clip->next, "Idle");
    }
    // Looked up on its own since AttacksOf leaves it out; its state must exist but hold no events.
    const zx::AnimatorState* jumpKick = controller->FindState(hero.jumpKick.trigger);
    ASSERT_NE(jumpKick, nullptr);
    EXPECT_TRUE(jumpKick->events.empty()) << "the jump kick is checked along the jump";
  }
}

TEST(BuildHero, MakesThePlayerObjectWithEveryPartOfAUnit) {
  zx::Engine engine{zx::testsupport::QuietOptions()};
  const HeroProfile& profile = HeroCatalog::Get(5);
  zx::GameObject& hero = BuildHero(engine.world(), 5, {3, 0, 1});
  EXPECT_EQ(hero.name(), "Player");
  EXPECT_EQ(hero.tag, "Player");
  EXPECT_EQ(hero.layer, zx::Layers::NameToLayer("Player"));
  EXPECT_EQ(hero.transform().position(), (zx::Vec3{3, 0, 1}));
  EXPECT_NE(hero.GetComponent<zx::Rigidbody>(), nullptr);
  EXPECT_NE(hero.GetComponent<zx::CapsuleCollider>(), nullptr);
  ASSERT_NE(hero.GetComponent<zx::Animator>(), nullptr);
  EXPECT_NE(hero.GetComponent<zx::Animator>()->controller, nullptr);
  EXPECT_NE(hero.GetComponent<UnitState>(), nullptr);
  EXPECT_EQ(hero.GetComponent<HealthSystem>()->MaxHp, profile.maxHp);
  EXPECT_EQ(hero.GetComponent<PlayerMovement>()->walkSpeed, profile.walkSpeed);
  const auto* figure = hero.GetComponent<zx::WorldFigure>();
  ASSERT_NE(figure, nullptr);
  // Both pointers are asserted first because the colour check reads through them.
  ASSERT_NE(figure->rig, nullptr);
  EXPECT_EQ(figure->rig->limbs[FighterRig::Torso].color, profile.colour) << "the hero wears its colour";
  const PlayerCombat& combat = *hero.GetComponent<PlayerCombat>();
  ASSERT_EQ(combat.PunchCombo.size(), profile.punches.size());
  EXPECT_EQ(combat.PunchCombo[0].damage, profile.punches[0].damage);
  EXPECT_TRUE(combat.GroundPunchData.isGroundAttack);
  // Compares identity, not names: the combat component must refer to the very child that hangs on
  // this hero.
  EXPECT_EQ(combat.weaponBone.get(), hero.FindChild("WeaponBone"));
}

}  // namespace
}  // namespace combattest
