/*
 * Turns the shared health-change event into a flash that fades by itself: the handler stamps the
 * time of each drop, and Strength works the fade out from that stamp when asked.
 */
#include "scenes/HitFlash.h"

#include "combat/HealthSystem.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void HitFlash::Awake() {
  if (const HealthSystem* health = gameObject().GetComponent<HealthSystem>()) lastFraction_ = health->HealthFraction();
}

void HitFlash::OnEnable() {
  subscription_.Set(HealthSystem::onHealthChange, [this](float f, zx::GameObject* o) { OnHealthChange(f, o); });
}

void HitFlash::OnDisable() { subscription_.Reset(); }

void HitFlash::OnHealthChange(float fraction, zx::GameObject* object) {
  // The event is static and carries the object concerned, so news of other units is dropped here.
  if (object != &gameObject()) return;
  if (fraction < lastFraction_) struckAt_ = zx::Time::timeExact();
  lastFraction_ = fraction;
}

float HitFlash::Strength() const {
  if (struckAt_ < 0) return 0;
  const double since = zx::Time::timeExact() - struckAt_;
  if (since < 0 || since >= kSeconds) return 0;
  // 0.03 s after the blow this gives 0.75.
  return static_cast<float>(1 - since / kSeconds);
}

ZX_REGISTER(HitFlash) { c.lambda("Strength", [](HitFlash& f) { return f.Strength(); }); }
