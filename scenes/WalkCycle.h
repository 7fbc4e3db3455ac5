#pragma once
#include "platform/anim/AnimatorController.h"

// The idle and walk states every fighter starts from: walking while the
// animation parameter "MovementSpeed" is above a small threshold.
inline void AddWalkCycle(zx::AnimatorController& c) {
  using Kind = zx::AnimatorCondition::Kind;
  constexpr float kMovingSpeed = 0.1f;
  c.defaultState = "Idle";
  c.AddState("Idle", 1, true);
  c.AddState("Walk", 0.6f, true);
  c.AddTransition({"Idle", "Walk", {{Kind::FloatGreater, "MovementSpeed", kMovingSpeed}}});
  c.AddTransition({"Walk", "Idle", {{Kind::FloatLess, "MovementSpeed", kMovingSpeed}}});
}
