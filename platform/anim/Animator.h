#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorParameterList.h"
#include "platform/anim/AnimatorParameters.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace zx {

class AnimatorSystem;

// Plays the clips of an AnimatorController and keeps its parameters:
// triggers, bools, floats and integers by name (each kind its own set; a
// parameter never set reads false or 0). Every frame, after the components'
// Update, an enabled animator takes at most one transition and then advances
// its clip by the frame's scaled time × `speed` × the state's speed, so a
// time scale of 0 freezes it.
//
// Events fire exactly once per play of a clip, in time order, when the clip
// time reaches them, and those at a clip's end before its end method. A
// looping clip fires its events once per loop. A clip of length 0 ends at its
// first advance. The end of a clip carries the rest of the frame's time into
// the next state. Events and end methods are sent (SendMessage) to
// `eventReceiver` when set, else to the animator's own object.
//
// Enabling the animator starts its default state from the beginning (unless
// `keepStateOnDisable` is set and it has played before); parameters are kept
// across disabling. A trigger stays set until a transition consumes it or
// ResetTrigger clears it.
class alignas(64) Animator : public Component {
public:
  using ParameterId = AnimatorParameters::Id;

  Animator();
  ~Animator() override;

  void SetTrigger(const std::string& name) { SetTriggerById(AnimatorParameters::IdOf(name)); }
  void ResetTrigger(const std::string& name) { ResetTriggerById(AnimatorParameters::Find(name)); }
  bool IsTriggerSet(const std::string& name) const { return IsTriggerSetById(AnimatorParameters::Find(name)); }
  void SetBool(const std::string& name, bool value) { SetBoolById(AnimatorParameters::IdOf(name), value); }
  bool GetBool(const std::string& name) const { return GetBoolById(AnimatorParameters::Find(name)); }
  void SetFloat(const std::string& name, float value) { SetFloatById(AnimatorParameters::IdOf(name), value); }
  float GetFloat(const std::string& name) const { return GetFloatById(AnimatorParameters::Find(name)); }
  void SetInteger(const std::string& name, int value) { SetIntegerById(AnimatorParameters::IdOf(name), value); }
  int GetInteger(const std::string& name) const { return GetIntegerById(AnimatorParameters::Find(name)); }

  // The same by parameter id (AnimatorParameters::IdOf), for callers that
  // set a parameter every frame; kNone reads as never set and sets nothing.
  void SetTriggerById(ParameterId id);
  void ResetTriggerById(ParameterId id);
  bool IsTriggerSetById(ParameterId id) const;
  void SetBoolById(ParameterId id, bool value);
  bool GetBoolById(ParameterId id) const;
  void SetFloatById(ParameterId id, float value);
  float GetFloatById(ParameterId id) const;
  void SetIntegerById(ParameterId id, int value);
  int GetIntegerById(ParameterId id) const;

  // Enters a state at once, from its beginning; an unknown name is logged.
  void Play(const std::string& state);
  const std::string& CurrentStateName() const { return state_; }
  bool IsInState(const std::string& name) const { return !state_.empty() && state_ == name; }
  // Seconds into the current play of the clip (of the current loop).
  double StateTime() const { return time_; }
  // Loops completed plus the fraction of the current one; 1 at the end of a clip.
  float NormalizedTime() const;
  // True once a non-looping clip reached its end and no next state followed.
  bool IsAtEnd() const { return finished_; }

  // One frame of `deltaSeconds` (scaled time); the animator system calls it.
  void Tick(float deltaSeconds);

  void OnEnable() override;
  void OnDisable() override;
  // The animator system that lists this animator is going away.
  void ForgetSystem() { system_ = nullptr; }

  // The fields a frame reads come first, right after the component's own,
  // so that a tick reads two cache lines of the animator: `finished_`,
  // `speed` and the first parameters fill the component's line (a bool
  // fits in its padding), the controller, state and clip times the next.
private:
  bool finished_ = false;

public:
  float speed = 1;

private:
  AnimatorParameterList params_;

public:
  std::shared_ptr<const AnimatorController> controller;

private:
  std::string state_;
  double time_ = 0;
  double fired_ = -1;  // events up to this clip time have fired
  std::uint64_t play_ = 0;  // counts plays, to notice a change made by a receiver
  int loops_ = 0;
  AnimatorParameterList::Rest moreParams_;  // past the ones in `params_`

public:
  ObjectRef eventReceiver;
  bool keepStateOnDisable = false;

private:
  using ParameterKind = AnimatorParameterList::Kind;

  bool Enter(const AnimatorController& ctrl, const std::string& name);
  bool EnterDefault();
  // `index` numbers the condition among all of the controller's conditions.
  bool Holds(const AnimatorController& ctrl, std::size_t index, const AnimatorCondition& c) const;
  void TakeTransition(const AnimatorController& ctrl);
  void Advance(const AnimatorController& ctrl, double dt);
  // False when a receiver interrupted the clip (new state, new controller, disabled).
  bool FireEvents(const AnimatorController& ctrl, const AnimatorState& state, double upTo);
  bool Send(const AnimatorController& ctrl, const std::string& method, const Value& argument);
  bool Interrupted(const AnimatorController& ctrl, std::uint64_t play) const;
  void ReportMissing(const std::string& state);

  void LeaveSystem();

  std::uint64_t serial_;
  AnimatorSystem* system_ = nullptr;  // the one that lists this animator
  std::set<std::string> reportedMissing_;
};

}  // namespace zx
