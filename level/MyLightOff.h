#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace zx {
class Light;
}

// Switches a lamp of the level on and off from a hardware keyboard: each
// time the space key goes down, `myLight` flips between enabled and disabled.
class MyLightOff : public zx::Component {
public:
  static constexpr const char* kToggleKey = "space";

  zx::Ref<zx::Light> myLight;

  void Update() override;
};
