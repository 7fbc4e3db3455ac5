#include "platform/render/WorldView.h"

#include <algorithm>

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace zx {

float WorldView::CurrentCentreX() const {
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
  return eyeDistance / std::max(distance, eyeDistance * kNearestEye);
}

float WorldView::CurrentLift() const {
  const GameObject* looking = eye.get();
  return looking ? looking->transform().position().y - eyeHeight : 0;
}

ZX_REGISTER(WorldView) {
  c.field("eye", &WorldView::eye);
  c.field("eyeDistance", &WorldView::eyeDistance);
  c.field("eyeHeight", &WorldView::eyeHeight);
  c.field("ambientLight", &WorldView::ambientLight);
  c.field("target", &WorldView::target);
  c.field("centreX", &WorldView::centreX);
  c.field("centreZ", &WorldView::centreZ);
  c.field("followDepth", &WorldView::followDepth);
  c.field("pixelsPerUnit", &WorldView::pixelsPerUnit);
  c.field("depthFactor", &WorldView::depthFactor);
  c.field("groundLine", &WorldView::groundLine);
  c.field("groundDepth", &WorldView::groundDepth);
  c.field("backgroundColor", &WorldView::backgroundColor);
  c.field("groundColor", &WorldView::groundColor);
}

}  // namespace zx
