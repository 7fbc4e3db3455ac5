/*
 * Registers Light's properties with the class database; `enabled` goes through its getter and
 * setter, the rest are plain fields.
 */
#include "platform/render/Light.h"

#include "platform/core/ClassDB.h"

namespace zx {

ZX_REGISTER(Light) {
  c.property(
      "enabled", [](Light& light) { return light.enabled(); }, [](Light& light, bool on) { light.SetEnabled(on); });
  c.field("color", &Light::color);
  c.field("intensity", &Light::intensity);
  c.field("range", &Light::range);
  c.field("haloSize", &Light::haloSize);
}

}  // namespace zx
