/*
 * Runs one animator's frame: Tick lets TakeTransition change the state, then Advance moves the
 * clip time, fires the events that came due and follows the clip's end into the next state. Every
 * start of a state goes through Enter, which resets the clip's progress and raises `play_`.
 * Receivers may call back into the animator while a message is sent, so Send compares `play_` and
 * the controller with what they were before and the frame's work stops if they changed. OnEnable
 * lists the animator in the AnimatorSystem, and LeaveSystem takes it out again.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <limits>
#include <vector>

#include "platform/anim/AnimatorSystem.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Messaging.h"

namespace zx {
namespace {
std::atomic<std::uint64_t> gNextAnimatorSerial{1};
// Clip times are sums of frame times; this slack keeps an event at 0.5 s of
// a clip in the frame that reaches 0.5 s despite rounding.
constexpr double kTimeSlack = 1e-6;
// A bound on clip ends and loops within one frame (zero-length chains).
constexpr int kMaxStepsPerFrame = 64;

constexpr AnimatorParameters::Id kNoParameter = AnimatorParameters::kNone;
}  // namespace

Animator::Animator() : serial_(gNextAnimatorSerial++) {}

// Takes a still listed animator out of its system; after OnDisable `system_` is null and nothing
// happens.
Animator::~Animator() { LeaveSystem(); }

void Animator::SetTriggerById(ParameterId id) {
  // The presence of the entry is what marks a trigger as set: IsTriggerSetById asks Has, and the
  // reset erases the entry. The 1 is not read.
  if (id != kNoParameter) params_.Set(id, ParameterKind::Trigger, 1, moreParams_);
}
void Animator::ResetTriggerById(ParameterId id) {
  if (id != kNoParameter) params_.Erase(id, ParameterKind::Trigger, moreParams_);
}
bool Animator::IsTriggerSetById(ParameterId id) const {
  return id != kNoParameter && params_.Has(id, ParameterKind::Trigger, moreParams_);
}
void Animator::SetBoolById(ParameterId id, bool value) {
  if (id != kNoParameter) params_.Set(id, ParameterKind::Bool, value ? 1 : 0, moreParams_);
}
bool Animator::GetBoolById(ParameterId id) const {
  return id != kNoParameter && params_.Get(id, ParameterKind::Bool, moreParams_) != 0;
}
void Animator::SetFloatById(ParameterId id, float value) {
  // All kinds share 32-bit storage, so a float is kept as its bit pattern, and GetFloatById turns
  // it back without rounding.
  if (id != kNoParameter) params_.Set(id, ParameterKind::Float, std::bit_cast<std::uint32_t>(value), moreParams_);
}
float Animator::GetFloatById(ParameterId id) const {
  return id == kNoParameter ? 0.0f : std::bit_cast<float>(params_.Get(id, ParameterKind::Float, moreParams_));
}
void Animator::SetIntegerById(ParameterId id, int value) {
  if (id != kNoParameter) params_.Set(id, ParameterKind::Int, static_cast<std::uint32_t>(value), moreParams_);
}
int Animator::GetIntegerById(ParameterId id) const {
  return id == kNoParameter ? 0 : static_cast<int>(params_.Get(id, ParameterKind::Int, moreParams_));
}

float Animator::NormalizedTime() const {
  const AnimatorState* s = controller ? controller->FindState(state_) : nullptr;
  if (!s || s->duration <= 0) return state_.empty() ? 0.0f : 1.0f;
  // With 3 loops done and 0.5 s into a 2 s clip this gives 3.25.
  return static_cast<float>(loops_ + time_ / s->duration);
}

void Animator::Play(const std::string& state) {
  if (!controller || !Enter(*controller, state)) ReportMissing(state);
}

void Animator::ReportMissing(const std::string& state) {
  // Once per name: a transition to a missing state is tried every frame.
  if (reportedMissing_.insert(state).second)
    Log::Write("Animator on " + gameObject().name() + " has no state " + state);
}

bool Animator::Enter(const AnimatorController& ctrl, const std::string& name) {
  // An unknown name leaves the current play untouched.
  if (!ctrl.FindState(name)) return false;
  state_ = name;
  time_ = 0;
  // Lies below any clip time, so an event at 0 still fires.
  fired_ = -1;
  loops_ = 0;
  finished_ = false;
  // Counts re-entering the same state too, so a restart by a receiver is noticed although the name
  // is unchanged.
  ++play_;
  return true;
}

bool Animator::EnterDefault() {
  const AnimatorState* s = controller ? controller->DefaultState() : nullptr;
  if (s) return Enter(*controller, s->name);
  state_.clear();
  return false;
}

void Animator::OnEnable() {
  if (!keepStateOnDisable || state_.empty()) EnterDefault();
  AnimatorSystem* system = AnimatorSystem::Get();
  // Leaves the old system before joining another, so that the animator is not listed in both.
  if (system != system_) LeaveSystem();
  if (system) system->Register(*this, serial_);
  system_ = system;
}

void Animator::OnDisable() { LeaveSystem(); }

void Animator::LeaveSystem() {
  if (system_) system_->Unregister(*this);
  system_ = nullptr;
}

void Animator::Tick(float deltaSeconds) {
  const std::shared_ptr<const AnimatorController> ctrl = controller;  // kept alive while receivers run
  if (!ctrl) return;
  // The state can be missing after the controller was replaced; the animator then starts over at
  // the default state, or does nothing if there is none.
  if (!ctrl->FindState(state_) && !EnterDefault()) return;
  // Comes before the advance, so a state entered now already plays for this frame's time.
  TakeTransition(*ctrl);
  const double dt = static_cast<double>(deltaSeconds) * speed;
  // At zero or negative speed transitions are still taken, but the clip stands still and fires no
  // events; it does not run backwards.
  if (dt > 0) Advance(*ctrl, dt);
}

bool Animator::Holds(const AnimatorController& ctrl, std::size_t index, const AnimatorCondition& c) const {
  using Kind = AnimatorCondition::Kind;
  // Most frames no trigger is set: no need to know which one is asked for.
  if (c.kind == Kind::Trigger && !params_.AnyTrigger()) return false;
  const ParameterId id = ctrl.ParameterOf(index, c.parameter);
  switch (c.kind) {
    case Kind::Trigger: return IsTriggerSetById(id);
    case Kind::BoolTrue: return GetBoolById(id);
    case Kind::BoolFalse: return !GetBoolById(id);
    case Kind::FloatGreater: return GetFloatById(id) > c.threshold;
    case Kind::FloatLess: return GetFloatById(id) < c.threshold;
    // The integer tests cut the threshold towards zero: 2.7 compares as 2.
    case Kind::IntEquals: return GetIntegerById(id) == static_cast<int>(c.threshold);
    case Kind::IntNotEqual: return GetIntegerById(id) != static_cast<int>(c.threshold);
    case Kind::IntGreater: return GetIntegerById(id) > static_cast<int>(c.threshold);
    case Kind::IntLess: return GetIntegerById(id) < static_cast<int>(c.threshold);
  }
  return false;
}

void Animator::TakeTransition(const AnimatorController& ctrl) {
  std::size_t first = 0;  // number of the transition's first condition
  for (const AnimatorTransition& t : ctrl.transitions) {
    const std::size_t count = t.conditions.size();
    const std::size_t base = first;
    // Must be counted before any `continue`, since ParameterOf goes by the condition's number in
    // the whole controller. Transitions with 2, 1 and 3 conditions start at 0, 2 and 3.
    first += count;
    if (!t.from.empty() && t.from != state_) continue;
    bool holds = true;
    // A transition without conditions always holds.
    for (std::size_t i = 0; i < count && holds; ++i) holds = Holds(ctrl, base + i, t.conditions[i]);
    if (!holds) continue;
    const bool usesTrigger = std::any_of(t.conditions.begin(), t.conditions.end(),
                                         [](const auto& c) { return c.kind == AnimatorCondition::Kind::Trigger; });
    if (t.to == state_ && !usesTrigger) continue;
    // Tested before any trigger is reset, so a transition to a missing state consumes nothing and
    // later ones still get their turn.
    if (!ctrl.FindState(t.to)) {
      ReportMissing(t.to);
      continue;
    }
    // Clears the triggers of the taken transition; others stay set for later frames.
    for (std::size_t i = 0; i < count; ++i)
      if (t.conditions[i].kind == AnimatorCondition::Kind::Trigger)
        ResetTriggerById(ctrl.ParameterOf(base + i, t.conditions[i].parameter));
    Enter(ctrl, t.to);
    return;
  }
}

void Animator::Advance(const AnimatorController& ctrl, double dt) {
  // Each step plays to the end of a clip or uses up `dt`. Time left after the last step is
  // dropped: a 0.001 s loop at speed 1 given 0.1 s makes 64 loops.
  for (int step = 0; step < kMaxStepsPerFrame; ++step) {
    const AnimatorState* s = ctrl.FindState(state_);
    if (!s || finished_) return;
    const std::uint64_t play = play_;
    const double duration = std::max(0.0f, s->duration);
    const double now = time_ + dt * std::max(0.0f, s->speed);
    // An end closer than the slack counts as reached, so `now - duration` can be slightly negative
    // and is held at 0 below. At 0.4 s of a 0.5 s clip with state speed 2, a `dt` of 0.3 gives
    // `now` 1.0 and leaves (1.0 - 0.5) / 2 = 0.25 s for what follows.
    if (now + kTimeSlack < duration) {
      time_ = now;
      FireEvents(ctrl, *s, now + kTimeSlack);
      return;
    }
    // The clip ends within this frame; what is left of the frame goes on.
    dt = s->speed > 0 ? std::max(0.0, (now - duration) / s->speed) : 0.0;
    time_ = duration;
    // No upper limit, so whatever has not fired yet goes out before the loop or the end method.
    if (!FireEvents(ctrl, *s, std::numeric_limits<double>::infinity())) return;
    // A looping clip of length 0 is treated as ended, since looping it would use no time.
    if (s->loop && duration > 0) {
      time_ = 0;
      fired_ = -1;
      ++loops_;
      continue;
    }
    // Set before the end method is sent, so its receiver already sees IsAtEnd.
    finished_ = true;
    if (!s->endMethod.empty() && !Send(ctrl, s->endMethod, Value())) return;
    if (Interrupted(ctrl, play) || s->next.empty()) return;
    if (!Enter(ctrl, s->next)) {
      ReportMissing(s->next);
      return;
    }
  }
}

bool Animator::FireEvents(const AnimatorController& ctrl, const AnimatorState& state, double upTo) {
  const double duration = std::max(0.0f, state.duration);
  std::vector<std::pair<double, const AnimationEvent*>> due;
  for (const AnimationEvent& e : state.events) {
    // Times outside the clip move to its nearest end: in a 0.5 s clip an event at 0.7 fires at
    // 0.5, one at -1 fires at 0.
    const double at = std::clamp(static_cast<double>(e.time), 0.0, duration);
    if (at > fired_ && at <= upTo) due.push_back({at, &e});
  }
  // Stored before anything is sent: a receiver that calls Play resets it for the new state, and a
  // later write would undo that.
  fired_ = upTo;
  // Events at the same time keep their order in the state's list.
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [at, e] : due)
    if (!Send(ctrl, e->method, e->argument)) return false;
  return true;
}

bool Animator::Send(const AnimatorController& ctrl, const std::string& method, const Value& argument) {
  const std::uint64_t play = play_;
  // A receiver that was set and is gone gets nothing; the animator's own
  // object is only the default.
  GameObject* receiver = eventReceiver.id().IsNull() ? &gameObject() : eventReceiver.get();
  if (receiver && argument.IsNull()) SendMessage(*receiver, method);
  if (receiver && !argument.IsNull()) SendMessage(*receiver, method, argument);
  return !Interrupted(ctrl, play);
}

bool Animator::Interrupted(const AnimatorController& ctrl, std::uint64_t play) const {
  // Comparing addresses is enough, because Tick holds the old controller and a new one cannot take
  // its place in memory.
  return play_ != play || controller.get() != &ctrl || !isActiveAndEnabled();
}

ZX_REGISTER(Animator) {
  ZX_FIELD(Animator, speed);
  ZX_FIELD(Animator, keepStateOnDisable);
  ZX_FIELD(Animator, eventReceiver);
  ZX_METHOD(Animator, SetTrigger);
  ZX_METHOD(Animator, ResetTrigger);
  ZX_METHOD(Animator, SetBool);
  ZX_METHOD(Animator, GetBool);
  ZX_METHOD(Animator, SetFloat);
  ZX_METHOD(Animator, GetFloat);
  ZX_METHOD(Animator, SetInteger);
  ZX_METHOD(Animator, GetInteger);
  ZX_METHOD(Animator, Play);
  ZX_METHOD(Animator, IsInState);
  c.property("currentState", [](Animator& a) { return a.CurrentStateName(); });
  c.property("normalizedTime", [](Animator& a) { return a.NormalizedTime(); });
}

}  // namespace zx
