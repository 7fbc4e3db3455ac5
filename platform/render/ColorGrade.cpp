/*
 * Grades one colour, clipping only after the last step and passing alpha through.
 */
#include "platform/render/ColorGrade.h"

#include <algorithm>
#include <cmath>

namespace zx {
namespace {
float Finite(float v, float otherwise) { return std::isfinite(v) ? v : otherwise; }
}  // namespace

Color ColorGrade::Apply(Color c) const {
  if (IsIdentity()) return c;
  // A NaN or infinite setting counts as 1, which makes its step do nothing.
  const float b = Finite(brightness, 1), s = Finite(saturation, 1), k = Finite(contrast, 1);
  float r = c.r * b, g = c.g * b, bl = c.b * b;
  const float grey = 0.2126f * r + 0.7152f * g + 0.0722f * bl;
  r = grey + (r - grey) * s, g = grey + (g - grey) * s, bl = grey + (bl - grey) * s;
  // With contrast 2, 0.8 becomes 1.1 and is then clipped to 1.
  r = (r - 0.5f) * k + 0.5f, g = (g - 0.5f) * k + 0.5f, bl = (bl - 0.5f) * k + 0.5f;
  return {std::clamp(r, 0.0f, 1.0f), std::clamp(g, 0.0f, 1.0f), std::clamp(bl, 0.0f, 1.0f), c.a};
}

}  // namespace zx
