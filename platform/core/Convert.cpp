/*
 * Holds the conversions that are defined outside the header: number text, and reading vectors,
 * quaternions, colours and scene objects from a Value. The numeric structs share NumbersFrom,
 * which fills a local array first, so a failed read leaves the caller's output as it was.
 */
#include "platform/core/Convert.h"

#include <cstdio>

namespace zx {

std::string FormatNumber(double d) {
  // Whole numbers below 1e15 in magnitude print without point or exponent, so 3.0 gives "3"; the
  // bound also keeps the cast within long long.
  if (std::floor(d) == d && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", d);
  return buf;
}

namespace {
bool NumbersFrom(const Value& v, float* out, std::size_t n, std::string& err) {
  if (!v.Is<std::vector<Value>>() || v.As<std::vector<Value>>().size() != n) {
    err = "expected a list of " + std::to_string(n) + " numbers";
    return false;
  }
  const auto& list = v.As<std::vector<Value>>();
  for (std::size_t i = 0; i < n; ++i) {
    if (!list[i].IsNumber()) {
      err = "expected a list of " + std::to_string(n) + " numbers";
      return false;
    }
    if (!ValueTraits<float>::From(list[i], out[i], err)) {
      // Items count from zero: a second item of 1e300 reports "item 1: number 1e+300 is out of
      // range".
      err = "item " + std::to_string(i) + ": " + err;
      return false;
    }
  }
  return true;
}
}  // namespace

bool ValueTraits<Vec3>::From(const Value& v, Vec3& out, std::string& err) {
  if (v.Is<Vec3>()) return out = v.As<Vec3>(), true;
  float f[3];
  if (!NumbersFrom(v, f, 3, err)) return false;
  out = {f[0], f[1], f[2]};
  return true;
}

bool ValueTraits<Quat>::From(const Value& v, Quat& out, std::string& err) {
  float f[4];
  if (!NumbersFrom(v, f, 4, err)) return false;
  out = {f[0], f[1], f[2], f[3]};
  return true;
}

bool ValueTraits<Color>::From(const Value& v, Color& out, std::string& err) {
  float f[4];
  if (!NumbersFrom(v, f, 4, err)) return false;
  out = {f[0], f[1], f[2], f[3]};
  return true;
}

bool ValueTraits<GameObject*>::From(const Value& v, GameObject*& out, std::string& err) {
  // Null is a successful read of no object, while an id that no longer resolves fails and leaves
  // null.
  out = nullptr;
  if (v.IsNull()) return true;
  if (v.Is<ObjectId>()) out = detail::ResolveObject(v.As<ObjectId>());
  if (v.Is<ComponentId>())
    if (Component* c = detail::ResolveComponent(v.As<ComponentId>())) out = &c->gameObject();
  if (!out) err = "expected a live scene object";
  return out != nullptr;
}

}  // namespace zx
