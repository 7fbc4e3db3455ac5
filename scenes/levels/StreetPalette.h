#pragma once
#include <array>

#include "platform/core/Math.h"

// The colours of one map's street, from the sky down to the road. Map 1 is a
// downtown street by day; map 2 the neon district at night.
struct StreetPalette {
  zx::Color skyTop, skyBottom;
  zx::Color sunOrMoon;
  float sunRadius;
  zx::Color skylineFar, skylineNear;  // the two rows of towers, far row first
  zx::Color skylineGlass;             // window bands of the towers by day
  zx::Color skylineLit, skylineLitCool;
  float litShare;  // share of the towers' windows that are lit, 0..1
  std::array<zx::Color, 4> buildings;
  zx::Color shopGlass, shopGlassLow;  // shop windows, top and bottom
  bool shopsGlow;                     // the shop windows give their own light
  std::array<zx::Color, 3> awnings;
  zx::Color awningStripe;
  std::array<zx::Color, 3> signs;  // hanging signs and the sign bands' letters
  bool signsGlow;                  // neon letters
  zx::Color upperWindow, upperWindowLit;
  zx::Color pavement, pavementJoint;
  zx::Color kerbTop, kerbFace;
  zx::Color road, roadMark, gutter;
  zx::Color pitTop, pitBottom, pitWall, pitLip;

  static const StreetPalette& ForMap(int map);
};
