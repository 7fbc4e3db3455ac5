#pragma once
#include "platform/core/Component.h"

namespace zx {
class World;
}

// Keeps the health bars over the units of a level apart on the screen: after
// every frame it lays them out in rows (HealthBarRows), so that a crowd shows
// one readable bar per unit instead of a single red block. Bars of the
// interface (the hero's on the HUD) and hidden bars take no part. One per
// world, made by the first bar over a unit.
class HealthBarLayout : public zx::Component {
public:
  void LateUpdate() override;

  // The world's layout object, made when there is none yet.
  static void EnsureIn(zx::World& world);
  // Moves every bar over a unit of `world` to its row now.
  static void LayOut(zx::World& world);
};
