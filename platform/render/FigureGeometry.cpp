/*
 * Turns a tree of posed limbs into filled triangles. Segments walks the rig once, parents before
 * children, to find each limb's ends in figure space; AddFigure scales those ends into the window
 * and appends two capsules per drawn limb, a wider one for the outline and the coloured one over
 * it. Capsules and ellipses both go through AddConvex, which appends the vertices and indices and
 * keeps the opaque flag. Bounds repeats the same placement without building a mesh.
 */
#include "platform/render/FigureGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zx {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// The light multiplies first, then the flash closes part of the gap left to 1, so a flash of 1
// gives white even in the dark. Base 0.5 under light 0.8 with flash 0.5 gives 0.4 + 0.6 * 0.5 =
// 0.7. The light's own alpha is ignored.
Color Shade(Color c, Color light, float flash, float alpha) {
  auto channel = [&](float base, float lit) { return base * lit + (1 - base * lit) * flash; };
  return {channel(c.r, light.r), channel(c.g, light.g), channel(c.b, light.b), c.a * alpha};
}

// A capsule from (x0, y0) to (x1, y1) with a radius at each end, in window pixels.
void AddCapsule(float x0, float y0, float r0, float x1, float y1, float r1, Color color, ShapeMesh& mesh) {
  constexpr int n = FigureGeometry::kCapSegments;
  const float dx = x1 - x0, dy = y1 - y0;
  const float length = std::hypot(dx, dy);
  // Keeps the divisions by length below away from zero; so short a limb becomes a ball of its
  // larger radius.
  if (length < 0.5f) {
    mesh.AddEllipse(x0, y0, std::max(r0, r1), std::max(r0, r1), color);
    return;
  }
  const float ux = dx / length, uy = dy / length;  // along the limb
  const float nx = -uy, ny = ux;                   // across it
  std::array<ShapeVertex, 2 * (n + 1)> corners;
  for (int k = 0; k <= n; ++k) {
    // Round the end cap at (x1, y1) from one side to the other, then the start cap back.
    const float a = std::numbers::pi_v<float> * (static_cast<float>(k) / n - 0.5f);
    const float along = std::cos(a), across = std::sin(a);
    // The end cap runs from the +n side to the -n side and the start cap carries on from there, so
    // the corners go once round the outline, as the fan in AddConvex needs.
    corners[k] = {x1 + r1 * (along * ux - across * nx), y1 + r1 * (along * uy - across * ny), color};
    corners[n + 1 + k] = {x0 + r0 * (-along * ux + across * nx), y0 + r0 * (-along * uy + across * ny), color};
  }
  mesh.AddConvex(corners.data(), static_cast<int>(corners.size()));
}

}  // namespace

std::vector<int> FigureRig::DrawOrder() const {
  std::vector<int> order(limbs.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return limbs[static_cast<std::size_t>(a)].layer < limbs[static_cast<std::size_t>(b)].layer;
  });
  return order;
}

void ShapeMesh::AddConvex(const ShapeVertex* corners, int count) {
  if (count < 3) return;
  // Taken before the insert, so the indices stay right when the mesh already holds other shapes.
  const int first = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), corners, corners + count);
  for (int i = 0; i < count; ++i) opaque = opaque && corners[i].color.a >= 1;
  // A fan of n corners has n - 2 triangles: a capsule's 10 corners make 8.
  for (int i = 1; i + 1 < count; ++i) {
    indices.push_back(first);
    indices.push_back(first + i);
    indices.push_back(first + i + 1);
  }
}

void ShapeMesh::AddEllipse(float cx, float cy, float rx, float ry, Color color) {
  constexpr int kCorners = 16;
  std::array<ShapeVertex, kCorners> corners;
  for (int k = 0; k < kCorners; ++k) {
    const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / kCorners;
    corners[k] = {cx + rx * std::cos(a), cy + ry * std::sin(a), color};
  }
  AddConvex(corners.data(), kCorners);
}

std::vector<FigureGeometry::Segment> FigureGeometry::Segments(const FigureRig& rig, const FigurePose& pose) {
  std::vector<Segment> out(rig.limbs.size());
  for (std::size_t i = 0; i < rig.limbs.size(); ++i) {
    const FigureLimb& limb = rig.limbs[i];
    Segment& s = out[i];
    float baseAngle = pose.rootAngle;
    s.x0 = pose.rootX;
    s.y0 = pose.rootY;
    // A parent must come first; a limb that names a later one hangs from the root.
    if (limb.parent >= 0 && static_cast<std::size_t>(limb.parent) < i) {
      const Segment& p = out[static_cast<std::size_t>(limb.parent)];
      s.x0 = p.x0 + (p.x1 - p.x0) * limb.attachAt;
      s.y0 = p.y0 + (p.y1 - p.y0) * limb.attachAt;
      // Replaces rootAngle instead of adding to it, because the parent's absolute angle already
      // includes it.
      baseAngle = p.angle;
    }
    s.angle = baseAngle + pose.Angle(i) + limb.restAngle;
    // Sine goes to x and cosine to y because 0 degrees points up: length 2 at 90 degrees ends 2
    // forward and level.
    s.x1 = s.x0 + limb.length * std::sin(s.angle * kDegrees);
    s.y1 = s.y0 + limb.length * std::cos(s.angle * kDegrees);
  }
  return out;
}

void FigureGeometry::AddFigure(const FigureRig& rig, const FigurePose& pose, const Placement& at, Color light,
                               ShapeMesh& mesh) {
  if (pose.alpha <= 0) return;
  const std::vector<Segment> segments = Segments(rig, pose);
  // Window y grows downwards, hence the minus. Facing scales x only, so a turning figure narrows
  // while its limbs keep their thickness.
  const float sx = at.facing * at.scale, sy = -at.scale;
  const float flash = Clamp01(pose.flash);
  const Color outline = Shade(rig.outline, {1, 1, 1, 1}, 0, pose.alpha);
  const float rim = rig.outlineWidth * at.scale;
  for (int index : rig.DrawOrder()) {
    const std::size_t i = static_cast<std::size_t>(index);
    const FigureLimb& limb = rig.limbs[i];
    // A skipped limb still has its segment, so limbs hanging from it stay in place.
    if (pose.IsHidden(i) || !limb.visible) continue;
    const Segment& s = segments[i];
    const float x0 = at.x + s.x0 * sx, y0 = at.y + s.y0 * sy, x1 = at.x + s.x1 * sx, y1 = at.y + s.y1 * sy;
    const float r0 = limb.startRadius * at.scale, r1 = limb.endRadius * at.scale;
    AddCapsule(x0, y0, r0 + rim, x1, y1, r1 + rim, outline, mesh);
    AddCapsule(x0, y0, r0, x1, y1, r1, Shade(limb.color, light, flash, pose.alpha), mesh);
  }
}

// The box starts inside out, so with no visible limb left stays greater than right, which a caller
// can test for.
void FigureGeometry::Bounds(const FigureRig& rig, const FigurePose& pose, const Placement& at, float out[4]) {
  out[0] = out[1] = 1e30f;
  out[2] = out[3] = -1e30f;
  const std::vector<Segment> segments = Segments(rig, pose);
  const float sx = at.facing * at.scale, sy = -at.scale;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    if (!rig.limbs[i].visible) continue;
    const float r = (std::max(rig.limbs[i].startRadius, rig.limbs[i].endRadius) + rig.outlineWidth) * at.scale;
    for (const auto& [fx, fy] : {std::pair{segments[i].x0, segments[i].y0}, std::pair{segments[i].x1, segments[i].y1}}) {
      const float x = at.x + fx * sx, y = at.y + fy * sy;
      out[0] = std::min(out[0], x - r);
      out[1] = std::min(out[1], y - r);
      out[2] = std::max(out[2], x + r);
      out[3] = std::max(out[3], y + r);
    }
  }
}

}  // namespace zx
