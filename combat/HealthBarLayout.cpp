#include "combat/HealthBarLayout.h"

#include <algorithm>
#include <cmath>

#include "combat/HealthBar.h"
#include "combat/HealthBarRows.h"
#include "platform/core/ClassDB.h"
#include "platform/core/Engine.h"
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
  rect.bottom = at.y - bar.CurrentLift() - at.z * depthFactor;
  rect.width = bar.fullWidth * std::abs(scale.x);
  rect.height = HealthBar::kBarHeight * std::abs(scale.y);
  rect.lastLift = bar.CurrentLift();
  return rect;
}

}  // namespace

void HealthBarLayout::LateUpdate() {
  // Only a window shows the bars; a run without one keeps its frames for the fight.
  zx::Engine* engine = zx::Engine::Current();
  if (engine && engine->renderer().IsWindowed()) LayOut();
}

const zx::WorldView* HealthBarLayout::View() {
  const zx::WorldView* view = view_.get();
  if (!view || !view->isActiveAndEnabled()) {
    view = zx::WorldProjection::FindView(gameObject().world());
    view_ = const_cast<zx::WorldView*>(view);
  }
  return view;
}

HealthBarLayout& HealthBarLayout::In(zx::World& world) {
  // Kept by handle: the bars of a wave join one after another, and a search
  // of the whole scene for each would make building a crowd quadratic.
  static zx::Ref<HealthBarLayout> found;
  if (HealthBarLayout* layout = found.get(); layout && &layout->gameObject().world() == &world) return *layout;
  HealthBarLayout* layout = world.FindObjectOfType<HealthBarLayout>(true);
  if (!layout) layout = &world.CreateObject("HealthBarLayout").AddComponent<HealthBarLayout>();
  found = layout;
  return *layout;
}

void HealthBarLayout::Add(HealthBar& bar) {
  Remove(bar);
  bars_.emplace_back(&bar);
}

void HealthBarLayout::Remove(const HealthBar& bar) {
  // A bar whose object is being destroyed takes every other one going with
  // it along, so that a scene's bars leave in one pass, not one pass each.
  const bool going = bar.gameObject().IsDestroyed();
  std::erase_if(bars_, [&](const zx::Ref<HealthBar>& r) {
    const HealthBar* other = r.get();
    return other == &bar || !other || (going && other->gameObject().IsDestroyed());
  });
}

void HealthBarLayout::LayOut() {
  const zx::WorldView* view = View();
  const float depthFactor = view ? view->depthFactor : zx::WorldView::kDefaultDepthFactor;
  const float centreX = view ? view->CurrentCentreX() : 0;
  std::vector<HealthBar*> shown;
  for (const zx::Ref<HealthBar>& ref : bars_) {
    HealthBar* bar = ref.get();
    if (bar && bar->isActiveAndEnabled() && bar->ShownOverUnit()) shown.push_back(bar);
  }
  // A crowd larger than any wave (a stress test) keeps the bars nearest the
  // middle of the view in rows and the others at rest, so the cost stays flat.
  if (shown.size() > kMostLaidOut) {
    auto fromCentre = [centreX](const HealthBar* b) { return std::abs(b->transform().position().x - centreX); };
    std::nth_element(shown.begin(), shown.begin() + kMostLaidOut, shown.end(),
                     [&](const HealthBar* a, const HealthBar* b) { return fromCentre(a) < fromCentre(b); });
    for (auto it = shown.begin() + kMostLaidOut; it != shown.end(); ++it)
      if ((*it)->CurrentLift() != 0) (*it)->SetLift(0);
    shown.resize(kMostLaidOut);
  }
  std::vector<HealthBarRows::Bar> rects;
  rects.reserve(shown.size());
  for (const HealthBar* bar : shown) rects.push_back(RestRectOf(*bar, depthFactor));
  const std::vector<float> lifts = HealthBarRows::Lifts(rects);
  for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->SetLift(lifts[i]);
}

ZX_REGISTER(HealthBarLayout) { ZX_METHOD(HealthBarLayout, LayOut); }
