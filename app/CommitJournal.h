#pragma once
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/prefs/PreferenceStore.h"

namespace zx {

// A preference store that announces each commit of the store it wraps, one
// JSON line before (`{"pending":N,"writes":{KEY:VALUE|null,...}}`) and one
// after it succeeded (`{"committed":N}`), each flushed at once. Whoever kills
// the game can then tell which writes the store must hold: every write of a
// committed step, and of the pending one either all or none.
class CommitJournal : public PreferenceStore {
public:
  CommitJournal(std::unique_ptr<PreferenceStore> inner, std::ostream& out) : inner_(std::move(inner)), out_(out) {}

  std::optional<PrefValue> Read(const std::string& key) const override { return inner_->Read(key); }
  void Write(const std::string& key, PrefValue value) override;
  void Erase(const std::string& key) override;
  bool HasPendingWrites() const override { return inner_->HasPendingWrites(); }
  bool Commit() override;
  std::string LastCommitError() const override { return inner_->LastCommitError(); }

private:
  std::unique_ptr<PreferenceStore> inner_;
  std::ostream& out_;
  std::map<std::string, std::optional<PrefValue>> pending_;
  long long sequence_ = 0;
};

}  // namespace zx
