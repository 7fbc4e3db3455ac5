/*
 * Keeps a copy of the writes and erases not yet committed while passing each on to the wrapped
 * store, so that Commit can print them before the store saves.
 */
#include "app/CommitJournal.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace zx {

void CommitJournal::Write(const std::string& key, PrefValue value) {
  pending_[key] = value;
  inner_->Write(key, std::move(value));
}

void CommitJournal::Erase(const std::string& key) {
  pending_[key] = std::nullopt;
  inner_->Erase(key);
}

bool CommitJournal::Commit() {
  // With nothing to save, no line is printed and no number is used up.
  if (!inner_->HasPendingWrites()) return inner_->Commit();
  nlohmann::json writes = nlohmann::json::object();
  for (const auto& entry : pending_) {
    // Indexing creates the slot as null, which is how an erased key is printed.
    nlohmann::json& slot = writes[entry.first];
    if (entry.second) std::visit([&slot](const auto& v) { slot = v; }, *entry.second);
  }
  const long long sequence = ++sequence_;
  out_ << nlohmann::json{{"pending", sequence}, {"writes", writes}}.dump() << '\n' << std::flush;
  const bool saved = inner_->Commit();
  if (saved) {
    // After a failed commit the map is kept, so the next attempt lists these writes again under a
    // new number.
    pending_.clear();
    out_ << nlohmann::json{{"committed", sequence}}.dump() << '\n' << std::flush;
  }
  return saved;
}

}  // namespace zx
