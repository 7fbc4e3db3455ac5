#include "platform/prefs/MemoryPreferenceStore.h"

#include <utility>

namespace zx {

std::optional<PrefValue> MemoryPreferenceStore::Read(const std::string& key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void MemoryPreferenceStore::Write(const std::string& key, PrefValue value) {
  values_.insert_or_assign(key, std::move(value));
  pending_ = true;
}

void MemoryPreferenceStore::Erase(const std::string& key) {
  // Erasing a key that is not there changes nothing, so nothing is pending.
  if (values_.erase(key) > 0) pending_ = true;
}

bool MemoryPreferenceStore::Commit() {
  pending_ = false;
  return true;
}

}  // namespace zx
