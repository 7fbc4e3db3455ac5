#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/time/DateTime.h"

namespace zx {

enum class AppMode { Help, Play, Run, Drive };

// What the command line asked for.
struct AppOptions {
  AppMode mode = AppMode::Help;
  std::optional<std::string> prefsPath;
  bool memoryPrefs = false;
  std::optional<bool> legacyMenu;  // --menu legacy|current, in every mode: which menu the run plays with
  std::string culture;  // empty: from the environment
  std::optional<std::uint64_t> seed;
  std::optional<DateTime> clock;  // drive: the manual clock's start
  double seconds = 0;             // run: how long
  std::optional<std::string> screenshot;
  double screenshotAfter = 0;
  std::optional<std::string> scene;  // play: opened right after the first scene
  bool developmentMode = false;      // --dev: the game's development shortcuts
  std::optional<std::string> script;  // play: driver commands run in the window before it plays on
};

}  // namespace zx
