/*
 * Splits the comma-separated member text and looks entries up in both directions by linear search,
 * so the first entry listed wins when two members share a value.
 */
#include "platform/core/Enum.h"

#include <cctype>

namespace zx {

std::vector<std::string> EnumTable::Split(const char* names) {
  std::vector<std::string> out;
  std::string current;
  for (const char* p = names; *p; ++p) {
    if (*p == ',') {
      out.push_back(current);
      current.clear();
    } else if (!std::isspace(static_cast<unsigned char>(*p))) {
      current += *p;
    }
  }
  // A trailing comma adds no empty name: "IDLE, WALK," gives two.
  if (!current.empty()) out.push_back(current);
  return out;
}

std::optional<std::string> EnumTable::NameOf(std::int64_t value) const {
  for (const Entry& e : entries_)
    if (e.value == value) return e.name;
  return std::nullopt;
}

std::optional<std::int64_t> EnumTable::ValueOf(std::string_view name) const {
  for (const Entry& e : entries_)
    if (e.name == name) return e.value;
  return std::nullopt;
}

}  // namespace zx
