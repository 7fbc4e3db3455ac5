#include "platform/render/WorldView.h"

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"

namespace zx {

float WorldView::CurrentCentreX() const {
  const GameObject* followed = target.get();
  return followed ? followed->transform().position().x : centreX;
}

float WorldView::CurrentCentreZ() const {
  const GameObject* followed = target.get();
  return followed && followDepth ? followed->transform().position().z : centreZ;
}

ZX_REGISTER(WorldView) {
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
