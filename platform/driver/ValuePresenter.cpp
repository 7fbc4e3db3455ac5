/*
 * Turns a Value into JSON by visiting the kind it holds. Lists and components lead back into
 * PresentAt, which hands the depth along so that components presenting one another come to an end.
 * Floating-point numbers go through TidyJsonNumber, while integers are passed on exactly.
 */
#include "platform/driver/ValuePresenter.h"

#include <charconv>
#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace zx {
namespace {
// A component may present another component; this stops a cycle of them.
constexpr int kMaxPresentDepth = 8;

nlohmann::json PresentAt(const Value& value, int depth);

// A component that is gone shows as false, as a gone object does. Counting from depth 0, eight
// components in a chain are followed and the ninth gives null.
nlohmann::json PresentComponent(ComponentId id, int depth) {
  const Component* c = detail::ResolveComponent(id);
  if (!c) return false;
  if (depth >= kMaxPresentDepth) return nullptr;
  return PresentAt(c->Present(), depth + 1);
}

nlohmann::json PresentAt(const Value& value, int depth) {
  struct Visitor {
    int depth;
    nlohmann::json operator()(std::monostate) const { return nullptr; }
    nlohmann::json operator()(bool b) const { return b; }
    nlohmann::json operator()(std::int64_t i) const { return i; }
    nlohmann::json operator()(double d) const { return ValuePresenter::TidyJsonNumber(d); }
    nlohmann::json operator()(const std::string& s) const { return s; }
    nlohmann::json operator()(Vec3 v) const {
      return nlohmann::json::array({ValuePresenter::TidyJsonNumber(v.x), ValuePresenter::TidyJsonNumber(v.y),
                                    ValuePresenter::TidyJsonNumber(v.z)});
    }
    nlohmann::json operator()(ObjectId id) const {
      const GameObject* o = detail::ResolveObject(id);
      return o != nullptr && o->activeInHierarchy();
    }
    nlohmann::json operator()(ComponentId id) const { return PresentComponent(id, depth); }
    nlohmann::json operator()(const std::vector<Value>& list) const {
      nlohmann::json out = nlohmann::json::array();
      // A list does not add to the depth: it holds its items by value and cannot contain itself,
      // so a cycle has to pass through a component, which does add.
      for (const Value& item : list) out.push_back(PresentAt(item, depth));
      return out;
    }
  };
  return std::visit(Visitor{depth}, value.data);
}
}  // namespace

nlohmann::json ValuePresenter::Present(const Value& value) { return PresentAt(value, 0); }

double ValuePresenter::TidyNumber(double number) {
  if (!std::isfinite(number)) return number;
  const float single = static_cast<float>(number);
  // A double that survives the trip through float is taken to be one: 0.10000000149011612 goes on
  // and becomes 0.1 below, while the double 0.1 does not survive and is returned as it is.
  if (static_cast<double>(single) != number) return number;
  // The shortest text that reads back as the same float, read as a double.
  char buf[64];
  const auto written = std::to_chars(buf, buf + sizeof buf, single);
  if (written.ec != std::errc()) return number;
  double tidy = number;
  const auto read = std::from_chars(buf, written.ptr, tidy);
  return read.ec == std::errc() ? tidy : number;
}

nlohmann::json ValuePresenter::TidyJsonNumber(double number) {
  // JSON has no infinities or NaN; they show as null.
  if (!std::isfinite(number)) return nullptr;
  return TidyNumber(number);
}

}  // namespace zx
