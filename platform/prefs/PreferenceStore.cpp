#include "platform/prefs/PreferenceStore.h"

namespace zx {
namespace {
// A typed read: a key written with another type is treated as absent, so the
// caller's default wins instead of a silent conversion.
template <typename T>
T ReadAs(const PreferenceStore& store, const std::string& key, const T& defaultValue) {
  const std::optional<PrefValue> value = store.Read(key);
  if (!value) return defaultValue;
  if (const T* typed = std::get_if<T>(&*value)) return *typed;
  return defaultValue;
}
}  // namespace

std::int32_t PreferenceStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
  return ReadAs(*this, key, defaultValue);
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
  return ReadAs(*this, key, defaultValue);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  return ReadAs(*this, key, defaultValue);
}

void PreferenceStore::DeleteKey(const std::string& key) { Erase(key); }

}  // namespace zx
