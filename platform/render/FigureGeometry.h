#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/FigureRig.h"

namespace zx {

// A coloured corner of a filled triangle, in window pixels.
struct ShapeVertex {
  float x = 0, y = 0;
  Color color;
};

// Triangles to fill, each three entries of `indices` into `vertices`.
struct ShapeMesh {
  std::vector<ShapeVertex> vertices;
  std::vector<int> indices;
  bool opaque = true;  // every corner has alpha 1

  void Clear() {
    vertices.clear();
    indices.clear();
    opaque = true;
  }
  // A convex polygon, filled as a fan from its first corner.
  void AddConvex(const ShapeVertex* corners, int count);
  void AddEllipse(float cx, float cy, float rx, float ry, Color color);
};

// Turns a posed figure into triangles, and finds where its joints are.
class FigureGeometry {
public:
  // Where the figure stands in the window: its ground point, pixels per
  // unit, and which way it faces (+1 to the window's right, -1 to its left;
  // a smaller size squeezes it, as while turning round).
  struct Placement {
    float x = 0, y = 0;
    float scale = 60;
    float facing = 1;
  };
  // One limb's ends in figure space.
  struct Segment {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float angle = 0;  // absolute, degrees
  };

  // Every limb's ends, in rig order.
  static std::vector<Segment> Segments(const FigureRig& rig, const FigurePose& pose);
  // Appends the figure, each limb outlined over those drawn before it, lit by
  // `light` (multiplied into every colour).
  static void AddFigure(const FigureRig& rig, const FigurePose& pose, const Placement& at, Color light,
                        ShapeMesh& mesh);
  // The window rectangle's left, top, right and bottom that the figure covers (outline included).
  static void Bounds(const FigureRig& rig, const FigurePose& pose, const Placement& at, float out[4]);

  static constexpr int kCapSegments = 4;  // per half circle
};

}  // namespace zx
