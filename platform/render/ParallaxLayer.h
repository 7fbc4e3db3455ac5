#pragma once
#include "platform/core/Component.h"

namespace zx {

class GameObject;

// Marks an object whose sprites (its own and those of everything under it)
// form one backdrop layer that slides across the window at `factor` of the
// view's motion along x: 1 moves with the level, 0 stays put (a sky), and a
// value between looks farther away the smaller it is. Only the horizontal
// motion is scaled; depth still lifts the layer up the window as usual.
class ParallaxLayer : public Component {
public:
  float factor = 1;

  // The factor of the nearest enabled layer on `object` or above it; 1 without one.
  static float FactorOf(const GameObject& object);

  bool TakesFrameHooks() const override { return false; }
};

}  // namespace zx
