#pragma once
#include <istream>
#include <ostream>

#include "app/AppOptions.h"

namespace zx {

// The driver over standard input and output: one JSON line per command, the
// log kept off both streams so that the output stays machine-readable.
class DriveSession {
public:
  // 1 when any command gave an error, else 0.
  static int Run(const AppOptions& options, std::istream& in, std::ostream& out);
};

}  // namespace zx
