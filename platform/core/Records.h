#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zx {

// What the platform did that a test or the driver may ask about afterwards:
// toasts shown, addresses opened, scenes loaded, sounds played, ads requested.
// Each kind is a list of texts in the order they happened.
class Records {
public:
  static void Add(const std::string& kind, const std::string& text);
  static int Count(const std::string& kind, const std::string& text);
  static std::optional<std::string> Last(const std::string& kind);
  static const std::vector<std::string>& All(const std::string& kind);
  static void Clear();
};

}  // namespace zx
