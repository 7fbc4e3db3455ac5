/*
 * Records a non-empty effect name, then hands it to EffectBursts, so names without a style still
 * leave a record.
 */
#include "platform/effects/Effects.h"

#include "platform/core/ClassDB.h"
#include "platform/core/Records.h"
#include "platform/effects/EffectBursts.h"

namespace zx {

void Effects::ShowEffect(const std::string& name, Vec3 position) {
  if (name.empty()) return;
  Records::Add("vfx", name);
  EffectBursts::Add(name, position);
}

ZX_REGISTER(Effects) { ZX_METHOD(Effects, ShowEffect); }

}  // namespace zx
