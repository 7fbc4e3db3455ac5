#pragma once
#include <string>

#include "combat/DamageObject.h"
#include "platform/core/Convert.h"

namespace zx {

// An attack record crosses the class database (and the driver) as a list of
// its fields in their order: [animTrigger, damage, duration, comboResetTime,
// hitSFX, knockDown, slowMotionEffect, DefenceOverride, isGroundAttack,
// CollSize, collDistance, collHeight, inflictor]. A shorter list sets the
// leading fields and leaves the rest at their defaults.
template <>
struct ValueTraits<DamageObject> {
  static Value To(const DamageObject& d);
  static bool From(const Value& v, DamageObject& out, std::string& err);
};

}  // namespace zx
