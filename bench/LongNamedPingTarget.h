#pragma once
#include <cstdint>

#include "platform/core/Component.h"

namespace zx::bench {

// A class whose registered name is too long for std::string's inline
// buffer, as many game classes' are: copying the name would allocate.
class LongNamedPingTarget : public Component {
public:
  std::uint64_t pings = 0;
  void Ping() { ++pings; }
};

}  // namespace zx::bench
