#pragma once
#include <string>
#include <vector>

#include "platform/driver/DriverArg.h"

namespace zx {

// Splits a driver command line into arguments at spaces. A double-quoted
// argument is a JSON string literal (escapes such as \u2019 work) and may hold
// spaces; a bracketed one such as [1, 2, 3] is a JSON list. Bare tokens are
// integers, other numbers, true/false, or else plain strings.
class CommandTokenizer {
public:
  // False with `error` set when a quoted argument is malformed.
  static bool Split(const std::string& line, std::vector<DriverArg>& out, std::string& error);
  // The value a bare token stands for.
  static Value BareValue(const std::string& token);
};

}  // namespace zx
