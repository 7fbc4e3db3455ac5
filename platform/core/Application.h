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
  static void Quit();
  // Records the address and hands it to the opener (the desktop's, in a window).
  static void OpenURL(const std::string& url);
  // Who actually opens addresses; none in headless runs.
  static void SetUrlOpener(std::function<void(const std::string&)> opener);

  // A development run (inside the development editor): rewarded videos
  // complete at once instead of being asked of the ad networks. Off by default.
  static bool IsDevelopmentBuild() { return developmentBuild_; }
  static void SetDevelopmentBuild(bool on) { developmentBuild_ = on; }

private:
  static inline bool developmentBuild_ = false;
};

}  // namespace zx
