#pragma once
#include <functional>
#include <string>

namespace zx {

// The application as the platform sees it: identity, quitting, opening addresses.
class Application {
public:
  static constexpr const char* kIdentifier = "com.zentharox.beatemup";
  static constexpr const char* kVersion = "1.0.0";
  static constexpr const char* kPlatform = "Android";

  static std::string identifier() { return kIdentifier; }
  static std::string version() { return kVersion; }
  static std::string platform() { return kPlatform; }
  // True when the running engine was started in development mode (`--dev`),
  // standing for "runs inside its development editor".
  static bool isEditor();
  static void Quit();
  // Records the address and hands it to the opener (the desktop's, in a window).
  static void OpenURL(const std::string& url);
  // Who actually opens addresses; none in headless runs.
  static void SetUrlOpener(std::function<void(const std::string&)> opener);
};

}  // namespace zx
