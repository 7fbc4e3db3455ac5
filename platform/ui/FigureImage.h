#pragma once
#include <memory>

#include "platform/render/FigureRig.h"
#include "platform/ui/Widget.h"

namespace zx {

// A jointed figure on the interface, in one pose: standing on the bottom
// centre of its rectangle and as tall as the rectangle, or, with
// `cropBottom`, that share of it below the rectangle's bottom edge (a
// portrait of the upper body), clipped to the rectangle. `color` tints it.
class FigureImage : public Widget {
public:
  std::shared_ptr<const FigureRig> rig;
  FigurePose pose;
  float figureHeight = 1;  // in the rig's units, crown to feet
  float cropBottom = 0;
  bool facingLeft = false;
};

}  // namespace zx
