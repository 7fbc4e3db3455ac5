#pragma once
#include <optional>
#include <string>

namespace zx {

// A store file and its journals ("-wal", "-journal") as they were found,
// before SQLite opened them. Opening may change them at once: SQLite rolls
// a hot journal back into the file and folds a write-ahead log into it when
// the connection closes. When the store then turns out to be unusable, the
// copy puts the files back as found, so that what is kept aside is the
// player's file byte for byte.
class FoundStoreFiles {
public:
  // What about the bytes at `path` (and its log) shows, without SQLite,
  // that they are no store: another kind of file, a log that is not one.
  static std::optional<std::string> WhyNotAStore(const std::string& path);

  // Copies the files when opening may change them (a journal or log with
  // content beside the store); otherwise keeps nothing.
  static FoundStoreFiles Keep(const std::string& path);
  ~FoundStoreFiles();
  FoundStoreFiles(FoundStoreFiles&& other) noexcept;
  FoundStoreFiles& operator=(FoundStoreFiles&&) = delete;
  FoundStoreFiles(const FoundStoreFiles&) = delete;
  FoundStoreFiles& operator=(const FoundStoreFiles&) = delete;

  // Puts the files back as found (SQLite's connection must be closed). False
  // when it could not; the files are then left as SQLite made them.
  bool Restore();

private:
  explicit FoundStoreFiles(std::string path) : path_(std::move(path)) {}
  void Discard();

  std::string path_;
  bool kept_ = false;
  // Which of the files existed when found (the store, its log, its journal).
  bool existed_[3] = {};
};

}  // namespace zx
