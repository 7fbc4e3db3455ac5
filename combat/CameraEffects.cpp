#include "combat/CameraEffects.h"

#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/effects/CameraShake.h"
#include "platform/effects/HitStop.h"
#include "platform/effects/SlowMotionDelay.h"

namespace {
template <class T>
T* SearchFirstEnabled() {
  const zx::World* world = zx::World::Current();
  if (!world) return nullptr;
  for (T* effect : world->FindObjectsOfType<T>())
    if (effect->isActiveAndEnabled()) return effect;
  return nullptr;
}

// Hits shake the camera often and a search walks every object of the scene,
// so the effect found is kept until it goes away or is switched off. A handle
// from an earlier scene resolves to nothing.
template <class T>
T* FirstEnabled() {
  static zx::Ref<T> found;
  T* effect = found.get();
  if (effect && effect->isActiveAndEnabled()) return effect;
  found = SearchFirstEnabled<T>();
  return found.get();
}
}  // namespace

void CameraEffects::Shake(float intensity) {
  if (auto* shake = FirstEnabled<zx::CameraShake>()) shake->Shake(intensity);
}

void CameraEffects::SlowMotion(float duration) {
  if (auto* slow = FirstEnabled<zx::SlowMotionDelay>()) slow->StartSlowMotionDelay(duration);
}

void CameraEffects::HitStop(float seconds) {
  if (auto* stop = FirstEnabled<zx::HitStop>()) stop->Stop(seconds);
}
