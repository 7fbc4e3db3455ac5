#pragma once
#include <istream>
#include <ostream>

#include "app/AppOptions.h"

namespace zx {

// The driver over standard input and output: one JSON line per command on
// standard output, which stays machine-readable; the engine's log goes to
// standard error, each line with its game time.
class DriveSession {
public:
  // 1 when any command gave an error, else 0.
  static int Run(const AppOptions& options, std::istream& in, std::ostream& out);
};

}  // namespace zx
