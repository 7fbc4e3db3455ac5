#pragma once

// One key pose of a fighter, in degrees and shares of its height. Arms turn
// against the torso (180 hangs down, 90 points forward), forearms against
// the upper arm (negative bends the elbow up in front); thighs against the
// body (180 stands, smaller raises the knee forward), shins against the thigh
// (positive bends the knee).
struct FighterKey {
  float lean = 5;         // the torso, forward
  float head = -5;        // the neck, forward
  float nearUpper = 155, nearFore = -118;
  float farUpper = 165, farFore = -120;
  float nearThigh = 168, nearShin = 18;
  float farThigh = 192, farShin = 12;
  float drop = 0.03f;     // the hip sinks this far
  float shift = 0;        // the hip moves forward this far
  float body = 0;         // the whole figure tips forward (negative: backwards)
  float ground = 0;       // 1 puts the hip on the floor, for lying and sitting
  float weapon = -60;     // a weapon in the near hand, against the forearm

  static FighterKey Blend(const FighterKey& a, const FighterKey& b, float t);
};
