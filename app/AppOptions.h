#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/time/DateTime.h"

namespace zx {

enum class AppMode { Help, Play, Run, Drive, Autoplay };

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
  std::string operatingSystem;        // --os: the device description; empty: this machine's
  std::string adsServer;  // --ads-server: the ads-data server's base address; empty: the configuration's
  std::optional<std::string> script;  // play: driver commands run in the window before it plays on
  // autoplay: the levels played, the bot's skill, where the balance report
  // goes, and whether each commit of the store is announced on standard output.
  int firstLevel = 1;
  int lastLevel = 30;
  std::string skill = "average";
  // autoplay --videos none|some|all; empty: the skill's own habit.
  std::string videos;
  std::optional<std::string> reportDir;
  bool journal = false;
  bool echoLog = false;  // autoplay: the game's log on standard error
};

}  // namespace zx
