#pragma once
#include <string>

#include "platform/ui/Widget.h"

namespace zx {

// A picture (by resource name) or, without one, a filled rectangle of `color`.
// `pixelRect` lets code place it in screen pixels instead (x, y, w, h from the top left).
class Image : public Widget {
public:
  std::string sprite;
  bool usePixelRect = false;
  float pixelX = 0, pixelY = 0, pixelWidth = 0, pixelHeight = 0;

  void SetPixelRect(float x, float y, float w, float h) {
    usePixelRect = true;
    pixelX = x, pixelY = y, pixelWidth = w, pixelHeight = h;
  }
  Value Present() const override { return Value(sprite); }
};

}  // namespace zx
