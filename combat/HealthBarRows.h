#pragma once
#include <vector>

// Places the health bars of a crowd so that none covers another. Bars are
// rectangles in screen space measured in world units (x to the screen's
// right, y up the screen), each wanting to sit at its rest place over its
// unit's head. A bar that would overlap a bar already placed is lifted to
// the row just above it. Bars lowest on the screen (the nearest units) are
// placed first, so the bars of the units behind them move up, where their
// heads are too.
class HealthBarRows {
public:
  // Space kept between two bars, above and beside each other.
  static constexpr float kGap = 0.04f;

  struct Bar {
    float centreX = 0;  // screen right, world units
    float bottom = 0;   // screen up, world units, at the rest place
    float width = 1;
    float height = 0.12f;
    // The lift it had last time. A bar already lifted yields its place only
    // to a bar that is clearly lower, so that two bars at about the same
    // height don't swap rows from one frame to the next.
    float lastLift = 0;
  };

  // How far above its rest place each bar goes (0 or more), in the bars' order.
  // The work grows with the cube of the bars in one stack at worst: it is
  // meant for the few dozen bars a screen shows.
  static std::vector<float> Lifts(const std::vector<Bar>& bars);
};
