#pragma once
#include <string>

namespace zx {

// The native short toast. Each toast shown is a "toast" record; the window
// renderer draws the latest one for a moment over the game.
class Toast {
public:
  // An empty text shows nothing.
  static void Show(const std::string& text);
};

}  // namespace zx
