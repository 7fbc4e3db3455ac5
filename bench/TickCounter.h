#pragma once
#include <cstdint>

#include "platform/core/Component.h"

namespace zx::bench {

// The cheapest useful frame hook: one increment per Update.
class TickCounter : public Component {
public:
  std::uint64_t ticks = 0;
  void Update() override { ++ticks; }

  // Named operations for the by-name call benchmarks.
  void Ping() { ++ticks; }
  int Add(int a, int b) { return a + b; }
};

}  // namespace zx::bench
