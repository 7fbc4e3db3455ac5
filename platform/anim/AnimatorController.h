#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/anim/AnimatorParameters.h"
#include "platform/anim/AnimatorState.h"
#include "platform/anim/AnimatorTransition.h"

namespace zx {

// The clips and transitions of an animator, as scene data; one controller
// may be shared by many animators (std::shared_ptr<const AnimatorController>).
//
//   auto c = std::make_shared<AnimatorController>();
//   c->AddState("Idle", 1, true);
//   c->AddState("Punch1", 0.5f).Event(0.2f, "CheckForHit").Then("Idle");
//   c->OnTrigger("Punch1", "Punch1");
//
// Transitions are tried in list order, at most one per frame. A transition
// leads from a state to that same state (restarting it) only when it
// consumes a trigger; one held by a bool or number alone does not restart
// the state it is already in.
class AnimatorController {
public:
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  const AnimatorState* FindState(const std::string& name) const;
  const AnimatorState* DefaultState() const;

  // Adds a state, or replaces the one of that name.
  AnimatorState& AddState(std::string name, float duration, bool loop = false);
  AnimatorController& AddTransition(AnimatorTransition transition);
  // The trigger `trigger` moves to `to`, from `from` or from any state.
  AnimatorController& OnTrigger(std::string trigger, std::string to, std::string from = "");
  // The bool `parameter` holding `value` moves to `to`, from `from` or from any state.
  AnimatorController& OnBool(std::string parameter, bool value, std::string to, std::string from = "");

  // The parameter id of condition number `index`, counting the conditions
  // of all transitions in list order, whose parameter is `name`. The id is
  // remembered per condition and checked against the name on every call,
  // so a condition changed since still gets the right one.
  AnimatorParameters::Id ParameterOf(std::size_t index, const std::string& name) const;

private:
  mutable std::vector<AnimatorParameters::Id> parameterIds_;  // by condition number
};

}  // namespace zx
