#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <string>

namespace zx {

// The engine's log. Every line is counted in Records (for queries such as the
// driver's `count log TEXT`), kept among the latest kKept entries, and, when
// echo is on, written to standard error with the game time at which it was
// written.
class Log {
public:
  struct Entry {
    double time;
    std::string text;
  };

  static constexpr std::size_t kKept = 1024;

  static void Write(const std::string& text);
  // The latest entries, oldest first: all of them while there were at most kKept.
  static const std::deque<Entry>& Entries();
  // How many lines were written since the last Clear.
  static std::size_t Total();
  static void Clear();
  static void SetEcho(bool echo);
  // Source of the time stamp; defaults to 0 when no engine runs.
  static void SetClock(std::function<double()> clock);
};

}  // namespace zx
