#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace zx {
class Collider;
class GameObject;
}  // namespace zx

// Health of a unit or breakable prop. Reaching 0 sends "Death" to the
// object's components; every change (or refused change) tells the health
// listeners the new fraction.
class HealthSystem : public zx::Component {
public:
  // Raised with CurrentHp / MaxHp and the unit's object.
  static inline zx::Event<float, zx::GameObject*> onHealthChange;
  // Where the revive puts the hero back after a hazard: the "Pos" (else
  // "DPos") child of the last hazard entered. The object itself goes to the
  // game manager's `reSpawnPoint`, when there is one; these keep its position.
  static inline zx::Vec3 lastRespawnPoint{};
  static inline bool hasRespawnPoint = false;

  int MaxHp = 20;
  int CurrentHp = 20;
  bool invulnerable = false;

  void SubstractHealth(int damage);
  void AddHealth(int amount);
  bool isDead() const { return CurrentHp == 0; }
  float HealthFraction() const;

  // A trigger whose object's name holds "Killer" takes all health.
  void OnTriggerEnter(zx::Collider& other) override;

private:
  void RecordRespawnPoint(const zx::GameObject& hazard);
  void RaiseHealthChange();
};
