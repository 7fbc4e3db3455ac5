#pragma once
#include "platform/core/Component.h"

namespace zx {

// Root of a screen-space interface: widgets below it are laid out in canvas
// units and drawn over the world, canvases of higher sortOrder on top.
class Canvas : public Component {
public:
  static constexpr float kReferenceWidth = 1280;
  static constexpr float kReferenceHeight = 720;
  int sortOrder = 0;
};

}  // namespace zx
