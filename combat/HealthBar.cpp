#include "combat/HealthBar.h"

#include "combat/HealthSystem.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace {
constexpr float kBarHeight = 0.12f;
constexpr zx::Color kBackColour{0.1f, 0.1f, 0.1f, 0.8f};
constexpr zx::Color kFillColour{0.85f, 0.15f, 0.15f, 1};
}  // namespace

void HealthBar::Awake() {
  if (!unit) unit = gameObject().parent();
  if (const zx::GameObject* u = unit.get())
    if (const HealthSystem* health = u->GetComponent<HealthSystem>()) SetFill(health->HealthFraction());
}

void HealthBar::OnEnable() {
  subscription_.Set(HealthSystem::onHealthChange, [this](float f, zx::GameObject* o) { OnHealthChange(f, o); });
}

void HealthBar::OnDisable() { subscription_.Reset(); }

void HealthBar::OnHealthChange(float fraction, zx::GameObject* object) {
  if (object && object == unit.get()) SetFill(fraction);
}

void HealthBar::SetFill(float fraction) {
  fillAmount = zx::Clamp01(fraction);
  if (zx::FillBar* fillBar = bar.get()) fillBar->SetFill(fillAmount);
  zx::WorldSprite* sprite = fill.get();
  if (!sprite) return;
  sprite->width = fullWidth * fillAmount;
  // Anchored at the bar's screen-left end, which is towards +x.
  sprite->transform().localPosition.x = (fullWidth - sprite->width) / 2;
}

void HealthBar::LateUpdate() {
  if (fill) transform().SetRotation(zx::Quat::Identity());
}

HealthBar& HealthBar::Attach(zx::World& world, zx::GameObject& unit, float height, float width) {
  zx::World::Batch batch(world);
  zx::GameObject& root = world.CreateObject("HealthBar", &unit);
  root.transform().localPosition = {0, height, 0};
  auto& back = root.AddComponent<zx::WorldSprite>();
  back.color = kBackColour;
  back.width = width;
  back.height = kBarHeight;
  zx::GameObject& fillObject = world.CreateObject("Fill", &root);
  auto& fillSprite = fillObject.AddComponent<zx::WorldSprite>();
  fillSprite.color = kFillColour;
  fillSprite.width = width;
  fillSprite.height = kBarHeight;
  fillSprite.sortOffset = 0.01f;
  auto& healthBar = root.AddComponent<HealthBar>();
  healthBar.unit = &unit;
  healthBar.fill = &fillSprite;
  healthBar.fullWidth = width;
  return healthBar;
}

ZX_REGISTER(HealthBar) {
  ZX_FIELD(HealthBar, unit);
  ZX_FIELD(HealthBar, fullWidth);
  ZX_FIELD(HealthBar, fillAmount);
  ZX_METHOD(HealthBar, SetFill);
}
