/*
 * Exposes the camera to lookup by name, with the on/off switch going through its accessors, not a
 * field.
 */
#include "platform/ui/Camera.h"

#include "platform/core/ClassDB.h"

namespace zx {

ZX_REGISTER(Camera) {
  c.property(
      "enabled", [](Camera& camera) { return camera.enabled(); },
      [](Camera& camera, bool on) { camera.SetEnabled(on); });
  ZX_FIELD(Camera, backgroundColor);
  ZX_FIELD(Camera, fieldOfView);
  ZX_FIELD(Camera, depth);
}

}  // namespace zx
