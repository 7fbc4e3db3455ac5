/*
 * Holds the scene data that animators play from: AddState fills the list of states, and OnTrigger
 * and OnBool each build a transition with one condition and pass it to AddTransition. States are
 * found by name with a linear search. ParameterOf keeps a cache of parameter ids that grows as
 * conditions are asked for.
 */
#include "platform/anim/AnimatorController.h"

namespace zx {

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
  // The pointer leads into `states`, so adding a state can invalidate it.
  for (const AnimatorState& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

const AnimatorState* AnimatorController::DefaultState() const {
  // A default that is named but missing gives null, not the first state.
  if (!defaultState.empty()) return FindState(defaultState);
  return states.empty() ? nullptr : &states.front();
}

AnimatorState& AnimatorController::AddState(std::string name, float duration, bool loop) {
  AnimatorState state;
  state.name = std::move(name);
  state.duration = duration;
  state.loop = loop;
  // Replacing keeps the place in the list, so a first state stays the default, but discards the
  // old state's events and other settings.
  for (AnimatorState& s : states)
    if (s.name == state.name) return s = std::move(state);
  states.push_back(std::move(state));
  return states.back();
}

AnimatorController& AnimatorController::AddTransition(AnimatorTransition transition) {
  transitions.push_back(std::move(transition));
  return *this;
}

AnimatorController& AnimatorController::OnTrigger(std::string trigger, std::string to, std::string from) {
  return AddTransition({std::move(from), std::move(to), {{AnimatorCondition::Kind::Trigger, std::move(trigger), 0}}});
}

AnimatorController& AnimatorController::OnBool(std::string parameter, bool value, std::string to, std::string from) {
  const auto kind = value ? AnimatorCondition::Kind::BoolTrue : AnimatorCondition::Kind::BoolFalse;
  return AddTransition({std::move(from), std::move(to), {{kind, std::move(parameter), 0}}});
}

AnimatorParameters::Id AnimatorController::ParameterOf(std::size_t index, const std::string& name) const {
  // Asking for number 3 first makes four entries, with 0 to 2 left at kNone until their own call.
  if (index >= parameterIds_.size()) parameterIds_.resize(index + 1, AnimatorParameters::kNone);
  AnimatorParameters::Id& id = parameterIds_[index];
  if (id == AnimatorParameters::kNone || AnimatorParameters::NameOf(id) != name) id = AnimatorParameters::IdOf(name);
  return id;
}

}  // namespace zx
