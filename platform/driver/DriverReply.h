#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace zx {

// What one driver command prints: a result (null for commands without one),
// {"absent":"CLASS"} when the addressed component does not exist right now,
// or {"error":"..."} saying what was wrong with the command.
class DriverReply {
public:
  static DriverReply Of(nlohmann::json result) { return DriverReply(std::move(result), false); }
  static DriverReply Null() { return DriverReply(nullptr, false); }
  static DriverReply Error(const std::string& message) {
    return DriverReply(nlohmann::json::object({{"error", message}}), true);
  }
  static DriverReply Absent(const std::string& address) {
    return DriverReply(nlohmann::json::object({{"absent", address}}), false);
  }

  bool IsError() const { return error_; }
  const nlohmann::json& json() const { return json_; }
  // The reply as one line of JSON (without the line break). Text that is not
  // valid UTF-8 is shown with replacement characters rather than failing.
  std::string Line() const;

private:
  DriverReply(nlohmann::json json, bool error) : json_(std::move(json)), error_(error) {}
  nlohmann::json json_;
  bool error_;
};

}  // namespace zx
