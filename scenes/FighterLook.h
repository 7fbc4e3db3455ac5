#pragma once
#include "platform/core/Math.h"

// How one fighter looks: build and colours. The same look draws the unit in
// the level and its portrait on the interface.
struct FighterLook {
  enum class Hair { Bald, Short, Spiky, Ponytail, Bun, Mohawk, Long, Cap, Afro };

  float height = 1.8f;    // standing, feet to crown, in world units
  float bulk = 1;         // limb thickness
  float shoulders = 1;    // chest width against the hips
  float legLength = 1;    // against the usual share of the height
  zx::Color skin{0.93f, 0.75f, 0.6f, 1};
  zx::Color hairColour{0.15f, 0.1f, 0.08f, 1};
  zx::Color top{0.2f, 0.5f, 0.9f, 1};      // shirt or jacket
  zx::Color sleeves{0.93f, 0.75f, 0.6f, 1};  // the upper arms: the skin for a sleeveless top
  zx::Color trousers{0.15f, 0.15f, 0.2f, 1};
  zx::Color shoes{0.1f, 0.1f, 0.1f, 1};
  zx::Color gloves{0.8f, 0.1f, 0.1f, 1};
  Hair hair = Hair::Short;
  bool headband = false;
  zx::Color accent{1, 1, 1, 1};  // headband, the cap's colour
};
