#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/prefs/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zx {

// The player's preferences in an SQLite file. Every row is loaded at open and
// reads are served from memory; writes change memory at once and are written
// to the file, all together in one transaction, by Commit(). A frame that
// wrote nothing costs no file access. Dropping the store discards writes that
// were never committed.
//
// Opening never fails: a file that is not a usable store is kept aside byte
// for byte, with the journal files beside it, and a fresh one started;
// an empty file becomes a fresh store; a location that cannot be written leaves
// the store running from memory (IsPersistent() is false). Each such problem is
// reported with one log line.
class SqlitePreferenceStore final : public PreferenceStore {
public:
  static std::unique_ptr<SqlitePreferenceStore> Open(const std::string& path);
  // $XDG_DATA_HOME/zentharox/prefs.db, else $HOME/.local/share/zentharox/prefs.db,
  // else ./zentharox-prefs.db.
  static std::string DefaultPath();

  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  std::optional<PrefValue> Read(const std::string& key) const override;
  void Write(const std::string& key, PrefValue value) override;
  void Erase(const std::string& key) override;
  bool HasPendingWrites() const override { return !dirty_.empty(); }
  // True when there was nothing to write or all of it was written. When the
  // store runs from memory the writes are dropped and the answer is false.
  bool Commit() override;
  std::string LastCommitError() const override { return lastCommitError_; }

  std::string Path() const { return path_; }
  bool IsPersistent() const { return db_ != nullptr; }

private:
  using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  explicit SqlitePreferenceStore(std::string path);

  void OpenFile();
  std::string DisplayName() const;
  bool MoveUnreadableFileAside(const std::string& reason);
  void RunFromReadableValues(const std::string& reason);
  std::optional<std::string> Adopt(Connection db);
  std::optional<std::string> WriteDirtyKeys();
  std::optional<std::string> WriteKey(const std::string& key);
  std::optional<std::string> Step(sqlite3_stmt* statement);
  std::optional<std::string> AbandonTransaction(const std::string& reason);
  void NoteCommitFailed(const std::string& reason);
  void NoteCommitSucceeded();

  std::string path_;
  std::map<std::string, PrefValue> values_;
  // Keys written or erased since the last successful commit.
  std::set<std::string> dirty_;
  bool commitFailing_ = false;
  std::string lastCommitError_;
  // Declared before the statements so that they are finalized first.
  Connection db_;
  Statement begin_;
  Statement upsert_;
  Statement erase_;
  Statement commit_;
  Statement rollback_;
};

}  // namespace zx
