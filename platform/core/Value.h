#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Ids.h"
#include "platform/core/Math.h"

namespace zx {

// A dynamically typed value passed through the class database: arguments and
// results of operations called by name, and field values read or written by
// name. Object and component handles stay handles here; how they are shown
// (for example as "is it active") is the reader's business.
struct Value {
  using Storage = std::variant<std::monostate, bool, std::int64_t, double, std::string, Vec3, ObjectId,
                               ComponentId, std::vector<Value>>;
  Storage data;

  Value() = default;
  Value(bool b) : data(b) {}
  Value(int i) : data(static_cast<std::int64_t>(i)) {}
  Value(std::int64_t i) : data(i) {}
  Value(double d) : data(d) {}
  Value(float f) : data(static_cast<double>(f)) {}
  Value(const char* s) : data(std::string(s)) {}
  Value(std::string s) : data(std::move(s)) {}
  Value(Vec3 v) : data(v) {}
  Value(ObjectId id) : data(id) {}
  Value(ComponentId id) : data(id) {}
  Value(std::vector<Value> list) : data(std::move(list)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(data); }
  template <class T>
  bool Is() const { return std::holds_alternative<T>(data); }
  template <class T>
  const T& As() const { return std::get<T>(data); }

  // Numeric view of bool, integer and floating values.
  bool IsNumber() const { return Is<std::int64_t>() || Is<double>(); }
  double AsNumber() const { return Is<std::int64_t>() ? static_cast<double>(As<std::int64_t>()) : As<double>(); }

  // A short description of the value's kind for error messages.
  const char* KindName() const;
};

}  // namespace zx
