#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace zx {
class SlidingDoor;
}

// A single door that slides up, such as a shutter: anything that walks into
// this object's trigger volume (hero or enemy, every time) opens `door1`
// when it is set.
class VertDoorManager : public zx::Component {
public:
  zx::Ref<zx::SlidingDoor> door1;

  void OnTriggerEnter(zx::Collider& other) override;
};
