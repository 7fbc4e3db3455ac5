/*
 * Shows one unit's health on a level sprite, an interface bar or both. Awake finds the unit and
 * its starting health, and OnEnable subscribes to the shared health event. Changes then pass
 * through OnHealthChange to SetFill, which sizes the bar and hides it at zero. Only bars with a
 * level sprite join the layout, which moves them through SetLift.
 */
#include "combat/HealthBar.h"

#include <algorithm>
#include <cmath>

#include "combat/HealthBarLayout.h"
#include "combat/HealthSystem.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace {
constexpr zx::Color kBackColour{0.1f, 0.1f, 0.1f, 0.8f};
constexpr zx::Color kFillColour{0.85f, 0.15f, 0.15f, 1};
}  // namespace

void HealthBar::Awake() {
  if (!unit) unit = gameObject().parent();
  // A bar set up by hand rests where it was put.
  if (fill && restHeight == 0) restHeight = transform().localPosition.y;
  // The event reports only changes, so the starting value is read directly.
  if (const zx::GameObject* u = unit.get())
    if (const HealthSystem* health = u->GetComponent<HealthSystem>()) SetFill(health->HealthFraction());
}

void HealthBar::OnEnable() {
  if (fill) {
    HealthBarLayout& layout = HealthBarLayout::In(gameObject().world());
    layout.Add(*this);
    layout_ = &layout;
  }
  subscription_.Set(HealthSystem::onHealthChange, [this](float f, zx::GameObject* o) { OnHealthChange(f, o); });
}

void HealthBar::OnDisable() {
  subscription_.Reset();
  if (HealthBarLayout* layout = layout_.get()) layout->Remove(*this);
}

void HealthBar::OnHealthChange(float fraction, zx::GameObject* object) {
  // The null test matters: a bar whose unit is gone would otherwise match an event without an
  // object.
  if (object && object == unit.get()) SetFill(fraction);
}

// With fullWidth 2 and a fraction of 0.25 the sprite is 0.5 wide and centred at 0.75, so it spans
// 0.5 to 1 and its +x end stays put.
void HealthBar::SetFill(float fraction) {
  fillAmount = zx::Clamp01(fraction);
  if (zx::FillBar* fillBar = bar.get()) fillBar->SetFill(fillAmount);
  zx::WorldSprite* sprite = fill.get();
  if (!sprite) return;
  sprite->width = fullWidth * fillAmount;
  // Anchored at the bar's screen-left end, which is towards +x.
  sprite->transform().localPosition.x = (fullWidth - sprite->width) / 2;
  // An empty bar over a fallen unit only clutters the crowd.
  ShowOverUnit(fillAmount > 0);
}

// Switches the sprites, not the component, so the bar keeps listening and reappears if health
// returns.
void HealthBar::ShowOverUnit(bool shown) {
  if (auto* back = gameObject().GetComponent<zx::WorldSprite>()) back->SetEnabled(shown);
  if (zx::WorldSprite* sprite = fill.get()) sprite->SetEnabled(shown);
}

bool HealthBar::ShownOverUnit() const {
  const zx::WorldSprite* sprite = fill.get();
  return sprite && sprite->enabled();
}

void HealthBar::SetLift(float lift) {
  if (!fill) return;
  lift_ = std::max(0.0f, lift);
  // The bar is a child of its unit: its height is in the unit's scale.
  const float unitScale = gameObject().parent() ? std::abs(gameObject().parent()->transform().lossyScale().y) : 1;
  // A lift of 0.3 under a unit scaled by 2 adds 0.15 locally. A zero scale counts as 1 to avoid
  // dividing by zero.
  transform().localPosition.y = restHeight + lift_ / (unitScale > 0 ? unitScale : 1);
}

void HealthBar::LateUpdate() {
  // Set again every frame, because the bar inherits its unit's turning.
  if (fill) transform().SetRotation(zx::Quat::Identity());
}

HealthBar& HealthBar::Attach(zx::World& world, zx::GameObject& unit, float height, float width) {
  // Spans the whole assembly, because Awake and OnEnable depend on unit, fill and restHeight,
  // which are assigned after AddComponent.
  zx::World::Batch batch(world);
  zx::GameObject& root = world.CreateObject("HealthBar", &unit);
  root.transform().localPosition = {0, height, 0};
  auto& back = root.AddComponent<zx::WorldSprite>();
  back.color = kBackColour;
  back.width = width;
  back.height = HealthBar::kBarHeight;
  zx::GameObject& fillObject = world.CreateObject("Fill", &root);
  auto& fillSprite = fillObject.AddComponent<zx::WorldSprite>();
  fillSprite.color = kFillColour;
  fillSprite.width = width;
  fillSprite.height = HealthBar::kBarHeight;
  // Separates the fill from the backing in the sort order, as both sit at the same spot.
  fillSprite.sortOffset = 0.01f;
  auto& healthBar = root.AddComponent<HealthBar>();
  healthBar.unit = &unit;
  healthBar.fill = &fillSprite;
  healthBar.fullWidth = width;
  healthBar.restHeight = height;
  return healthBar;
}

ZX_REGISTER(HealthBar) {
  ZX_FIELD(HealthBar, unit);
  ZX_FIELD(HealthBar, fullWidth);
  ZX_FIELD(HealthBar, fillAmount);
  ZX_FIELD(HealthBar, restHeight);
  ZX_METHOD(HealthBar, SetFill);
  c.lambda("CurrentLift", [](HealthBar& b) { return b.CurrentLift(); });
}
