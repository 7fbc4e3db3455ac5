#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/prefs/PreferenceStore.h"

namespace zx {

// A preference store that lives only in memory: for tests and tools that must
// not touch the player's files. Commit() keeps nothing; it only marks the
// writes as handled.
class MemoryPreferenceStore final : public PreferenceStore {
public:
  std::optional<PrefValue> Read(const std::string& key) const override;
  void Write(const std::string& key, PrefValue value) override;
  void Erase(const std::string& key) override;
  bool HasPendingWrites() const override { return pending_; }
  bool Commit() override;

private:
  std::map<std::string, PrefValue> values_;
  bool pending_ = false;
};

}  // namespace zx
