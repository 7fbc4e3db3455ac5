#include "platform/anim/AnimatorSystem.h"

#include <algorithm>
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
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

void AnimatorSystem::KeepWalkedList() {
  if (!walking_ || walkKept_) return;
  walked_ = animators_;
  walkKept_ = true;
}

void AnimatorSystem::Register(Animator& animator, std::uint64_t serial) {
  auto at = std::lower_bound(animators_.begin(), animators_.end(), serial,
                             [](const Entry& e, std::uint64_t s) { return e.serial < s; });
  if (at != animators_.end() && at->serial == serial) return;
  KeepWalkedList();
  animators_.insert(at, Entry{serial, animator.id()});
}

void AnimatorSystem::Unregister(Animator& animator) {
  KeepWalkedList();
  std::erase_if(animators_, [&](const Entry& e) { return e.id == animator.id(); });
}

void AnimatorSystem::OnUpdate() {
  const float dt = Time::deltaTime();
  // Receivers of events may enable and disable animators: the walk goes
  // through the list as it was when it began, copied only when it changes.
  walking_ = true;
  walkKept_ = false;
  for (std::size_t i = 0; i < (walkKept_ ? walked_ : animators_).size(); ++i) {
    const Entry e = (walkKept_ ? walked_ : animators_)[i];
    auto* a = static_cast<Animator*>(detail::ResolveComponent(e.id));
    if (a && a->isActiveAndEnabled() && !a->gameObject().IsDestroyed()) a->Tick(dt);
  }
  walking_ = false;
  walkKept_ = false;
}

}  // namespace zx
