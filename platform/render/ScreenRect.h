#pragma once

namespace zx {

// A rectangle in window pixels: top-left corner and size, y down.
struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;

  bool IsEmpty() const { return w <= 0 || h <= 0; }
  bool operator==(const ScreenRect&) const = default;
};

}  // namespace zx
