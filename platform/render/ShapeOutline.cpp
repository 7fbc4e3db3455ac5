/*
 * Turns a sprite's rectangle into the points around its shape. Of picks the shape, the helpers
 * append its points in order, clockwise on the screen as y grows downwards, and a tilt then turns
 * them all about the middle. Each point's share is set before the tilt, so a gradient turns with
 * the shape.
 */
#include "platform/render/ShapeOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zx {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// With r.y = 10 and r.h = 40, a point at y = 20 gets the share 0.25.
void Add(std::vector<ShapeOutline::Point>& out, const ScreenRect& r, float x, float y) {
  out.push_back({x, y, r.h > 0 ? (y - r.y) / r.h : 0});
}

void Ellipse(std::vector<ShapeOutline::Point>& out, const ScreenRect& r) {
  const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
  // Stops short of the full turn, where the first point would come again.
  for (int i = 0; i < ShapeOutline::kEllipseSegments; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / ShapeOutline::kEllipseSegments;
    Add(out, r, cx + std::cos(a) * r.w / 2, cy + std::sin(a) * r.h / 2);
  }
}

// Corners of a quarter of the shorter side, each a quarter circle.
void Rounded(std::vector<ShapeOutline::Point>& out, const ScreenRect& r) {
  const float radius = std::min(r.w, r.h) / 4;
  const int steps = ShapeOutline::kEllipseSegments / 4;
  const struct {
    float cx, cy, from;
  } corners[4] = {{r.x + r.w - radius, r.y + r.h - radius, 0},
                  {r.x + radius, r.y + r.h - radius, kPi / 2},
                  {r.x + radius, r.y + radius, kPi},
                  {r.x + r.w - radius, r.y + radius, 3 * kPi / 2}};
  // Both ends of each arc are included, so the straight sides arise between one corner's last
  // point and the next one's first. An 80 by 40 box has radius 10 and 4 * 9 = 36 points.
  for (const auto& c : corners)
    for (int i = 0; i <= steps; ++i) {
      const float a = c.from + (kPi / 2) * static_cast<float>(i) / steps;
      Add(out, r, c.cx + std::cos(a) * radius, c.cy + std::sin(a) * radius);
    }
}

}  // namespace

std::vector<ShapeOutline::Point> ShapeOutline::Of(WorldSprite::Shape shape, const ScreenRect& rect,
                                                  float tiltDegrees) {
  std::vector<Point> out;
  if (rect.IsEmpty()) return out;
  switch (shape) {
    case WorldSprite::Shape::Box:
      Add(out, rect, rect.x, rect.y);
      Add(out, rect, rect.x + rect.w, rect.y);
      Add(out, rect, rect.x + rect.w, rect.y + rect.h);
      Add(out, rect, rect.x, rect.y + rect.h);
      break;
    case WorldSprite::Shape::Ellipse: Ellipse(out, rect); break;
    case WorldSprite::Shape::Rounded: Rounded(out, rect); break;
  }
  if (tiltDegrees != 0) {
    // Anticlockwise on a screen whose y runs down.
    const float a = -tiltDegrees * kPi / 180, c = std::cos(a), s = std::sin(a);
    const float cx = rect.x + rect.w / 2, cy = rect.y + rect.h / 2;
    for (Point& p : out) {
      const float dx = p.x - cx, dy = p.y - cy;
      p.x = cx + dx * c - dy * s;
      p.y = cy + dx * s + dy * c;
    }
  }
  return out;
}

}  // namespace zx
