#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// A health pack: the first hero to come within pickUpRange gets RestoreHP
// back (never above its maximum), and the pack is used up.
class HealthPickup : public zx::Component {
public:
  int RestoreHP = 10;
  std::string pickupSFX;
  std::string pickupEffect;  // effect name shown where the pack was
  float pickUpRange = 1;
  std::vector<zx::ObjectRef> Players;

  void Start() override;
  void LateUpdate() override;

private:
  bool used_ = false;
  std::vector<zx::ObjectRef> reported_;  // heroes without health, logged once
};
