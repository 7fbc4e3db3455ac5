#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/driver/DriverArg.h"
#include "platform/driver/DriverReply.h"

namespace zx {

class Engine;

// One command of the driver: how its arguments read (for the usage shown
// when they do not fit), how many it takes and what it does.
struct DriverCommand {
  using Handler = std::function<DriverReply(Engine& engine, const std::vector<DriverArg>& args)>;
  static constexpr int kAnyCount = -1;

  std::string params;  // e.g. "CLASS METHOD [ARGS...]"
  int minArgs = 0;
  int maxArgs = 0;  // kAnyCount: no limit
  Handler run;

  bool Accepts(std::size_t count) const {
    return static_cast<int>(count) >= minArgs && (maxArgs == kAnyCount || static_cast<int>(count) <= maxArgs);
  }
};

}  // namespace zx
