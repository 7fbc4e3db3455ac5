#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

// Member names of an enumeration, for reading and writing it by name.
class EnumTable {
public:
  template <class E>
  EnumTable(const char* typeName, const char* names, std::initializer_list<E> values) : typeName_(typeName) {
    std::vector<std::string> split = Split(names);
    std::size_t i = 0;
    for (E v : values) entries_.push_back({split.at(i++), static_cast<std::int64_t>(v)});
  }

  const std::string& TypeName() const { return typeName_; }
  std::optional<std::string> NameOf(std::int64_t value) const;
  std::optional<std::int64_t> ValueOf(std::string_view name) const;

private:
  struct Entry {
    std::string name;
    std::int64_t value;
  };
  static std::vector<std::string> Split(const char* names);
  std::string typeName_;
  std::vector<Entry> entries_;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { ZxEnumTable(e) } -> std::same_as<const EnumTable&>;
};

}  // namespace zx

// Declares the member names of enumeration E (written after E, at namespace
// scope): ZX_ENUM(UNITSTATE, IDLE, WALK, ...). Values come from E itself.
#define ZX_ENUM(E, ...)                                              \
  inline const ::zx::EnumTable& ZxEnumTable(E) {                     \
    using enum E;                                                    \
    static const ::zx::EnumTable table(#E, #__VA_ARGS__, std::initializer_list<E>{__VA_ARGS__}); \
    return table;                                                    \
  }
