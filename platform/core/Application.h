#pragma once
#include <functional>
#include <string>

namespace zx {

// Who the application is, as the game tells the engine at start.
struct AppIdentity {
  std::string identifier;  // the store's package name
  std::string version;
  std::string platform;  // the platform the game is published for
  std::string displayName;  // the name under the icon; the identifier when empty
};

// The application as the platform sees it: identity, quitting, opening addresses.
class Application {
public:
  // Set by the game at start; empty texts until then.
  static void SetIdentity(AppIdentity identity);
  static std::string identifier();
  static std::string version();
  static std::string platform();
  static std::string displayName();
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
