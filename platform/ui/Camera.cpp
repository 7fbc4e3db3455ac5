#include "platform/ui/Camera.h"

#include "platform/core/ClassDB.h"

namespace zx {

ZX_REGISTER(Camera) {
  c.property(
      "enabled", [](Camera& camera) { return camera.enabled(); },
      [](Camera& camera, bool on) { camera.SetEnabled(on); });
  c.field("backgroundColor", &Camera::backgroundColor);
  c.field("fieldOfView", &Camera::fieldOfView);
  c.field("depth", &Camera::depth);
}

}  // namespace zx
