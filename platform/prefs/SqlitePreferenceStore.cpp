#include "platform/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/prefs/FoundStoreFiles.h"

namespace zx {
namespace {
namespace fs = std::filesystem;

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// Bumped whenever the table changes; files with another version are not ours
// to interpret. kCreateSchema writes the same number.
constexpr sqlite3_int64 kSchemaVersion = 1;
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL,"
    " ival INTEGER, fval REAL, sval TEXT);"
    "PRAGMA user_version = 1;"
    "COMMIT;";
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO prefs(key, kind, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5)";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kSelectAll = "SELECT key, kind, ival, fval, sval FROM prefs";

// Values of the `kind` column.
constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
constexpr int kKindString = 2;

// Opening happens once at start-up and may wait for another process; a commit
// runs inside a frame, so its wait is short and a failed commit is retried at
// the next one.
constexpr int kOpenBusyTimeoutMs = 1000;
// A commit waits this long for a lock another program holds (a tool reading
// the file) before it reports that the changes are not saved yet. While
// commits keep failing the lock is evidently held for long, so each retry
// (one per frame that wrote) waits only briefly and frames keep their pace.
constexpr int kCommitBusyTimeoutMs = 250;
constexpr int kRetryBusyTimeoutMs = 10;
constexpr int kMaxMovedAsideCopies = 1000;

// Files SQLite keeps beside the database; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// What stands in the way of using a file: content that is not a preference
// store (it can be moved aside), or a location that cannot be written.
enum class Problem { kNone, kUnreadable, kUnwritable };

struct Outcome {
  Problem problem = Problem::kNone;
  std::string reason;
  bool ok() const { return problem == Problem::kNone; }
};

// A connection together with what was read through it.
struct LoadedFile {
  Outcome outcome;
  Connection db{nullptr, sqlite3_close_v2};
  std::map<std::string, PrefValue> values;
  int skippedRows = 0;
};

Problem ProblemOf(int rc) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      return Problem::kUnreadable;
    default:
      return Problem::kUnwritable;
  }
}

// SQLite's message, with the system's reason when there is one: "unable to
// open database file" alone does not tell the player what to fix.
std::string Describe(sqlite3* db, int rc) {
  if (!db) return sqlite3_errstr(rc);
  std::string message = sqlite3_errmsg(db);
  if (const int error = sqlite3_system_errno(db); error != 0) message += std::string(": ") + std::strerror(error);
  return message;
}

Outcome Failure(sqlite3* db, int rc) { return {ProblemOf(rc), Describe(db, rc)}; }

// Log lines are single lines; SQLite's reports may span several.
std::string OneLine(const std::string& text) {
  constexpr std::size_t kMaxLength = 200;
  std::string line;
  for (const char c : text) {
    if (c == '\n') line += "; ";
    else line += c;
  }
  if (line.size() > kMaxLength) line = line.substr(0, kMaxLength) + "...";
  return line;
}

Statement Prepare(sqlite3* db, const char* sql, int& rc) {
  sqlite3_stmt* raw = nullptr;
  rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  return Statement(raw, sqlite3_finalize);
}

Outcome Execute(sqlite3* db, const char* sql) {
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return {};
  Outcome failure = Failure(db, rc);
  if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return failure;
}

// The first column of the first row of a query that yields one number.
Outcome QueryNumber(sqlite3* db, const char* sql, sqlite3_int64& number) {
  int rc = SQLITE_OK;
  Statement statement = Prepare(db, sql, rc);
  if (rc != SQLITE_OK) return Failure(db, rc);
  rc = sqlite3_step(statement.get());
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return Failure(db, rc);
  number = rc == SQLITE_ROW ? sqlite3_column_int64(statement.get(), 0) : 0;
  return {};
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  const int bytes = sqlite3_column_bytes(statement, column);
  return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

bool PrefsTableMatches(sqlite3* db) {
  struct Column {
    const char* name;
    const char* type;
    int primaryKey;
  };
  static constexpr Column kExpected[] = {
      {"key", "TEXT", 1}, {"kind", "INTEGER", 0}, {"ival", "INTEGER", 0}, {"fval", "REAL", 0}, {"sval", "TEXT", 0}};
  int rc = SQLITE_OK;
  Statement statement = Prepare(db, "SELECT name, type, pk FROM pragma_table_info('prefs') ORDER BY cid", rc);
  if (rc != SQLITE_OK) return false;
  std::size_t index = 0;
  while (sqlite3_step(statement.get()) == SQLITE_ROW) {
    if (index == std::size(kExpected)) return false;
    const Column& expected = kExpected[index++];
    if (ColumnText(statement.get(), 0) != expected.name || ColumnText(statement.get(), 1) != expected.type ||
        sqlite3_column_int(statement.get(), 2) != expected.primaryKey)
      return false;
  }
  return index == std::size(kExpected);
}

// Tells a new (empty) database, one of ours, and anything else apart.
Outcome CheckSchema(sqlite3* db, bool& isNew) {
  sqlite3_int64 version = 0;
  if (Outcome read = QueryNumber(db, "PRAGMA user_version", version); !read.ok()) return read;
  isNew = false;
  if (version == 0) {
    sqlite3_int64 objects = 0;
    if (Outcome read = QueryNumber(db, "SELECT count(*) FROM sqlite_master", objects); !read.ok()) return read;
    if (objects != 0) return {Problem::kUnreadable, "unexpected schema: it holds other tables"};
    isNew = true;
    return {};
  }
  if (version != kSchemaVersion)
    return {Problem::kUnreadable, "unexpected schema version " + std::to_string(version)};
  if (!PrefsTableMatches(db)) return {Problem::kUnreadable, "unexpected schema: the prefs table has other columns"};
  return {};
}

Outcome CheckIntegrity(sqlite3* db) {
  int rc = SQLITE_OK;
  Statement statement = Prepare(db, "PRAGMA quick_check", rc);
  if (rc != SQLITE_OK) return Failure(db, rc);
  rc = sqlite3_step(statement.get());
  if (rc != SQLITE_ROW) return Failure(db, rc);
  std::string verdict = ColumnText(statement.get(), 0);
  if (verdict == "ok") return {};
  // A first line such as "*** in database main ***" only names the database.
  const std::size_t firstLineEnd = verdict.find('\n');
  if (verdict.rfind("***", 0) == 0 && firstLineEnd != std::string::npos) verdict.erase(0, firstLineEnd + 1);
  return {Problem::kUnreadable, "integrity check failed: " + verdict};
}

// WAL with synchronous=NORMAL: a commit is an append that survives the
// process being killed, without a disk flush inside the frame. Where WAL is not
// available the rollback journal with full syncs gives the same guarantee.
Outcome ConfigureJournal(sqlite3* db) {
  int rc = SQLITE_OK;
  Statement statement = Prepare(db, "PRAGMA journal_mode = WAL", rc);
  if (rc != SQLITE_OK) return Failure(db, rc);
  rc = sqlite3_step(statement.get());
  if (rc != SQLITE_ROW) return Failure(db, rc);
  const bool wal = ColumnText(statement.get(), 0) == "wal";
  return Execute(db, wal ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL");
}

std::optional<PrefValue> DecodeInt(sqlite3_stmt* row) {
  if (sqlite3_column_type(row, 2) != SQLITE_INTEGER) return std::nullopt;
  const sqlite3_int64 value = sqlite3_column_int64(row, 2);
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return PrefValue(static_cast<std::int32_t>(value));
}

std::optional<PrefValue> DecodeFloat(sqlite3_stmt* row) {
  // SQLite keeps NaN as NULL, so a float row without a number is a NaN.
  if (sqlite3_column_type(row, 3) == SQLITE_NULL) return PrefValue(std::numeric_limits<float>::quiet_NaN());
  if (sqlite3_column_type(row, 3) != SQLITE_FLOAT) return std::nullopt;
  const double value = sqlite3_column_double(row, 3);
  if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return std::nullopt;
  return PrefValue(static_cast<float>(value));
}

std::optional<PrefValue> DecodeString(sqlite3_stmt* row) {
  if (sqlite3_column_type(row, 4) != SQLITE_TEXT) return std::nullopt;
  return PrefValue(ColumnText(row, 4));
}

// A row that does not hold a value of its kind (edited by hand, say) yields nothing.
std::optional<PrefValue> DecodeValue(sqlite3_stmt* row) {
  if (sqlite3_column_type(row, 0) != SQLITE_TEXT || sqlite3_column_type(row, 1) != SQLITE_INTEGER)
    return std::nullopt;
  switch (sqlite3_column_int64(row, 1)) {
    case kKindInt:
      return DecodeInt(row);
    case kKindFloat:
      return DecodeFloat(row);
    case kKindString:
      return DecodeString(row);
    default:
      return std::nullopt;
  }
}

Outcome LoadRows(LoadedFile& file) {
  sqlite3* db = file.db.get();
  int rc = SQLITE_OK;
  Statement statement = Prepare(db, kSelectAll, rc);
  if (rc != SQLITE_OK) return Failure(db, rc);
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    if (std::optional<PrefValue> value = DecodeValue(statement.get()))
      file.values.insert_or_assign(ColumnText(statement.get(), 0), std::move(*value));
    else
      ++file.skippedRows;
  }
  if (rc != SQLITE_DONE) return Failure(db, rc);
  return {};
}

Connection OpenConnection(const std::string& name, int flags, Outcome& outcome) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  Connection db(raw, sqlite3_close_v2);
  if (rc != SQLITE_OK) {
    // Whatever the code, failing to open at all means the location is unusable.
    outcome = {Problem::kUnwritable, Describe(raw, rc)};
    return db;
  }
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kOpenBusyTimeoutMs);
  return db;
}

// Checks the file before changing anything in it, so that a file that is not
// ours is moved aside exactly as it was found.
Outcome PrepareForWriting(sqlite3* db) {
  if (sqlite3_db_readonly(db, "main") == 1) return {Problem::kUnwritable, "the file is read-only"};
  bool isNew = false;
  if (Outcome schema = CheckSchema(db, isNew); !schema.ok()) return schema;
  if (Outcome integrity = CheckIntegrity(db); !integrity.ok()) return integrity;
  if (Outcome journal = ConfigureJournal(db); !journal.ok()) return journal;
  if (isNew) return Execute(db, kCreateSchema);
  return {};
}

bool Exists(const std::string& path) {
  std::error_code ec;
  const fs::file_type type = fs::symlink_status(path, ec).type();
  // An error other than "not found" counts as present: better skip a name than overwrite a file.
  return type != fs::file_type::not_found;
}

// Names what keeps a missing file from being created; SQLite's own message
// reports only its last attempt, opening the file for reading.
std::string WhyNotCreatable(const std::string& path, const std::string& fallback) {
  const fs::path parent = fs::path(path).parent_path();
  if (::access(parent.empty() ? "." : parent.c_str(), W_OK) != 0)
    return "cannot create the file: " + std::string(std::strerror(errno));
  return fallback;
}

LoadedFile OpenForWriting(const std::string& path) {
  LoadedFile file;
  file.db = OpenConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, file.outcome);
  if (!file.outcome.ok()) {
    if (!Exists(path)) file.outcome.reason = WhyNotCreatable(path, file.outcome.reason);
    return file;
  }
  file.outcome = PrepareForWriting(file.db.get());
  if (file.outcome.ok()) file.outcome = LoadRows(file);
  return file;
}

LoadedFile OpenForReading(const std::string& name, int flags) {
  LoadedFile file;
  file.db = OpenConnection(name, flags, file.outcome);
  if (!file.outcome.ok()) return file;
  bool isNew = false;
  file.outcome = CheckSchema(file.db.get(), isNew);
  if (file.outcome.ok() && !isNew) file.outcome = LoadRows(file);
  return file;
}

// A URI naming the file as immutable, so SQLite reads it without creating the
// WAL index beside it (which an unwritable directory does not allow).
std::string ImmutableUri(const std::string& path) {
  std::string uri = fs::path(path).is_absolute() ? "file://" : "file:";
  for (const char c : path) {
    if (c == '%') uri += "%25";
    else if (c == '?') uri += "%3f";
    else if (c == '#') uri += "%23";
    else uri += c;
  }
  return uri + "?immutable=1";
}

LoadedFile ReadWithoutWriting(const std::string& path) {
  LoadedFile file = OpenForReading(path, SQLITE_OPEN_READONLY);
  if (file.outcome.problem != Problem::kUnwritable) return file;
  return OpenForReading(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

bool NameIsTaken(const std::string& base) {
  if (Exists(base)) return true;
  for (const char* suffix : kCompanionSuffixes)
    if (Exists(base + suffix)) return true;
  return false;
}

void MoveCompanions(const std::string& from, const std::string& to) {
  for (const char* suffix : kCompanionSuffixes) {
    if (!Exists(from + suffix)) continue;
    std::error_code ec;
    fs::rename(from + suffix, to + suffix, ec);
    // A journal left behind would be replayed into the fresh store.
    if (ec) fs::remove(from + suffix, ec);
  }
}

// Renames a damaged file to the first free "<path>.corrupt-<N>", never over an
// earlier copy. Returns the new name, or nothing with `error` set.
std::optional<std::string> MoveAside(const std::string& path, std::string& error) {
  for (int n = 1; n <= kMaxMovedAsideCopies; ++n) {
    const std::string target = path + ".corrupt-" + std::to_string(n);
    if (NameIsTaken(target)) continue;
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
      error = ec.message();
      return std::nullopt;
    }
    MoveCompanions(path, target);
    return target;
  }
  error = "too many earlier copies";
  return std::nullopt;
}

// The store needs a regular file; a directory or device at the path is left alone.
std::optional<std::string> WhatBlocksThePath(const std::string& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (status.type() == fs::file_type::not_found || status.type() == fs::file_type::none) return std::nullopt;
  if (fs::is_directory(status)) return "is a directory, not a file";
  if (!fs::is_regular_file(status)) return "is not a regular file";
  return std::nullopt;
}

// A file of no bytes holds no store, even one just created: SQLite writes the
// first page as it opens one. Whatever left it so (a tool, a truncation), the
// player's progress is not there; the store is started afresh in it.
bool HoldsNothing(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) != 0 || ec) return false;
  // The writes of a store killed before its first checkpoint live in the WAL.
  const std::string wal = path + "-wal";
  return !fs::exists(wal, ec) || fs::file_size(wal, ec) == 0;
}

void BindValue(sqlite3_stmt* upsert, const PrefValue& value, int& rc) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) {
    rc = sqlite3_bind_int(upsert, 2, kKindInt);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert, 3, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    rc = sqlite3_bind_int(upsert, 2, kKindFloat);
    if (rc == SQLITE_OK && !std::isnan(*f)) rc = sqlite3_bind_double(upsert, 4, *f);
  } else {
    const std::string& s = std::get<std::string>(value);
    rc = sqlite3_bind_int(upsert, 2, kKindString);
    if (rc == SQLITE_OK) rc = sqlite3_bind_text64(upsert, 5, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
}

int BindKey(sqlite3_stmt* statement, const std::string& key) {
  return sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
}
}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::string path)
    : path_(std::move(path)),
      db_(nullptr, sqlite3_close_v2),
      begin_(nullptr, sqlite3_finalize),
      upsert_(nullptr, sqlite3_finalize),
      erase_(nullptr, sqlite3_finalize),
      commit_(nullptr, sqlite3_finalize),
      rollback_(nullptr, sqlite3_finalize) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const std::string& path) {
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(path));
  store->OpenFile();
  return store;
}

std::string SqlitePreferenceStore::DefaultPath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // Relative values are invalid for this variable and must be ignored.
  if (dataHome && fs::path(dataHome).is_absolute()) return (fs::path(dataHome) / "zentharox" / "prefs.db").string();
  const char* home = std::getenv("HOME");
  if (home && *home) return (fs::path(home) / ".local" / "share" / "zentharox" / "prefs.db").string();
  return "./zentharox-prefs.db";
}

void SqlitePreferenceStore::OpenFile() {
  if (path_.empty()) return RunFromReadableValues("no path was given");
  if (const std::optional<std::string> blocker = WhatBlocksThePath(path_)) {
    Log::Write("Preference store " + path_ + " " + *blocker + "; running from memory, progress will not be saved");
    return;
  }
  std::error_code ec;
  const fs::path parent = fs::path(path_).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  if (ec) return RunFromReadableValues("cannot create " + parent.string() + ": " + ec.message());

  const bool heldNothing = HoldsNothing(path_);
  LoadedFile file;
  if (const std::optional<std::string> reason = FoundStoreFiles::WhyNotAStore(path_)) {
    // SQLite has not touched the files yet, so they are moved aside as found.
    if (!MoveUnreadableFileAside(*reason)) return;
    file = OpenForWriting(path_);
  } else {
    FoundStoreFiles found = FoundStoreFiles::Keep(path_);
    file = OpenForWriting(path_);
    if (file.outcome.problem == Problem::kUnreadable) {
      file.db.reset();  // The file must be closed before it can be moved.
      found.Restore();
      if (!MoveUnreadableFileAside(file.outcome.reason)) return;
      file = OpenForWriting(path_);
    }
  }
  if (!file.outcome.ok()) return RunFromReadableValues(file.outcome.reason);
  values_ = std::move(file.values);
  if (heldNothing) Log::Write("Preference store " + path_ + " was an empty file; started a fresh store in it");
  if (file.skippedRows > 0)
    Log::Write("Preference store " + path_ + " ignored " + std::to_string(file.skippedRows) + " unreadable entries");
  if (const std::optional<std::string> error = Adopt(std::move(file.db))) RunFromReadableValues(*error);
}

bool SqlitePreferenceStore::MoveUnreadableFileAside(const std::string& reason) {
  std::string error;
  const std::optional<std::string> movedTo = MoveAside(path_, error);
  if (!movedTo) {
    Log::Write("Preference store " + path_ + " is unreadable (" + OneLine(reason) + ") and could not be moved aside (" +
               error + "); progress will not be saved");
    return false;
  }
  Log::Write("Preference store " + path_ + " is unreadable (" + OneLine(reason) + "); moved it to " + *movedTo +
             " and started a fresh store");
  return true;
}

// The file cannot be written: keep whatever it holds so the player's settings
// still apply this session, and run from memory.
void SqlitePreferenceStore::RunFromReadableValues(const std::string& reason) {
  db_.reset();
  std::string details = reason;
  std::error_code ec;
  if (!path_.empty() && fs::is_regular_file(path_, ec)) {
    LoadedFile file = ReadWithoutWriting(path_);
    if (file.outcome.ok()) values_ = std::move(file.values);
    else details += "; reading it failed too: " + file.outcome.reason;
  }
  Log::Write("Preference store " + DisplayName() + " cannot be written (" + OneLine(details) +
             "); progress will not be saved");
}

// Prepares every statement a commit needs, so that committing never compiles SQL.
std::optional<std::string> SqlitePreferenceStore::Adopt(Connection db) {
  const auto prepare = [&db](const char* sql, Statement& statement) {
    int rc = SQLITE_OK;
    statement = Prepare(db.get(), sql, rc);
    return rc == SQLITE_OK;
  };
  if (!prepare("BEGIN IMMEDIATE", begin_) || !prepare(kUpsert, upsert_) || !prepare(kDelete, erase_) ||
      !prepare("COMMIT", commit_) || !prepare("ROLLBACK", rollback_))
    return std::string(sqlite3_errmsg(db.get()));
  sqlite3_busy_timeout(db.get(), kCommitBusyTimeoutMs);
  db_ = std::move(db);
  return std::nullopt;
}

std::string SqlitePreferenceStore::DisplayName() const { return path_.empty() ? "<no path>" : path_; }

std::optional<PrefValue> SqlitePreferenceStore::Read(const std::string& key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void SqlitePreferenceStore::Write(const std::string& key, PrefValue value) {
  values_.insert_or_assign(key, std::move(value));
  dirty_.insert(key);
}

void SqlitePreferenceStore::Erase(const std::string& key) {
  // Every stored row is in memory, so a key missing here is missing in the file too.
  if (values_.erase(key) > 0) dirty_.insert(key);
}

bool SqlitePreferenceStore::Commit() {
  if (dirty_.empty()) return true;
  if (!db_) {
    // Nowhere to keep them; the open already reported why.
    dirty_.clear();
    return false;
  }
  sqlite3_busy_timeout(db_.get(), commitFailing_ ? kRetryBusyTimeoutMs : kCommitBusyTimeoutMs);
  if (const std::optional<std::string> error = WriteDirtyKeys()) {
    NoteCommitFailed(*error);
    return false;
  }
  dirty_.clear();
  NoteCommitSucceeded();
  return true;
}

std::optional<std::string> SqlitePreferenceStore::WriteDirtyKeys() {
  if (std::optional<std::string> error = Step(begin_.get())) return AbandonTransaction(*error);
  for (const std::string& key : dirty_)
    if (std::optional<std::string> error = WriteKey(key)) return AbandonTransaction(*error);
  if (std::optional<std::string> error = Step(commit_.get())) return AbandonTransaction(*error);
  return std::nullopt;
}

std::optional<std::string> SqlitePreferenceStore::WriteKey(const std::string& key) {
  const auto it = values_.find(key);
  sqlite3_stmt* statement = it == values_.end() ? erase_.get() : upsert_.get();
  int rc = BindKey(statement, key);
  if (rc == SQLITE_OK && it != values_.end()) BindValue(statement, it->second, rc);
  if (rc != SQLITE_OK) {
    sqlite3_clear_bindings(statement);
    return std::string(sqlite3_errstr(rc));
  }
  return Step(statement);
}

// Runs a prepared statement to completion and makes it ready for the next use.
std::optional<std::string> SqlitePreferenceStore::Step(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  std::optional<std::string> error;
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) error = sqlite3_errmsg(db_.get());
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return error;
}

std::optional<std::string> SqlitePreferenceStore::AbandonTransaction(const std::string& reason) {
  if (!sqlite3_get_autocommit(db_.get())) Step(rollback_.get());
  return reason;
}

// Only a change between working and failing is logged, not every frame's retry.
void SqlitePreferenceStore::NoteCommitFailed(const std::string& reason) {
  lastCommitError_ = reason;
  if (commitFailing_) return;
  commitFailing_ = true;
  Log::Write("Preference store " + path_ + " could not save changes (" + OneLine(reason) +
             "); keeping them to try again");
}

void SqlitePreferenceStore::NoteCommitSucceeded() {
  lastCommitError_.clear();
  if (!commitFailing_) return;
  commitFailing_ = false;
  Log::Write("Preference store " + path_ + " is saving changes again");
}

}  // namespace zx
