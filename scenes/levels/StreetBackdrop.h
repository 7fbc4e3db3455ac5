#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "scenes/LevelData.h"
#include "scenes/levels/StreetPalette.h"

// What is seen far behind the street: the sky (a gradient that stays put),
// the sun or the moon, and two rows of towers with their windows, each row a
// parallax layer that slides past more slowly than the street the farther it
// is. All of it lies behind the shop fronts.
class StreetBackdrop {
public:
  // Depth at which the backdrop stands: its sprites sort behind everything by their offsets.
  static constexpr float kDepth = -4.5f;
  static constexpr float kFarRowFactor = 0.2f;
  static constexpr float kNearRowFactor = 0.4f;

  static void Build(zx::World& world, zx::GameObject& root, const LevelData& level, const StreetPalette& palette);
};
