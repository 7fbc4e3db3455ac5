#pragma once
#include "platform/render/FigureGeometry.h"

namespace zx {

class WorldFigure;
class WorldLighting;
class WorldProjection;

// Where a world figure and its shadow go in the window, worked out without
// SDL so the window's painter only fills the result.
class FigureLayout {
public:
  // Appends the figure's shadow and its limbs to `mesh`. False (and nothing
  // added) when the figure has no rig or lies wholly outside the window.
  static bool AddTo(const WorldFigure& figure, const WorldProjection& projection, const WorldLighting& lighting,
                    int windowWidth, int windowHeight, ShapeMesh& mesh);
};

}  // namespace zx
