#include "combat/HealthBarLayout.h"

#include <cmath>
#include <vector>

#include "combat/HealthBar.h"
#include "combat/HealthBarRows.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/WorldProjection.h"
#include "platform/render/WorldView.h"

namespace {

// The screen rectangle of a bar at its rest place, in world units. Screen
// offsets are the same multiple of world units at every zoom, so the layout
// needs only how far depth lifts a sprite up the screen.
HealthBarRows::Bar RestRectOf(const HealthBar& bar, float depthFactor) {
  const zx::Transform& t = bar.transform();
  const zx::Vec3 at = t.position(), scale = t.lossyScale();
  HealthBarRows::Bar rect;
  rect.centreX = -at.x;  // the level's x runs to the screen's left
  rect.bottom = at.y - bar.CurrentLift() + at.z * -depthFactor;
  rect.width = bar.fullWidth * std::abs(scale.x);
  rect.height = HealthBar::kBarHeight * std::abs(scale.y);
  rect.lastLift = bar.CurrentLift();
  return rect;
}

}  // namespace

void HealthBarLayout::LateUpdate() { LayOut(gameObject().world()); }

void HealthBarLayout::EnsureIn(zx::World& world) {
  if (world.FindObjectOfType<HealthBarLayout>(true)) return;
  world.CreateObject("HealthBarLayout").AddComponent<HealthBarLayout>();
}

void HealthBarLayout::LayOut(zx::World& world) {
  const zx::WorldView* view = zx::WorldProjection::FindView(world);
  const float depthFactor = view ? view->depthFactor : zx::WorldView::kDefaultDepthFactor;
  std::vector<HealthBar*> bars;
  std::vector<HealthBarRows::Bar> rects;
  for (HealthBar* bar : world.FindObjectsOfType<HealthBar>()) {
    if (!bar->isActiveAndEnabled() || !bar->ShownOverUnit()) continue;
    bars.push_back(bar);
    rects.push_back(RestRectOf(*bar, depthFactor));
  }
  const std::vector<float> lifts = HealthBarRows::Lifts(rects);
  for (std::size_t i = 0; i < bars.size(); ++i) bars[i]->SetLift(lifts[i]);
}

ZX_REGISTER(HealthBarLayout) {}
