/*
 * Works out the centre, zoom and lift that WorldProjection's constructor reads, from the scene
 * objects the view refers to. Each call reads their positions afresh, so nothing needs updating
 * here when they move.
 */
#include "platform/render/WorldView.h"

#include <algorithm>

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace zx {

float WorldView::CurrentCentreX() const {
  // An eye overrides the target along x only; the centre's depth still comes from the target or
  // centreZ.
  if (const GameObject* looking = eye.get()) return looking->transform().position().x;
  const GameObject* followed = target.get();
  return followed ? followed->transform().position().x : centreX;
}

float WorldView::CurrentCentreZ() const {
  const GameObject* followed = target.get();
  return followed && followDepth ? followed->transform().position().z : centreZ;
}

float WorldView::CurrentZoom() const {
  const GameObject* looking = eye.get();
  if (!looking || eyeDistance <= 0) return 1;
  const float distance = looking->transform().position().z - CurrentCentreZ();
  // The floor keeps the divisor positive even for an eye level with or behind the centre: with
  // eyeDistance 8, a distance of 4 gives 2, and 1.6 or less gives 5.
  return eyeDistance / std::max(distance, eyeDistance * kNearestEye);
}

float WorldView::CurrentLift() const {
  const GameObject* looking = eye.get();
  return looking ? looking->transform().position().y - eyeHeight : 0;
}

ZX_REGISTER(WorldView) {
  ZX_FIELD(WorldView, eye);
  ZX_FIELD(WorldView, eyeDistance);
  ZX_FIELD(WorldView, eyeHeight);
  ZX_FIELD(WorldView, ambientLight);
  ZX_FIELD(WorldView, target);
  ZX_FIELD(WorldView, centreX);
  ZX_FIELD(WorldView, centreZ);
  ZX_FIELD(WorldView, followDepth);
  ZX_FIELD(WorldView, pixelsPerUnit);
  ZX_FIELD(WorldView, depthFactor);
  ZX_FIELD(WorldView, groundLine);
  ZX_FIELD(WorldView, groundDepth);
  ZX_FIELD(WorldView, backgroundColor);
  ZX_FIELD(WorldView, groundColor);
}

}  // namespace zx
