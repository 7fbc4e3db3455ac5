/*
 * Makes the figure's height, crop and facing reachable by name, on top of Widget.
 */
#include "platform/ui/FigureImage.h"

#include "platform/core/ClassDB.h"

namespace zx {

ZX_REGISTER(FigureImage) {
  c.base<Widget>();
  ZX_FIELD(FigureImage, figureHeight);
  ZX_FIELD(FigureImage, cropBottom);
  ZX_FIELD(FigureImage, facingLeft);
}

}  // namespace zx
