#pragma once
#include <ostream>
#include <string>

#include "app/AppOptions.h"

namespace zx {

class Driver;
class Engine;
class WindowSound;

// The game in a window, paced to real time with the real local clock. Where
// no window can be opened it falls back to a short headless run, so that the
// play command works on any machine.
class WindowPlay {
public:
  // Game seconds the headless fallback runs when no screenshot time is given.
  static constexpr double kFallbackSeconds = 10;

  // The exit status: 0, or 1 when a requested screenshot was not written.
  static int Run(const AppOptions& options, std::ostream& out, std::ostream& err);

private:
  static int RunHeadless(const AppOptions& options, const std::string& reason, std::ostream& out, std::ostream& err);
  // Runs each line of the file as a driver command, printing the replies; false when it cannot be read.
  static bool RunScript(Driver& driver, const std::string& path, std::ostream& out, std::ostream& err);
  // Frames until the game quits or, with a screenshot asked for, its time
  // has come; the sound starts after the first.
  static void PlayFrames(Engine& engine, const AppOptions& options, WindowSound& sound);
};

}  // namespace zx
