#pragma once
#include <string>

#include "platform/core/Value.h"

namespace zx {

// One argument of a driver command line: its text (a quoted argument already
// decoded) and the value it stands for when passed to an operation or field.
struct DriverArg {
  std::string text;
  Value value;
  bool quoted = false;
};

}  // namespace zx
