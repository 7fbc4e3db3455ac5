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

void AnimatorSystem::Register(Animator& animator, std::uint64_t serial) {
  auto at = std::lower_bound(animators_.begin(), animators_.end(), serial,
                             [](const Entry& e, std::uint64_t s) { return e.serial < s; });
  if (at != animators_.end() && at->serial == serial) return;
  animators_.insert(at, Entry{serial, animator.id()});
}

void AnimatorSystem::Unregister(Animator& animator) {
  std::erase_if(animators_, [&](const Entry& e) { return e.id == animator.id(); });
}

void AnimatorSystem::OnUpdate() {
  const float dt = Time::deltaTime();
  // A copy: receivers of events may enable and disable animators.
  const std::vector<Entry> animators = animators_;
  for (const Entry& e : animators) {
    auto* a = static_cast<Animator*>(detail::ResolveComponent(e.id));
    if (a && a->isActiveAndEnabled() && !a->gameObject().IsDestroyed()) a->Tick(dt);
  }
}

}  // namespace zx
