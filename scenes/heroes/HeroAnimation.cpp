#include "scenes/heroes/HeroAnimation.h"

#include "scenes/WalkCycle.h"

#include <string>
#include <vector>

namespace {
using zx::AnimatorCondition;
using Kind = zx::AnimatorCondition::Kind;

constexpr float kWeaponSwing = 0.5f;
constexpr float kWeaponImpact = 0.25f;

void AddLocomotion(zx::AnimatorController& c) {
  AddWalkCycle(c);
  c.AddState("Defend", 1, true);
  c.OnBool("Defend", true, "Defend", "Idle");
  c.OnBool("Defend", true, "Defend", "Walk");
  c.OnBool("Defend", false, "Idle", "Defend");
}

void AddJump(zx::AnimatorController& c) {
  c.AddState("JumpUp", 0.3f).Then("InAir");
  c.AddState("InAir", 1, true);
  c.AddState("Land", 0.1f).Then("Idle");
  c.OnTrigger("JumpUp", "JumpUp");
  for (const char* airborne : {"JumpUp", "InAir", "JumpKick"})
    c.AddTransition({airborne, "Land", {{Kind::BoolFalse, "JumpInProgress"}}});
}

void AddAttack(zx::AnimatorController& c, const HeroAttack& attack) {
  if (attack.trigger.empty()) return;
  c.AddState(attack.trigger, attack.duration).Event(attack.impact, "CheckForHit").Then("Idle");
  c.OnTrigger(attack.trigger, attack.trigger);
}

void AddAttacks(zx::AnimatorController& c, const HeroProfile& hero) {
  for (const HeroAttack& a : hero.punches) AddAttack(c, a);
  for (const HeroAttack& a : hero.kicks) AddAttack(c, a);
  AddAttack(c, hero.groundPunch);
  AddAttack(c, hero.groundKick);
  // The jump kick strikes along the jump, checked by the combat component.
  c.AddState(hero.jumpKick.trigger, hero.jumpKick.duration).Then("InAir");
  c.OnTrigger(hero.jumpKick.trigger, hero.jumpKick.trigger);
  c.AddState("UseWeapon", kWeaponSwing).Event(kWeaponImpact, "CheckForHit").Then("Idle");
  c.OnTrigger("UseWeapon", "UseWeapon");
  c.AddState("Pickup", 0.3f).Then("Idle");
  c.OnTrigger("Pickup", "Pickup");
}

void AddReactions(zx::AnimatorController& c) {
  for (const char* hit : {"Hit1", "Hit2"}) {
    c.AddState(hit, 0.4f).Then("Idle");
    c.OnTrigger(hit, hit);
  }
  c.AddState("KnockDownUp", 1, true);
  c.AddState("KnockDownDown", 1, true);
  c.AddState("KnockDownGrounded", 1, true);
  c.AddState("StandUp", 0.8f).Then("Idle");
  c.OnTrigger("KnockDown_Up", "KnockDownUp");
  c.OnTrigger("KnockDown_Down", "KnockDownDown");
  c.OnTrigger("KnockDown_End", "KnockDownGrounded");
  c.OnTrigger("StandUp", "StandUp");
  c.AddState("Death", 1, true);
  c.OnBool("Death", false, "Idle", "Death");
}
}  // namespace

std::shared_ptr<const zx::AnimatorController> HeroAnimation::BuildController(const HeroProfile& hero) {
  auto c = std::make_shared<zx::AnimatorController>();
  // Death comes first: it wins over everything else in the frame it is set.
  c->OnBool("Death", true, "Death");
  AddLocomotion(*c);
  AddJump(*c);
  AddAttacks(*c, hero);
  AddReactions(*c);
  return c;
}
