#include "platform/core/Records.h"

#include <algorithm>

namespace zx {
namespace {
std::map<std::string, std::vector<std::string>>& Store() {
  static std::map<std::string, std::vector<std::string>> store;
  return store;
}
}  // namespace

void Records::Add(const std::string& kind, const std::string& text) { Store()[kind].push_back(text); }

int Records::Count(const std::string& kind, const std::string& text) {
  auto it = Store().find(kind);
  if (it == Store().end()) return 0;
  return static_cast<int>(std::count(it->second.begin(), it->second.end(), text));
}

std::optional<std::string> Records::Last(const std::string& kind) {
  auto it = Store().find(kind);
  if (it == Store().end() || it->second.empty()) return std::nullopt;
  return it->second.back();
}

const std::vector<std::string>& Records::All(const std::string& kind) { return Store()[kind]; }

void Records::Clear() { Store().clear(); }

}  // namespace zx
