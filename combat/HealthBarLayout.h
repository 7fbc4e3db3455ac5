#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace zx {
class World;
class WorldView;
}

class HealthBar;

// Keeps the health bars over the units of a level apart on the screen: after
// every frame it lays them out in rows (HealthBarRows), so that a crowd shows
// one readable bar per unit instead of a single red block. Only runs that
// draw a window lay the bars out each frame (LayOut does it at once). Bars
// over units join it while they are enabled; bars of the interface (the
// hero's on the HUD) and hidden bars take no part. One per world, made by the
// first bar over a unit.
class HealthBarLayout : public zx::Component {
public:
  // More than a wave ever brings on screen at once.
  static constexpr std::size_t kMostLaidOut = 32;

  void LateUpdate() override;

  // The world's layout, made when there is none yet.
  static HealthBarLayout& In(zx::World& world);
  void Add(HealthBar& bar);
  void Remove(const HealthBar& bar);
  // Moves every bar that shows to its row now.
  void LayOut();

private:
  // The level's view, kept between frames.
  const zx::WorldView* View();

  std::vector<zx::Ref<HealthBar>> bars_;
  zx::Ref<zx::WorldView> view_;
};
