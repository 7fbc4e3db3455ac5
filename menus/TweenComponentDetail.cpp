/*
 * Starts the entrance or exit of one page part and converts its record to and from class database
 * values. The tween type chooses between sliding, scaling and an animator flag; GetDirection
 * supplies the place a sliding part leaves for. The conversion in both directions runs through one
 * field table, so names written by To are the names From accepts.
 */
#include "menus/TweenComponentDetail.h"

#include <functional>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

namespace {
constexpr zx::Ease kPageEase = zx::Ease::InCirc;
}  // namespace

// A sliding part ends at local zero, so its parent's position decides where it rests on screen.
// The tween starts from wherever the part is now; nothing here places it off screen first.
void TweenComponentDetail::OnTween() const {
  zx::GameObject* part = tweenObj.get();
  if (!part) return;
  switch (tweenType) {
    case TweenType::moveTo: zx::Tween::MoveLocal(*part, zx::Vec3::Zero(), time, inDelay, kPageEase); break;
    case TweenType::scaleTo: zx::Tween::ScaleTo(*part, zx::Vec3::One(), time, inDelay, kPageEase); break;
    // The flag is set at once: `time` and the delays have no effect on animator parts.
    case TweenType::animator: SetAnimatorIn(true); break;
  }
}

void TweenComponentDetail::OnDeTween() const {
  zx::GameObject* part = tweenObj.get();
  if (!part) return;
  switch (tweenType) {
    case TweenType::moveTo: zx::Tween::MoveLocal(*part, GetDirection(), time, outDelay, kPageEase); break;
    case TweenType::scaleTo: zx::Tween::ScaleTo(*part, zx::Vec3::Zero(), time, outDelay, kPageEase); break;
    case TweenType::animator: SetAnimatorIn(false); break;
  }
}

// With the default distance of 2048, `right` gives (2048, 0, 0) and `down` gives (0, -2048, 0). A
// negative distance sends the part to the opposite side.
zx::Vec3 TweenComponentDetail::GetDirection() const {
  const float d = useCustomDirection ? customDirection : static_cast<float>(defaultDirection);
  switch (tweenDirection) {
    case TweenDirection::left: return {-d, 0, 0};
    case TweenDirection::right: return {d, 0, 0};
    case TweenDirection::up: return {0, d, 0};
    case TweenDirection::down: return {0, -d, 0};
  }
  return {-d, 0, 0};  // a value outside the enumeration leaves like `left`
}

// Callers must have checked that `tweenObj` is alive, because it is dereferenced here without a
// test.
void TweenComponentDetail::SetAnimatorIn(bool in) const {
  zx::Animator* animator = tweenObj->GetComponent<zx::Animator>();
  if (!animator) {
    zx::Log::Write("PageTween: part " + tweenObj->name() + " has no Animator for its \"In\" flag");
    return;
  }
  animator->SetBool("In", in);
}

// ---- Class database form ----------------------------------------------------

namespace {
using Detail = TweenComponentDetail;

// Field name -> how to write it from a Value and read it into one.
struct FieldAccess {
  std::function<zx::Value(const Detail&)> get;
  std::function<bool(const zx::Value&, Detail&, std::string&)> set;
};

// The member pointer is captured by both lambdas and M is deduced from it, so fields of different
// types share one FieldAccess form.
template <class M>
FieldAccess Access(M Detail::*member) {
  return {[member](const Detail& d) { return zx::ValueTraits<M>::To(d.*member); },
          [member](const zx::Value& v, Detail& d, std::string& err) {
            return zx::ValueTraits<M>::From(v, d.*member, err);
          }};
}

// A new field must be listed here to be saved and read. The order is the order of the pairs To
// writes.
const std::vector<std::pair<std::string, FieldAccess>>& Fields() {
  static const std::vector<std::pair<std::string, FieldAccess>> fields = {
      {"tweenObj", Access(&Detail::tweenObj)},
      {"isLocal", Access(&Detail::isLocal)},
      {"tweenType", Access(&Detail::tweenType)},
      {"tweenDirection", Access(&Detail::tweenDirection)},
      {"enableOnTween", Access(&Detail::enableOnTween)},
      {"inDelay", Access(&Detail::inDelay)},
      {"outDelay", Access(&Detail::outDelay)},
      {"time", Access(&Detail::time)},
      {"useCustomDirection", Access(&Detail::useCustomDirection)},
      {"customDirection", Access(&Detail::customDirection)},
      {"defaultDirection", Access(&Detail::defaultDirection)},
  };
  return fields;
}

// The returned pointer stays valid because it points into the static table, which never changes
// after it is built.
const FieldAccess* FindField(const std::string& name) {
  for (const auto& [fieldName, access] : Fields())
    if (fieldName == name) return &access;
  return nullptr;
}
}  // namespace

zx::Value zx::ValueTraits<TweenComponentDetail>::To(const TweenComponentDetail& d) {
  std::vector<zx::Value> pairs;
  for (const auto& [name, access] : Fields()) pairs.push_back(std::vector<zx::Value>{name, access.get(d)});
  return pairs;
}

bool zx::ValueTraits<TweenComponentDetail>::From(const zx::Value& v, TweenComponentDetail& out, std::string& err) {
  if (!v.Is<std::vector<zx::Value>>()) {
    err = std::string("expected a list of [field, value] pairs, got ") + v.KindName();
    return false;
  }
  // Pairs are applied to a copy, so an error in a later pair leaves `out` untouched: a good "time"
  // followed by an unknown name changes nothing. A name given twice keeps its last value, and an
  // empty list succeeds without changes.
  TweenComponentDetail result = out;
  for (const zx::Value& item : v.As<std::vector<zx::Value>>()) {
    // The checks run in this order because the size and the first element can be read only once
    // the item is known to be a list.
    const bool isPair = item.Is<std::vector<zx::Value>>() && item.As<std::vector<zx::Value>>().size() == 2 &&
                        item.As<std::vector<zx::Value>>()[0].Is<std::string>();
    if (!isPair) {
      err = "expected a [field, value] pair";
      return false;
    }
    const auto& pair = item.As<std::vector<zx::Value>>();
    const FieldAccess* access = FindField(pair[0].As<std::string>());
    if (!access) {
      err = "no field " + pair[0].As<std::string>() + " in TweenComponentDetail";
      return false;
    }
    if (!access->set(pair[1], result, err)) return false;
  }
  out = result;
  return true;
}
