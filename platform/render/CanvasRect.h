#pragma once

namespace zx {

// A rectangle in canvas units: centre and size, y up.
struct CanvasRect {
  float centreX = 0, centreY = 0, width = 0, height = 0;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool Contains(float x, float y) const {
    return !IsEmpty() && x >= centreX - width / 2 && x <= centreX + width / 2 && y >= centreY - height / 2 &&
           y <= centreY + height / 2;
  }
  bool operator==(const CanvasRect&) const = default;
};

}  // namespace zx
