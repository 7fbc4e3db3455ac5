#pragma once
#include <string>

#include "platform/ui/Widget.h"

namespace zx {

// A picture (by resource name) or, without one, a filled rectangle of `color`.
// `pixelRect` lets code place it in screen pixels instead (x, y, w, h from the top left).
class Image : public Widget {
public:
  // How a picture-less image is drawn in the window: a flat rectangle; a
  // rectangle with a button's rounded corners (a shade or strip on a button); a
  // raised button (rounded, a darker lower edge, a lighter top, a drop shadow
  // below it); a panel (rounded, with a fine lighter border); or a soft oval
  // shadow (or, in a light colour, glow) filling the rectangle. Headless runs draw nothing either way.
  enum class Look { Flat, Rounded, Button, Panel, Shadow };

  std::string sprite;
  Look look = Look::Flat;
  bool usePixelRect = false;
  float pixelX = 0, pixelY = 0, pixelWidth = 0, pixelHeight = 0;

  void SetPixelRect(float x, float y, float w, float h) {
    usePixelRect = true;
    pixelX = x, pixelY = y, pixelWidth = w, pixelHeight = h;
  }
  Value Present() const override { return Value(sprite); }
};

}  // namespace zx
