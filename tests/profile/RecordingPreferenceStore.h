#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"

// A preference store for tests: keeps its values in a memory store that the
// test shares (so a second engine can reopen the same installation) and logs
// the key of every read and every write, in order.
class RecordingPreferenceStore final : public zx::PreferenceStore {
public:
  struct Shared {
    zx::MemoryPreferenceStore values;
    std::vector<std::string> reads;
    std::vector<std::string> writes;

    std::size_t Accesses() const { return reads.size() + writes.size(); }
    void ClearLog() {
      reads.clear();
      writes.clear();
    }
  };

  explicit RecordingPreferenceStore(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

  std::optional<zx::PrefValue> Read(const std::string& key) const override {
    shared_->reads.push_back(key);
    return shared_->values.Read(key);
  }
  void Write(const std::string& key, zx::PrefValue value) override {
    shared_->writes.push_back(key);
    shared_->values.Write(key, std::move(value));
  }
  void Erase(const std::string& key) override { shared_->values.Erase(key); }
  bool HasPendingWrites() const override { return shared_->values.HasPendingWrites(); }
  bool Commit() override { return shared_->values.Commit(); }

private:
  std::shared_ptr<Shared> shared_;
};

// Engine options that put the engine on `shared` (with a fixed local clock and
// culture when given).
inline zx::EngineOptions OptionsWithStore(const std::shared_ptr<RecordingPreferenceStore::Shared>& shared,
                                          std::optional<zx::DateTime> clockStart = std::nullopt,
                                          std::string culture = "en-US") {
  zx::EngineOptions options;
  options.prefs = std::make_unique<RecordingPreferenceStore>(shared);
  options.clockStart = clockStart;
  options.culture = std::move(culture);
  return options;
}
