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
