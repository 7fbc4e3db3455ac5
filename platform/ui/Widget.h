#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace zx {

// Base of screen-space interface elements. The element is centred on its
// transform's position, in canvas units (the canvas is 1280 x 720 units,
// origin at the screen centre, y up), and drawn while its object is active.
class Widget : public Component {
public:
  float width = 100;
  float height = 40;
  Color color{1, 1, 1, 1};
  // Scaled by the transform's lossy scale, so a page scaled to 0 disappears.
};

}  // namespace zx
