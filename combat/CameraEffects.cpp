#include "combat/CameraEffects.h"

#include "platform/core/World.h"
#include "platform/effects/CameraShake.h"
#include "platform/effects/SlowMotionDelay.h"

namespace {
template <class T>
T* FirstEnabled() {
  const zx::World* world = zx::World::Current();
  if (!world) return nullptr;
  for (T* effect : world->FindObjectsOfType<T>())
    if (effect->isActiveAndEnabled()) return effect;
  return nullptr;
}
}  // namespace

void CameraEffects::Shake(float intensity) {
  if (auto* shake = FirstEnabled<zx::CameraShake>()) shake->Shake(intensity);
}

void CameraEffects::SlowMotion(float duration) {
  if (auto* slow = FirstEnabled<zx::SlowMotionDelay>()) slow->StartSlowMotionDelay(duration);
}
