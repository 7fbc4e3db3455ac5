#include "combat/HealthSystem.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "combat/GameManagerLink.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Messaging.h"
#include "platform/physics/Collider.h"

namespace {
constexpr const char* kHazardMark = "Killer";
constexpr const char* kHeroTag = "Player";

// Health sums run in 64 bits, so that no amount wraps, whatever the driver
// or a scene hands in; the result always lies within 0 and MaxHp.
int WithinHealth(std::int64_t hp, int maxHp) {
  return static_cast<int>(std::clamp<std::int64_t>(hp, 0, std::max(maxHp, 0)));
}
}  // namespace

void HealthSystem::SubstractHealth(int damage) {
  if (!invulnerable) {
    // A negative blow heals nothing.
    CurrentHp = WithinHealth(std::int64_t{CurrentHp} - std::max(damage, 0), MaxHp);
    // Sent on every hit that leaves 0, even when already at 0: units ignore it once dead.
    if (CurrentHp == 0) zx::SendMessage(gameObject(), "Death");
  }
  RaiseHealthChange();
}

void HealthSystem::AddHealth(int amount) {
  CurrentHp = WithinHealth(std::int64_t{CurrentHp} + amount, MaxHp);
  RaiseHealthChange();
}

float HealthSystem::HealthFraction() const {
  return MaxHp > 0 ? static_cast<float>(CurrentHp) / static_cast<float>(MaxHp) : 0.0f;
}

void HealthSystem::RaiseHealthChange() { onHealthChange.Raise(HealthFraction(), &gameObject()); }

void HealthSystem::OnTriggerEnter(zx::Collider& other) {
  zx::GameObject& hazard = other.gameObject();
  if (hazard.name().find(kHazardMark) == std::string::npos) return;
  zx::Log::Write("Killer hit current hp " + std::to_string(CurrentHp));
  RecordRespawnPoint(hazard);
  SubstractHealth(CurrentHp);
}

void HealthSystem::RecordRespawnPoint(const zx::GameObject& hazard) {
  const zx::GameObject* point = hazard.FindChild("Pos");
  if (!point) point = hazard.FindChild("DPos");
  if (!point) return;
  lastRespawnPoint = point->transform().position();
  hasRespawnPoint = true;
  // Only the hero is revived: an enemy that falls leaves the hero's point alone.
  if (gameObject().tag == kHeroTag) GameManagerLink::Set("reSpawnPoint", zx::Value(point->id()));
}

ZX_REGISTER(HealthSystem) {
  ZX_FIELD(HealthSystem, MaxHp);
  ZX_FIELD(HealthSystem, CurrentHp);
  ZX_FIELD(HealthSystem, invulnerable);
  ZX_STATIC_FIELD(HealthSystem, lastRespawnPoint);
  ZX_STATIC_FIELD(HealthSystem, hasRespawnPoint);
  ZX_METHOD(HealthSystem, SubstractHealth);
  ZX_METHOD(HealthSystem, AddHealth);
  ZX_METHOD(HealthSystem, isDead);
  ZX_METHOD(HealthSystem, HealthFraction);
}
