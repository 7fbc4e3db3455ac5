#include "scenes/DamageNumbers.h"

#include <algorithm>
#include <string>

#include "combat/HealthSystem.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Records.h"
#include "platform/core/Transform.h"
#include "platform/effects/FloatingTexts.h"

namespace {
constexpr zx::Color kEnemyStruck{1.0f, 0.88f, 0.3f, 1};
constexpr zx::Color kHeroStruck{1.0f, 0.32f, 0.28f, 1};
// Letter height in world units; a heavy blow's number is larger.
constexpr float kSize = 0.42f, kHeavySize = 0.56f;
constexpr int kHeavyDamage = 4;  // the finishers of a chain
// Successive numbers on one unit start a little to either side, so that a
// combo's numbers don't sit on top of each other.
constexpr float kSideStep = 0.2f;
}  // namespace

void DamageNumbers::Awake() {
  if (const HealthSystem* health = gameObject().GetComponent<HealthSystem>()) lastHp_ = health->CurrentHp;
}

void DamageNumbers::OnEnable() {
  subscription_.Set(HealthSystem::onHealthChange, [this](float f, zx::GameObject* o) { OnHealthChange(f, o); });
}

void DamageNumbers::OnDisable() { subscription_.Reset(); }

void DamageNumbers::OnHealthChange(float, zx::GameObject* object) {
  if (object != &gameObject()) return;
  const HealthSystem* health = gameObject().GetComponent<HealthSystem>();
  if (!health) return;
  const int lost = lastHp_ - health->CurrentHp;
  lastHp_ = health->CurrentHp;
  if (lost > 0 && shown) Show(lost);
}

void DamageNumbers::Show(int damage) {
  const std::string text = std::to_string(damage);
  zx::Records::Add("damage", gameObject().name() + " " + text);
  const float side = (shownCount_++ % 3 - 1) * kSideStep;  // middle, one side, the other
  const zx::Vec3 at = transform().position() + zx::Vec3{side, startHeight, 0};
  zx::FloatingTexts::Add(text, at, isHero ? kHeroStruck : kEnemyStruck, damage >= kHeavyDamage ? kHeavySize : kSize);
}

ZX_REGISTER(DamageNumbers) {
  ZX_STATIC_FIELD(DamageNumbers, shown);
  ZX_FIELD(DamageNumbers, startHeight);
  ZX_FIELD(DamageNumbers, isHero);
}
