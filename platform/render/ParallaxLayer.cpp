/*
 * Climbs from an object through its parents to the nearest enabled ParallaxLayer; a disabled one
 * is passed over for the next above.
 */
#include "platform/render/ParallaxLayer.h"

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"

namespace zx {

float ParallaxLayer::FactorOf(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (const auto* layer = o->GetComponent<ParallaxLayer>(); layer && layer->enabled()) return layer->factor;
  return 1;
}

ZX_REGISTER(ParallaxLayer) { ZX_FIELD(ParallaxLayer, factor); }

}  // namespace zx
