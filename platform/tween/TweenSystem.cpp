/*
 * Moves and scales objects over game time. The static Tween calls find or create the engine's
 * TweenSystem and hand it an object id and a target; OnUpdate then takes the start value once the
 * delay is over, writes the eased value each frame and drops finished entries. Without an engine,
 * requests do nothing and queries answer false or 0.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"

namespace zx {
namespace {
Vec3 Read(GameObject& o, TweenSystem::Property p) {
  switch (p) {
    case TweenSystem::Property::LocalPosition: return o.transform().localPosition;
    case TweenSystem::Property::WorldPosition: return o.transform().position();
    case TweenSystem::Property::LocalScale: return o.transform().localScale;
  }
  return {};
}

void Write(GameObject& o, TweenSystem::Property p, Vec3 v) {
  switch (p) {
    case TweenSystem::Property::LocalPosition: o.transform().localPosition = v; break;
    case TweenSystem::Property::WorldPosition: o.transform().SetPosition(v); break;
    case TweenSystem::Property::LocalScale: o.transform().localScale = v; break;
  }
}
}  // namespace

TweenSystem* TweenSystem::Get() {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  if (auto* s = e->GetSystem<TweenSystem>()) return s;
  return &e->AddSystem(std::make_unique<TweenSystem>());
}

// Local and world position count as one channel, so a Move replaces a MoveLocal and the reverse;
// otherwise two entries would write the same position each frame.
bool TweenSystem::SameChannel(Property a, Property b) {
  const bool aMoves = a != Property::LocalScale, bMoves = b != Property::LocalScale;
  return aMoves == bMoves;
}

void TweenSystem::Add(ObjectId object, Property property, Vec3 to, float time, float delay, Ease ease) {
  std::erase_if(tweens_, [&](const Entry& e) { return e.object == object && SameChannel(e.property, property); });
  // A negative delay or time becomes 0, which leaves negative durations free as OnUpdate's mark
  // for removal.
  tweens_.push_back({object, property, {}, to, Time::timeExact() + std::max(0.0f, delay), std::max(0.0f, time), ease});
}

void TweenSystem::Cancel(ObjectId object) {
  std::erase_if(tweens_, [&](const Entry& e) { return e.object == object; });
}

bool TweenSystem::IsTweening(ObjectId object) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const Entry& e) { return e.object == object; });
}

void TweenSystem::OnUpdate() {
  // Summed frame times can fall just short of a start or end; the small margin lets it count in
  // this frame.
  const double now = Time::timeExact() + 1e-9;
  World* world = World::Current();
  for (Entry& e : tweens_) {
    GameObject* o = world ? world->Resolve(e.object) : nullptr;
    if (!o) {
      e.duration = -1;  // object gone: drop
      continue;
    }
    if (now < e.startTime) continue;
    if (!e.started) {
      e.from = Read(*o, e.property);
      e.started = true;
    }
    const double elapsed = now - e.startTime;
    // A time of 0 skips the division and lands on the target in the first update after the delay.
    // With a time of 2 and 0.5 elapsed, t is 0.25.
    const float t = e.duration <= 0 ? 1.0f : static_cast<float>(std::min(1.0, elapsed / e.duration));
    Write(*o, e.property, Vec3::Lerp(e.from, e.to, Evaluate(e.ease, t)));
    if (t >= 1.0f) e.duration = -1;  // done
  }
  // Erasing inside the loop would invalidate its iterators, so marked entries go here.
  std::erase_if(tweens_, [](const Entry& e) { return e.duration < 0; });
}

void Tween::MoveLocal(GameObject& o, Vec3 to, float time, float delay, Ease ease) {
  if (auto* s = TweenSystem::Get()) s->Add(o.id(), TweenSystem::Property::LocalPosition, to, time, delay, ease);
}
void Tween::Move(GameObject& o, Vec3 to, float time, float delay, Ease ease) {
  if (auto* s = TweenSystem::Get()) s->Add(o.id(), TweenSystem::Property::WorldPosition, to, time, delay, ease);
}
void Tween::ScaleTo(GameObject& o, Vec3 to, float time, float delay, Ease ease) {
  if (auto* s = TweenSystem::Get()) s->Add(o.id(), TweenSystem::Property::LocalScale, to, time, delay, ease);
}
void Tween::Cancel(GameObject& o) {
  if (auto* s = TweenSystem::Get()) s->Cancel(o.id());
}
bool Tween::IsTweening(const GameObject& o) {
  auto* s = TweenSystem::Get();
  return s && s->IsTweening(o.id());
}
std::size_t Tween::ActiveCount() {
  auto* s = TweenSystem::Get();
  return s ? s->Count() : 0;
}

}  // namespace zx
