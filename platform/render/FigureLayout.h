#pragma once
#include <memory>

#include "platform/render/FigureGeometry.h"

namespace zx {

class WorldFigure;
class WorldLighting;
class WorldProjection;

// Where a world figure and its shadow go in the window, worked out without
// SDL so the window's painter only fills or copies the result.
class FigureLayout {
public:
  struct Placed {
    std::shared_ptr<const FigureRig> rig;
    FigurePose pose;
    FigureGeometry::Placement at;
    Color light{1, 1, 1, 1};
  };

  // The figure posed and placed, with its shadow appended to `shadow`. False
  // (and nothing added) when the figure has no rig or lies wholly outside the window.
  static bool Place(const WorldFigure& figure, const WorldProjection& projection, const WorldLighting& lighting,
                    int windowWidth, int windowHeight, ShapeMesh& shadow, Placed& out);
  // The same, with the limbs appended to `body` as triangles.
  static bool AddTo(const WorldFigure& figure, const WorldProjection& projection, const WorldLighting& lighting,
                    int windowWidth, int windowHeight, ShapeMesh& shadow, ShapeMesh& body);
};

}  // namespace zx
