#pragma once
#include <optional>
#include <string>
#include <vector>

#include "combat/Weapon.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace zx {
class GameObject;
}

// A weapon lying in the level. A hero coming within pickUpRange is told the
// item is in reach ("ItemInRange"); the hero's punch picks it up ("OnPickup"),
// and the hero swings it from then on. A pickup without a weapon is never
// offered.
class WeaponPickup : public zx::Component {
public:
  std::optional<Weapon> weapon;
  std::string SFX;
  std::string pickupEffect;  // effect name shown where the pickup was
  float pickUpRange = 1;
  std::vector<zx::ObjectRef> Players;
  zx::ObjectRef playerinRange;

  void Start() override;
  void LateUpdate() override;
  void OnPickup(zx::GameObject* hero);

private:
  void Offer(zx::GameObject& hero);
  void Withdraw(zx::GameObject& hero);
  bool taken_ = false;
};
