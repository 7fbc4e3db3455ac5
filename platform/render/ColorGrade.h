#pragma once
#include "platform/core/Math.h"

namespace zx {

// Brightness, saturation and contrast applied to a colour, in that order:
// scaled by `brightness`, pushed away from (or towards) its grey by
// `saturation`, then away from mid-grey by `contrast`; 1, 1, 1 changes
// nothing. Each step is a straight-line map of the colour, so grading every
// colour as it is drawn gives the same picture as grading the finished frame
// (up to clipping at black and white).
struct ColorGrade {
  float brightness = 1, saturation = 1, contrast = 1;

  bool IsIdentity() const { return brightness == 1 && saturation == 1 && contrast == 1; }
  bool operator==(const ColorGrade&) const = default;
  Color Apply(Color c) const;
};

}  // namespace zx
