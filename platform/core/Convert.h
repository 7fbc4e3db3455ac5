/*
 * Converts between C++ field types and Value through one template, whose specialization is picked
 * by type at compile time. To reports no failure; From returns false and puts the reason in err.
 * Lists hand each item to the conversion of their element type, and ObjectRef and Ref go through
 * the raw-pointer conversions, so a handle accepts the same ids as a pointer. Scalars, structs,
 * lists and handles are assigned only on success, but the raw-pointer conversions clear their
 * output first.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Enum.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Value.h"

namespace zx {

// How a C++ type travels as a Value: To() wraps it, From() reads it back and
// says what was wrong when it cannot.
template <class T, class Enable = void>
struct ValueTraits;

std::string FormatNumber(double d);

template <>
struct ValueTraits<bool> {
  static Value To(bool b) { return b; }
  static bool From(const Value& v, bool& out, std::string& err) {
    if (v.Is<bool>()) return out = v.As<bool>(), true;
    // Only these exact lowercase spellings count; "True" or the number 1 is an error.
    if (v.Is<std::string>() && (v.As<std::string>() == "true" || v.As<std::string>() == "false"))
      return out = v.As<std::string>() == "true", true;
    err = std::string("expected true or false, got ") + v.KindName();
    return false;
  }
};

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static Value To(T i) { return static_cast<std::int64_t>(i); }
  static bool From(const Value& v, T& out, std::string& err) {
    if (v.Is<std::int64_t>()) {
      const std::int64_t i = v.As<std::int64_t>();
      if (Fits(i)) return out = static_cast<T>(i), true;
      return OutOfRange(std::to_string(i), err);
    }
    // NaN fails this equality and gets the "expected an integer" message; an infinity passes it
    // and is turned away by the range check below. 2.0 reads as 2, and 2.5 is refused rather than
    // rounded.
    if (v.Is<double>() && std::floor(v.As<double>()) == v.As<double>()) {
      // Converting a double that T cannot hold is undefined, so check first.
      const double d = v.As<double>();
      const double lowest = static_cast<double>(std::numeric_limits<T>::min());
      // One past the largest value is a power of two, which a double holds exactly: 2147483648 for
      // a 32-bit int. The largest 64-bit value itself would round up when made a double, so the
      // test is a strict "less than" against this bound.
      const double pastHighest = std::ldexp(1.0, std::numeric_limits<T>::digits);
      if (d >= lowest && d < pastHighest) return out = static_cast<T>(d), true;
      return OutOfRange(FormatNumber(d), err);
    }
    err = std::string("expected an integer, got ") + v.KindName();
    return false;
  }

private:
  static bool Fits(std::int64_t i) {
    if constexpr (std::is_signed_v<T>) {
      return i >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
             i <= static_cast<std::int64_t>(std::numeric_limits<T>::max());
    } else {
      // The sign is tested first because the cast would turn -1 into the largest unsigned value,
      // which a 64-bit T would then accept.
      return i >= 0 && static_cast<std::uint64_t>(i) <= std::numeric_limits<T>::max();
    }
  }
  static bool OutOfRange(const std::string& text, std::string& err) {
    err = "integer " + text + " is out of range";
    return false;
  }
};

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static Value To(T d) { return static_cast<double>(d); }
  static bool From(const Value& v, T& out, std::string& err) {
    if (!v.IsNumber()) {
      err = std::string("expected a number, got ") + v.KindName();
      return false;
    }
    // Converting a double that T cannot hold is undefined; infinities and NaN are no field's value.
    const double d = v.AsNumber();
    // For a float, 1e39 is refused because it exceeds the largest float, about 3.4e38. Only
    // magnitude is limited: 1e-50 passes and becomes zero.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) {
      err = "number " + FormatNumber(d) + " is out of range";
      return false;
    }
    out = static_cast<T>(d);
    return true;
  }
};

template <>
struct ValueTraits<std::string> {
  static Value To(const std::string& s) { return s; }
  static bool From(const Value& v, std::string& out, std::string& err) {
    if (v.Is<std::string>()) return out = v.As<std::string>(), true;
    // Numbers become text through FormatNumber, so 5.0 gives "5", not "5.0".
    if (v.IsNumber()) return out = FormatNumber(v.AsNumber()), true;
    if (v.Is<bool>()) return out = v.As<bool>() ? "true" : "false", true;
    err = std::string("expected a string, got ") + v.KindName();
    return false;
  }
};

template <>
struct ValueTraits<Vec3> {
  static Value To(Vec3 v) { return v; }
  static bool From(const Value& v, Vec3& out, std::string& err);
};

template <>
struct ValueTraits<Quat> {
  // The order x, y, z, w must match the one From reads, since the list carries no names.
  static Value To(Quat q) { return std::vector<Value>{q.x, q.y, q.z, q.w}; }
  static bool From(const Value& v, Quat& out, std::string& err);
};

template <>
struct ValueTraits<Color> {
  static Value To(Color c) { return std::vector<Value>{c.r, c.g, c.b, c.a}; }
  static bool From(const Value& v, Color& out, std::string& err);
};

// Written by name when the table has one, else as the bare number. Reading takes a name, or a
// number that the table names, so a value outside the enumeration's members cannot enter a field
// this way.
template <NamedEnum E>
struct ValueTraits<E> {
  static Value To(E e) {
    const auto name = ZxEnumTable(e).NameOf(static_cast<std::int64_t>(e));
    return name ? Value(*name) : Value(static_cast<std::int64_t>(e));
  }
  static bool From(const Value& v, E& out, std::string& err) {
    // E{} serves only to select the ZxEnumTable overload for this enumeration; its value need not
    // be a member.
    const EnumTable& table = ZxEnumTable(E{});
    if (v.Is<std::string>()) {
      if (auto value = table.ValueOf(v.As<std::string>())) return out = static_cast<E>(*value), true;
      err = "no member " + v.As<std::string>() + " in " + table.TypeName();
      return false;
    }
    if (v.Is<std::int64_t>() && table.NameOf(v.As<std::int64_t>()))
      return out = static_cast<E>(v.As<std::int64_t>()), true;
    err = "expected a member name of " + table.TypeName();
    return false;
  }
};

template <>
struct ValueTraits<GameObject*> {
  static Value To(GameObject* o) { return o ? Value(o->id()) : Value(); }
  static bool From(const Value& v, GameObject*& out, std::string& err);
};

template <>
struct ValueTraits<ObjectRef> {
  // A handle to something gone stays a handle, so readers can tell "gone" from "never set".
  static Value To(const ObjectRef& r) { return r.id().IsNull() ? Value() : Value(r.id()); }
  // Reading is stricter than writing: the id of a destroyed object can be written out but is
  // refused here, while null clears the handle.
  static bool From(const Value& v, ObjectRef& out, std::string& err) {
    GameObject* o = nullptr;
    if (!ValueTraits<GameObject*>::From(v, o, err)) return false;
    out = ObjectRef(o);
    return true;
  }
};

template <class T>
struct ValueTraits<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static Value To(T* c) { return c ? Value(c->id()) : Value(); }
  static bool From(const Value& v, T*& out, std::string& err) {
    out = nullptr;
    if (v.IsNull()) return true;
    // A component id names one exact component, so the cast yields null, and the read fails, when
    // that component is not a T. An object id instead asks the object for its T.
    if (v.Is<ComponentId>()) out = dynamic_cast<T*>(detail::ResolveComponent(v.As<ComponentId>()));
    if (v.Is<ObjectId>())
      if (GameObject* o = detail::ResolveObject(v.As<ObjectId>())) out = o->GetComponent<T>();
    if (!out) err = "expected a live component";
    return out != nullptr;
  }
};

template <class T>
struct ValueTraits<Ref<T>> {
  static Value To(const Ref<T>& r) { return r.id().IsNull() ? Value() : Value(r.id()); }
  static bool From(const Value& v, Ref<T>& out, std::string& err) {
    T* c = nullptr;
    // Works on a plain pointer first, so a failed read leaves the handle pointing where it did.
    if (!ValueTraits<T*>::From(v, c, err)) return false;
    out = Ref<T>(c);
    return true;
  }
};

template <class T>
struct ValueTraits<std::vector<T>> {
  static Value To(const std::vector<T>& list) {
    std::vector<Value> out;
    out.reserve(list.size());
    for (const T& item : list) out.push_back(ValueTraits<T>::To(item));
    return out;
  }
  static bool From(const Value& v, std::vector<T>& out, std::string& err) {
    if (!v.Is<std::vector<Value>>()) {
      err = std::string("expected a list, got ") + v.KindName();
      return false;
    }
    // Items gather in a separate list that replaces the output only once all have converted. A
    // list whose third item is bad therefore leaves the old contents whole, not two new items.
    std::vector<T> result;
    for (const Value& item : v.As<std::vector<Value>>()) {
      T t{};
      if (!ValueTraits<T>::From(item, t, err)) return false;
      result.push_back(std::move(t));
    }
    out = std::move(result);
    return true;
  }
};

// True when both directions exist with these exact return types. The general ValueTraits is
// declared but never defined, so a type without a specialization makes this false instead of
// stopping the build.
template <class T>
concept Convertible = requires(const T& t, const Value& v, T& out, std::string& err) {
  { ValueTraits<T>::To(t) } -> std::same_as<Value>;
  { ValueTraits<T>::From(v, out, err) } -> std::same_as<bool>;
};

}  // namespace zx
