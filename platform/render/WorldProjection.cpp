#include "platform/render/WorldProjection.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/render/WorldSprite.h"
#include "platform/render/WorldView.h"
#include "platform/ui/Canvas.h"

namespace zx {

WorldProjection::WorldProjection(const WorldView* view, int windowWidth, int windowHeight)
    : centreX_(view ? view->CurrentCentreX() : 0),
      centreZ_(view ? view->CurrentCentreZ() : 0),
      depthFactor_(view ? view->depthFactor : WorldView::kDefaultDepthFactor),
      groundDepth_(view ? view->groundDepth : WorldView::kDefaultGroundDepth),
      // Scaled with the window height so the level keeps its size next to the canvas.
      pixelsPerUnit_((view ? view->pixelsPerUnit * view->CurrentZoom() : WorldView::kDefaultPixelsPerUnit) *
                     windowHeight / Canvas::kReferenceHeight),
      originX_(windowWidth / 2.0f),
      // A raised eye sees the level lower in the window.
      originY_(windowHeight * (view ? view->groundLine : WorldView::kDefaultGroundLine) +
               (view ? view->CurrentLift() : 0) * pixelsPerUnit_) {}

WorldProjection WorldProjection::Anchored(float centreX, float shiftX) const {
  WorldProjection anchored = *this;
  anchored.centreX_ = centreX;
  anchored.originX_ += shiftX;
  return anchored;
}

float WorldProjection::ScreenX(float worldX) const { return originX_ - (worldX - centreX_) * pixelsPerUnit_; }

float WorldProjection::ScreenY(float worldY, float worldZ) const {
  // Depth runs into the screen towards negative z (pushing up walks there),
  // so farther sprites stand higher.
  return originY_ - (worldY - (worldZ - centreZ_) * depthFactor_) * pixelsPerUnit_;
}

ScreenRect WorldProjection::SpriteRect(Vec3 position, float width, float height) const {
  return SpriteRect(position, width, height, 1);
}

ScreenRect WorldProjection::SpriteRect(Vec3 position, float width, float height, float parallax) const {
  const float w = width * pixelsPerUnit_, h = height * pixelsPerUnit_;
  // A layer that moves less than the view is seen as if the view's centre were that much nearer the origin.
  const float x = position.x + centreX_ * (1 - parallax);
  return {ScreenX(x) - w / 2, ScreenY(position.y, position.z) - h, w, h};
}

float WorldProjection::GroundTop() const { return ScreenY(0, centreZ_ - groundDepth_); }

const WorldView* WorldProjection::FindView(const World& world) {
  for (const WorldView* view : world.FindObjectsOfType<WorldView>())
    if (view->enabled()) return view;
  return nullptr;
}

std::vector<const WorldSprite*> WorldProjection::SpritesFarToNear(const World& world) {
  // Nearness: larger z is nearer the viewer. Each sprite's is worked out once
  // (its world position walks its parents), not at every comparison.
  std::vector<std::pair<float, const WorldSprite*>> keyed;
  for (const WorldSprite* sprite : world.FindObjectsOfType<WorldSprite>())
    if (sprite->enabled()) keyed.emplace_back(sprite->transform().position().z + sprite->sortOffset, sprite);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<const WorldSprite*> sprites;
  sprites.reserve(keyed.size());
  for (const auto& [nearness, sprite] : keyed) sprites.push_back(sprite);
  return sprites;
}

}  // namespace zx
