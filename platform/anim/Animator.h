#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace zx {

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
class Animator : public Component {
public:
  Animator();

  std::shared_ptr<const AnimatorController> controller;
  float speed = 1;
  ObjectRef eventReceiver;
  bool keepStateOnDisable = false;

  void SetTrigger(const std::string& name) { triggers_[name] = true; }
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }
  bool IsTriggerSet(const std::string& name) const { return triggers_.contains(name); }
  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int value) { ints_[name] = value; }
  int GetInteger(const std::string& name) const;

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

private:
  bool Enter(const AnimatorController& ctrl, const std::string& name);
  bool EnterDefault();
  bool Holds(const AnimatorCondition& c) const;
  void TakeTransition(const AnimatorController& ctrl);
  void Advance(const AnimatorController& ctrl, double dt);
  // False when a receiver interrupted the clip (new state, new controller, disabled).
  bool FireEvents(const AnimatorController& ctrl, const AnimatorState& state, double upTo);
  bool Send(const AnimatorController& ctrl, const std::string& method, const Value& argument);
  bool Interrupted(const AnimatorController& ctrl, std::uint64_t play) const;
  void ReportMissing(const std::string& state);

  std::map<std::string, bool> triggers_;
  std::map<std::string, bool> bools_;
  std::map<std::string, float> floats_;
  std::map<std::string, int> ints_;

  std::string state_;
  double time_ = 0;
  double fired_ = -1;  // events up to this clip time have fired
  int loops_ = 0;
  bool finished_ = false;
  std::uint64_t play_ = 0;  // counts plays, to notice a change made by a receiver
  std::uint64_t serial_;
  std::set<std::string> reportedMissing_;
};

}  // namespace zx
