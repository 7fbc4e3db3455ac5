#pragma once

namespace zx {

// Size of the screen (the window, or the headless run's virtual screen) in pixels.
class Screen {
public:
  static int width();
  static int height();
};

}  // namespace zx
