#pragma once
#include "platform/core/Component.h"

namespace zx::drivertest {

// A component the driver's test scene holds several of, with no static instance.
class DriverCrate : public Component {
public:
  int weight = 0;
};

}  // namespace zx::drivertest
