#pragma once
#include "platform/core/Component.h"

namespace zx::drivertest {

// A component the driver's test scene holds once, on an inactive object.
class DriverLamp : public Component {
public:
  bool lit = true;
};

}  // namespace zx::drivertest
