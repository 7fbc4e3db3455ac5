#pragma once
#include "combat/ScopedSubscription.h"
#include "platform/core/Component.h"

namespace zx {
class GameObject;
}

// Remembers when its unit last lost health, so that its figure can flash
// white for a moment. It only listens: no frame hooks.
class HitFlash : public zx::Component {
public:
  static constexpr float kSeconds = 0.12f;

  // 1 at the blow, fading to 0 over kSeconds of game time.
  float Strength() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameHooks() const override { return false; }

private:
  void OnHealthChange(float fraction, zx::GameObject* object);

  float lastFraction_ = 1;
  double struckAt_ = -1;
  ScopedSubscription<float, zx::GameObject*> subscription_;
};
