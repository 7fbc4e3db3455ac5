#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zx {

// What the platform did that a test or the driver may ask about afterwards:
// toasts shown, addresses opened, scenes loaded, sounds played, ads requested.
// For each kind it keeps how often each text was recorded since the start,
// how many entries there were, and the latest kKeptPerKind entries in the
// order they happened; so a long run holds a bounded tail, not its history.
class Records {
public:
  static constexpr std::size_t kKeptPerKind = 256;

  static void Add(const std::string& kind, const std::string& text);
  // How often `text` was recorded under `kind` since the start.
  static int Count(const std::string& kind, const std::string& text);
  static std::optional<std::string> Last(const std::string& kind);
  // The latest entries of a kind, oldest first: every one of them while
  // there were at most kKeptPerKind.
  static std::vector<std::string> Recent(const std::string& kind);
  // How many entries of a kind were recorded since the start.
  static std::size_t Total(const std::string& kind);
  static void Clear();
};

}  // namespace zx
