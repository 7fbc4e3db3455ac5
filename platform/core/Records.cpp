/*
 * Keeps texts grouped by kind in one map for the whole process, reached through Store(). Add is
 * what creates a kind; the queries go through Find, which inserts nothing, so asking about an
 * unknown kind gives zero or an empty result and leaves no trace.
 */
#include "platform/core/Records.h"

#include <deque>
#include <map>
#include <unordered_map>

namespace zx {
namespace {
struct Kind {
  std::unordered_map<std::string, int> counts;
  std::deque<std::string> recent;  // at most Records::kKeptPerKind, oldest first
  std::size_t total = 0;
};

std::map<std::string, Kind, std::less<>>& Store() {
  static std::map<std::string, Kind, std::less<>> store;
  return store;
}

const Kind* Find(const std::string& kind) {
  auto it = Store().find(kind);
  return it == Store().end() ? nullptr : &it->second;
}
}  // namespace

void Records::Add(const std::string& kind, const std::string& text) {
  Kind& k = Store()[kind];
  ++k.counts[text];
  ++k.total;
  k.recent.push_back(text);
  // The 257th entry pushes out the first, but counts and total are untouched, so Count may still
  // report a text that Recent no longer lists.
  if (k.recent.size() > kKeptPerKind) k.recent.pop_front();
}

int Records::Count(const std::string& kind, const std::string& text) {
  const Kind* k = Find(kind);
  if (!k) return 0;
  auto it = k->counts.find(text);
  return it == k->counts.end() ? 0 : it->second;
}

std::optional<std::string> Records::Last(const std::string& kind) {
  const Kind* k = Find(kind);
  if (!k || k->recent.empty()) return std::nullopt;
  return k->recent.back();
}

std::vector<std::string> Records::Recent(const std::string& kind) {
  const Kind* k = Find(kind);
  return k ? std::vector<std::string>(k->recent.begin(), k->recent.end()) : std::vector<std::string>{};
}

std::size_t Records::Total(const std::string& kind) {
  const Kind* k = Find(kind);
  return k ? k->total : 0;
}

void Records::Clear() { Store().clear(); }

}  // namespace zx
