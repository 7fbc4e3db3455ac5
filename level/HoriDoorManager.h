#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace zx {
class SlidingDoor;
}

// A pair of sliding doors that part sideways: anything that walks into this
// object's trigger volume (hero or enemy, every time) opens `door1` and then
// `door2`; either may be left empty.
class HoriDoorManager : public zx::Component {
public:
  zx::Ref<zx::SlidingDoor> door1;
  zx::Ref<zx::SlidingDoor> door2;

  void OnTriggerEnter(zx::Collider& other) override;
};
