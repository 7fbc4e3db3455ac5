#include "platform/anim/AnimatorSystem.h"

#include <algorithm>
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefetch.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsSystem.h"

namespace zx {

AnimatorSystem* AnimatorSystem::Find() {
  Engine* e = Engine::Current();
  return e ? e->GetSystem<AnimatorSystem>() : nullptr;
}

AnimatorSystem* AnimatorSystem::Get() {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  if (auto* s = e->GetSystem<AnimatorSystem>()) return s;
  AnimatorSystem& added = e->AddSystem(std::make_unique<AnimatorSystem>());
  // See PhysicsSystem::Get: the two systems are always added together.
  PhysicsSystem::Get();
  return &added;
}

AnimatorSystem::~AnimatorSystem() {
  for (const Entry& e : animators_) e.animator->ForgetSystem();
}

std::vector<AnimatorSystem::Entry>::iterator AnimatorSystem::At(std::vector<Entry>& list, std::uint64_t serial) {
  return std::lower_bound(list.begin(), list.end(), serial,
                          [](const Entry& e, std::uint64_t s) { return e.serial < s; });
}

void AnimatorSystem::KeepWalkedList() {
  if (!walking_ || walkKept_) return;
  walked_ = animators_;
  walkKept_ = true;
}

void AnimatorSystem::Register(Animator& animator, std::uint64_t serial) {
  auto at = At(animators_, serial);
  if (at != animators_.end() && at->serial == serial) return;
  KeepWalkedList();
  animators_.insert(at, Entry{serial, &animator});
  // Back on in the frame it went off: the walk still takes it, as it began with it.
  if (!walkKept_) return;
  if (auto was = At(walked_, serial); was != walked_.end() && was->serial == serial) was->animator = &animator;
}

void AnimatorSystem::Unregister(Animator& animator) {
  auto at = std::find_if(animators_.begin(), animators_.end(), [&](const Entry& e) { return e.animator == &animator; });
  if (at == animators_.end()) return;
  KeepWalkedList();
  // It may be destroyed before the walk reaches it.
  if (walkKept_)
    if (auto was = At(walked_, at->serial); was != walked_.end() && was->serial == at->serial) was->animator = nullptr;
  animators_.erase(at);
}

void AnimatorSystem::OnUpdate() {
  const float dt = Time::deltaTime();
  // Receivers of events may enable and disable animators: the walk goes
  // through the list as it was when it began, copied only when it changes.
  walking_ = true;
  walkKept_ = false;
  const World* world = World::Current();
  constexpr std::size_t kAhead = 4;
  for (std::size_t i = 0; i < (walkKept_ ? walked_ : animators_).size(); ++i) {
    const std::vector<Entry>& list = walkKept_ ? walked_ : animators_;
    Animator* a = list[i].animator;
    // Asked for ahead, as in the world's walks: the animators a few on, and
    // the objects of those halfway there.
    if (i + kAhead < list.size()) PrefetchLines(list[i + kAhead].animator, 2);
    if (i + kAhead / 2 < list.size())
      if (const Animator* soon = list[i + kAhead / 2].animator) PrefetchLines(&soon->gameObject(), 1);
    // Only the current world's animators play, as handles resolve only there.
    if (a && world && a->id().world == world->id() && a->isActiveAndEnabled() && !a->gameObject().IsDestroyed())
      a->Tick(dt);
  }
  walking_ = false;
  walkKept_ = false;
}

}  // namespace zx
