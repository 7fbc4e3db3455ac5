/*
 * Assembles an enemy type's animator controller from the shared walk cycle, the type's own attack
 * clips and the shared reactions, and keeps it for later requests.
 */
#include "scenes/enemies/EnemyAnimation.h"

#include "scenes/UnitReactions.h"
#include "scenes/WalkCycle.h"

#include <map>
#include <string>

namespace {
using Kind = zx::AnimatorCondition::Kind;

constexpr float kStandUpClip = 1.1f;

void AddLocomotion(zx::AnimatorController& c) {
  AddWalkCycle(c);
  // Lets an "Idle" trigger break off another clip.
  c.OnTrigger("Idle", "Idle");
}

void AddAttacks(zx::AnimatorController& c, const EnemyType& type) {
  for (const UnitAttack& attack : type.attacks) attack.AddClipTo(c);
}

std::shared_ptr<const zx::AnimatorController> Build(const EnemyType& type) {
  auto c = std::make_shared<zx::AnimatorController>();
  // Death comes first: it wins over everything else in the frame it is set.
  c->OnBool("Death", true, "Death");
  AddLocomotion(*c);
  AddAttacks(*c, type);
  UnitReactions reactions;
  reactions.standUpSeconds = kStandUpClip;
  reactions.defendClip = true;
  reactions.groundHit = true;
  reactions.AddTo(*c);
  return c;
}
}  // namespace

std::shared_ptr<const zx::AnimatorController> EnemyAnimation::ControllerFor(const EnemyType& type) {
  static std::map<std::string, std::shared_ptr<const zx::AnimatorController>> byType;
  // The name alone is the key, so types with different clips need different names. Copies grown by
  // EnemyCatalog::ForLevel keep both name and clips, so they share one controller.
  auto& controller = byType[type.name];
  if (!controller) controller = Build(type);
  return controller;
}
