#pragma once
#include <optional>
#include <string>

namespace zx {

// Opens addresses the game asks for in the desktop's browser, for play in a
// window. Only web pages and store pages go out: a store address
// ("market://details?id=PACKAGE") becomes the store's web page, anything
// else is refused with one log line. The desktop's opener is started
// directly with the address as its argument, never through a shell.
class DesktopUrlOpener {
public:
  // The address to hand to the desktop for `url`, or none when it is refused.
  static std::optional<std::string> DesktopAddress(const std::string& url);
  // Opens `url` (Application::SetUrlOpener's opener).
  static void Open(const std::string& url);
  // Makes Application::OpenURL open addresses on the desktop.
  static void Install();
};

}  // namespace zx
