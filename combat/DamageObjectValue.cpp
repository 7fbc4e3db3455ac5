/*
 * Turns an attack record into a list value and back, with position alone telling which field an
 * item is, so the writer and the reader must keep the same order. Reading stops at the first item
 * that does not convert, so the error names that one.
 */
#include "combat/DamageObjectValue.h"

#include <vector>

namespace zx {
namespace {
// Reads list item `i` into `field` when the list has it.
template <class T>
bool ReadItem(const std::vector<Value>& items, std::size_t i, T& field, std::string& err) {
  // A missing item counts as read: a list of three sets the trigger, damage and duration, and an
  // empty list gives a default record.
  if (i >= items.size()) return true;
  if (ValueTraits<T>::From(items[i], field, err)) return true;
  // Places count from 0, so a bad duration is reported as item 2.
  err = "attack record item " + std::to_string(i) + ": " + err;
  return false;
}
}  // namespace

Value ValueTraits<DamageObject>::To(const DamageObject& d) {
  return std::vector<Value>{d.animTrigger,     d.damage,         d.duration,  d.comboResetTime, d.hitSFX,
                            d.knockDown,       d.slowMotionEffect, d.DefenceOverride, d.isGroundAttack, d.CollSize,
                            d.collDistance,    d.collHeight,     ValueTraits<ObjectRef>::To(d.inflictor)};
}

bool ValueTraits<DamageObject>::From(const Value& v, DamageObject& out, std::string& err) {
  if (!v.Is<std::vector<Value>>()) {
    err = std::string("expected an attack record as a list, got ") + v.KindName();
    return false;
  }
  const auto& items = v.As<std::vector<Value>>();
  // Filled apart from `out`, which thus keeps its old contents when a later item fails.
  DamageObject d;
  const bool ok = ReadItem(items, 0, d.animTrigger, err) && ReadItem(items, 1, d.damage, err) &&
                  ReadItem(items, 2, d.duration, err) && ReadItem(items, 3, d.comboResetTime, err) &&
                  ReadItem(items, 4, d.hitSFX, err) && ReadItem(items, 5, d.knockDown, err) &&
                  ReadItem(items, 6, d.slowMotionEffect, err) && ReadItem(items, 7, d.DefenceOverride, err) &&
                  ReadItem(items, 8, d.isGroundAttack, err) && ReadItem(items, 9, d.CollSize, err) &&
                  ReadItem(items, 10, d.collDistance, err) && ReadItem(items, 11, d.collHeight, err) &&
                  ReadItem(items, 12, d.inflictor, err);
  if (ok) out = d;
  return ok;
}

}  // namespace zx
