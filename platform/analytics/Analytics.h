#pragma once
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "platform/core/FrameSystem.h"

namespace zx {

// The analytics service, as a sandbox: each event is one JSON line in a file
// beside the preference file that a person can read (its path is logged once
// the first event is in it), and an "analytics" record of its name for the driver.
// A file that cannot be written (read-only folder, disk full) is said once in
// the log; the events are then only recorded and the game goes on.
class Analytics : public FrameSystem {
public:
  // The service's standard events and parameters.
  static constexpr const char* kEventLogin = "login";
  static constexpr const char* kEventPostScore = "post_score";
  static constexpr const char* kParameterScore = "score";
  static constexpr const char* kEventLevelUp = "level_up";
  static constexpr const char* kParameterLevel = "level";
  static constexpr const char* kFileName = "analytics.jsonl";
  // Longer names are cut, as the service limits them.
  static constexpr std::size_t kMaxNameLength = 100;

  static void LogEvent(const std::string& name);
  static void LogEvent(const std::string& name, const std::string& parameter, std::int64_t value);
  static void LogEvent(const std::string& name, const std::string& parameter, double value);
  // The file the events go to, or none (no preference file, or it failed).
  static std::optional<std::string> FilePath();

  // Appends one event line to the file (opened with the first event).
  void Write(const std::string& line);

private:
  static Analytics* Service();
  void Open();

  bool opened_ = false;
  bool announced_ = false;
  std::optional<std::string> path_;
  std::ofstream file_;
};

}  // namespace zx
