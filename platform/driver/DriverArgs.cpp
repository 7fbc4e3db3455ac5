/*
 * Reads arguments by the kind the tokenizer gave their value and never converts text, so a quoted
 * "5" is a string and gives no number.
 */
#include "platform/driver/DriverArgs.h"

namespace zx {

std::optional<double> DriverArgs::Number(const DriverArg& arg) {
  if (!arg.value.IsNumber()) return std::nullopt;
  return arg.value.AsNumber();
}

std::optional<std::int64_t> DriverArgs::Integer(const DriverArg& arg) {
  // A bare 2.0 is held as a double, so it is refused here although Number takes it.
  if (!arg.value.Is<std::int64_t>()) return std::nullopt;
  return arg.value.As<std::int64_t>();
}

DriverReply DriverArgs::WrongKind(const std::string& command, const std::string& param, const std::string& expected,
                                  const DriverArg& arg) {
  return DriverReply::Error(command + ": " + param + " must be " + expected + ", got " + arg.value.KindName() + " " +
                            nlohmann::json(arg.text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace zx
