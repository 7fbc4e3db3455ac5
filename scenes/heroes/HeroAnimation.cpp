/*
 * Assembles the state machine that drives a hero's animator, from parts shared by all heroes and
 * clips taken from the hero's profile. BuildController adds the death transition first, then
 * movement, jump, attacks and reactions. States and parameters are tied together by name only, so
 * a trigger in a profile must match the state names used here.
 */
#include "scenes/heroes/HeroAnimation.h"

#include "scenes/UnitReactions.h"
#include "scenes/WalkCycle.h"

#include <string>
#include <vector>

namespace {
using zx::AnimatorCondition;
using Kind = zx::AnimatorCondition::Kind;

constexpr float kWeaponSwing = 0.5f;
// The weapon's hit check runs halfway through its 0.5 second swing.
constexpr float kWeaponImpact = 0.25f;
constexpr float kStandUpClip = 0.8f;

void AddLocomotion(zx::AnimatorController& c) {
  AddWalkCycle(c);
  c.AddState("Defend", 1, true);
  // Blocking can begin only from Idle or Walk, so a held block does not cut off a jump or an
  // attack. Letting go leads to Idle, even if the hero was walking before.
  c.OnBool("Defend", true, "Defend", "Idle");
  c.OnBool("Defend", true, "Defend", "Walk");
  c.OnBool("Defend", false, "Idle", "Defend");
}

void AddJump(zx::AnimatorController& c) {
  c.AddState("JumpUp", 0.3f).Then("InAir");
  c.AddState("InAir", 1, true);
  c.AddState("Land", 0.1f).Then("Idle");
  c.OnTrigger("JumpUp", "JumpUp");
  // Landing is possible from each airborne state, so a jump that ends before the 0.3 seconds of
  // JumpUp are over skips InAir. "JumpKick" is written out here, while AddAttacks names that state
  // after the profile's trigger: the two must agree.
  for (const char* airborne : {"JumpUp", "InAir", "JumpKick"})
    c.AddTransition({airborne, "Land", {{Kind::BoolFalse, "JumpInProgress"}}});
}

void AddAttacks(zx::AnimatorController& c, const HeroProfile& hero) {
  for (const UnitAttack& a : hero.punches) a.AddClipTo(c);
  for (const UnitAttack& a : hero.kicks) a.AddClipTo(c);
  hero.groundPunch.AddClipTo(c);
  hero.groundKick.AddClipTo(c);
  // The jump kick strikes along the jump, checked by the combat component.
  c.AddState(hero.jumpKick.trigger, hero.jumpKick.duration).Then("InAir");
  c.OnTrigger(hero.jumpKick.trigger, hero.jumpKick.trigger);
  c.AddState("UseWeapon", kWeaponSwing).Event(kWeaponImpact, "CheckForHit").Then("Idle");
  c.OnTrigger("UseWeapon", "UseWeapon");
  c.AddState("Pickup", 0.3f).Then("Idle");
  c.OnTrigger("Pickup", "Pickup");
}
}  // namespace

std::shared_ptr<const zx::AnimatorController> HeroAnimation::BuildController(const HeroProfile& hero) {
  auto c = std::make_shared<zx::AnimatorController>();
  // Death comes first: it wins over everything else in the frame it is set.
  c->OnBool("Death", true, "Death");
  AddLocomotion(*c);
  AddJump(*c);
  AddAttacks(*c, hero);
  UnitReactions reactions;
  reactions.standUpSeconds = kStandUpClip;
  reactions.AddTo(*c);
  // Death is given as the source state because the flag is false during normal play; without a
  // source this would pull the hero to Idle from anywhere.
  c->OnBool("Death", false, "Idle", "Death");
  return c;
}
