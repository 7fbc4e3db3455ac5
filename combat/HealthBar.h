#pragma once
#include "combat/ScopedSubscription.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/WorldSprite.h"
#include "platform/ui/FillBar.h"

namespace zx {
class GameObject;
class World;
}  // namespace zx

class HealthBarLayout;

// A unit's health bar: drawn in the level over the unit (a world sprite whose
// width follows the health, anchored at the screen-left end) and/or as a
// fill bar of the interface (the hero's on the HUD). It listens to every
// health change and keeps those of its own unit. It stays level while the
// unit turns round. A bar over a unit is hidden once the unit's health is
// gone, and lifted by HealthBarLayout above the bars it would cover.
class HealthBar : public zx::Component {
public:
  static constexpr float kBarHeight = 0.12f;

  zx::ObjectRef unit;             // the parent object when empty
  zx::Ref<zx::WorldSprite> fill;  // in the level: its width follows the health fraction
  zx::Ref<zx::FillBar> bar;       // on the interface
  float fullWidth = 1;
  float fillAmount = 1;
  // Over a unit: how high above the unit's origin the bar rests when no other bar is in the way.
  float restHeight = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void SetFill(float fraction);
  // A bar in the level (not on the interface) that is showing: it has health left to show.
  bool ShownOverUnit() const;
  // World units above its rest place.
  float CurrentLift() const { return lift_; }
  void SetLift(float lift);
  // A bar of `width` units `height` above `unit`, as a child of it.
  static HealthBar& Attach(zx::World& world, zx::GameObject& unit, float height, float width = 1);

private:
  void OnHealthChange(float fraction, zx::GameObject* object);
  void ShowOverUnit(bool shown);

  ScopedSubscription<float, zx::GameObject*> subscription_;
  zx::Ref<HealthBarLayout> layout_;
  float lift_ = 0;
};
