#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/driver/DriverArg.h"
#include "platform/driver/DriverReply.h"

namespace zx {

// Reading the plain arguments of built-in commands (numbers, counts).
class DriverArgs {
public:
  static std::optional<double> Number(const DriverArg& arg);
  static std::optional<std::int64_t> Integer(const DriverArg& arg);
  // E.g. advance: SECONDS must be a number, got string "soon"
  static DriverReply WrongKind(const std::string& command, const std::string& param, const std::string& expected,
                               const DriverArg& arg);
};

}  // namespace zx
