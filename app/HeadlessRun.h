#pragma once
#include <ostream>

#include "app/AppOptions.h"

namespace zx {

// The game without a window: from launch for a span of game in fixed 1/60 s
// frames, as fast as it computes, printing each scene load and log line.
class HeadlessRun {
public:
  // The exit status (0: the run completed).
  static int Run(const AppOptions& options, double seconds, std::ostream& out);
};

}  // namespace zx
