#pragma once
#include <functional>
#include <string>
#include <vector>

namespace zx {

// The engine's log. Every line is recorded (for queries such as the driver's
// `count log TEXT`) and, when echo is on, written to standard error with the
// game time at which it was written.
class Log {
public:
  struct Entry {
    double time;
    std::string text;
  };

  static void Write(const std::string& text);
  static const std::vector<Entry>& Entries();
  static void Clear();
  static void SetEcho(bool echo);
  // Source of the time stamp; defaults to 0 when no engine runs.
  static void SetClock(std::function<double()> clock);
};

}  // namespace zx
