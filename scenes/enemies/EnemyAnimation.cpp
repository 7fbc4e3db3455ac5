#include "scenes/enemies/EnemyAnimation.h"

#include "scenes/WalkCycle.h"

#include <map>
#include <string>

namespace {
using Kind = zx::AnimatorCondition::Kind;

constexpr float kStandUpClip = 1.1f;

void AddLocomotion(zx::AnimatorController& c) {
  AddWalkCycle(c);
  c.OnTrigger("Idle", "Idle");
}

void AddAttacks(zx::AnimatorController& c, const EnemyType& type) {
  for (const EnemyAttack& attack : type.attacks) {
    if (attack.trigger.empty()) continue;
    c.AddState(attack.trigger, attack.duration)
        .Event(attack.impact, attack.throws ? "ThrowProjectile" : "CheckForHit")
        .Then("Idle");
    c.OnTrigger(attack.trigger, attack.trigger);
  }
}

void AddReactions(zx::AnimatorController& c) {
  c.AddState("Defend", 0.4f).Then("Idle");
  c.OnTrigger("Defend", "Defend");
  for (const char* hit : {"Hit1", "Hit2"}) {
    c.AddState(hit, 0.4f).Then("Idle");
    c.OnTrigger(hit, hit);
  }
  c.AddState("KnockDownUp", 1, true);
  c.AddState("KnockDownDown", 1, true);
  c.AddState("KnockDownGrounded", 1, true);
  c.AddState("GroundHit", 0.4f).Then("KnockDownGrounded");
  c.AddState("StandUp", kStandUpClip).Then("Idle");
  c.OnTrigger("KnockDown_Up", "KnockDownUp");
  c.OnTrigger("KnockDown_Down", "KnockDownDown");
  c.OnTrigger("KnockDown_End", "KnockDownGrounded");
  c.OnTrigger("GroundHit", "GroundHit");
  c.OnTrigger("StandUp", "StandUp");
  c.AddState("Death", 1, true);
}

std::shared_ptr<const zx::AnimatorController> Build(const EnemyType& type) {
  auto c = std::make_shared<zx::AnimatorController>();
  // Death comes first: it wins over everything else in the frame it is set.
  c->OnBool("Death", true, "Death");
  AddLocomotion(*c);
  AddAttacks(*c, type);
  AddReactions(*c);
  return c;
}
}  // namespace

std::shared_ptr<const zx::AnimatorController> EnemyAnimation::ControllerFor(const EnemyType& type) {
  static std::map<std::string, std::shared_ptr<const zx::AnimatorController>> byType;
  auto& controller = byType[type.name];
  if (!controller) controller = Build(type);
  return controller;
}
