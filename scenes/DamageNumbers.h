#pragma once
#include "combat/ScopedSubscription.h"
#include "platform/core/Component.h"

namespace zx {
class GameObject;
}

// Shows the health a unit loses as a number that rises from over its head and
// fades (drawn by the window only; a run without one just records it). The
// hero's losses show in red, an enemy's in the yellow of a landed blow. It
// only listens: no frame hooks.
class DamageNumbers : public zx::Component {
public:
  // Whether any unit shows its damage: a switch of the game, on by default.
  static inline bool shown = true;
  // Where the number starts, in world units above the unit's origin.
  float startHeight = 1.8f;
  bool isHero = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameHooks() const override { return false; }

private:
  void OnHealthChange(float fraction, zx::GameObject* object);
  void Show(int damage);

  int lastHp_ = 0;
  int shownCount_ = 0;
  ScopedSubscription<float, zx::GameObject*> subscription_;
};
