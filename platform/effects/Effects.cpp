#include "platform/effects/Effects.h"

#include "platform/core/ClassDB.h"
#include "platform/core/Records.h"

namespace zx {

void Effects::ShowEffect(const std::string& name, Vec3 /*position*/) {
  if (!name.empty()) Records::Add("vfx", name);
}

ZX_REGISTER(Effects) { ZX_METHOD(Effects, ShowEffect); }

}  // namespace zx
