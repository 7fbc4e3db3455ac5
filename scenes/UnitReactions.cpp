#include "scenes/UnitReactions.h"

namespace {
// One reaction clip: its state, the trigger that starts it and where it leads.
struct Reaction {
  const char* state;
  float seconds;  // 0: the unit's stand-up time
  bool loop;
  const char* next;  // empty: it stays until another trigger
  const char* trigger;
  bool UnitReactions::*onlyWhen;  // a switch of the unit, or none
};

// In the order the animator tries their triggers.
constexpr Reaction kReactions[] = {
    {"Defend", 0.4f, false, "Idle", "Defend", &UnitReactions::defendClip},
    {"Hit1", 0.4f, false, "Idle", "Hit1", nullptr},
    {"Hit2", 0.4f, false, "Idle", "Hit2", nullptr},
    {"KnockDownUp", 1, true, "", "KnockDown_Up", nullptr},
    {"KnockDownDown", 1, true, "", "KnockDown_Down", nullptr},
    {"KnockDownGrounded", 1, true, "", "KnockDown_End", nullptr},
    {"GroundHit", 0.4f, false, "KnockDownGrounded", "GroundHit", &UnitReactions::groundHit},
    {"StandUp", 0, false, "Idle", "StandUp", nullptr},
};
}  // namespace

void UnitReactions::AddTo(zx::AnimatorController& c) const {
  for (const Reaction& r : kReactions) {
    if (r.onlyWhen && !(this->*r.onlyWhen)) continue;
    zx::AnimatorState& state = c.AddState(r.state, r.seconds > 0 ? r.seconds : standUpSeconds, r.loop);
    if (*r.next) state.Then(r.next);
    c.OnTrigger(r.trigger, r.state);
  }
  c.AddState("Death", 1, true);
}
