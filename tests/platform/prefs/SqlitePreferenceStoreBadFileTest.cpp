// How the store copes with what it may find at its path: damaged or foreign
// files, a directory, and locations it cannot write.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <random>

#include "platform/core/Log.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "tests/platform/prefs/PrefsTestFiles.h"
#include "tests/platform/prefs/RawDatabase.h"
#include "tests/support/TempDir.h"

namespace zx {
namespace {
namespace fs = std::filesystem;
using prefstest::LogLinesContaining;
using prefstest::ReadBytes;
using prefstest::WriteBytes;

// The bytes of a healthy store holding a few pages of values.
std::string HealthyStoreBytes(const std::string& scratch) {
  {
    // The block destroys the store before the file is read, so the returned bytes are those of a
    // closed store rather than one still in use.
    auto store = SqlitePreferenceStore::Open(scratch);
    store->SetInt("coins", 5);
    // A hundred values of 100 characters make 10,000 bytes, more than two pages of 4096, so the
    // cases below that damage or cut later pages hit real content.
    for (int i = 0; i < 100; ++i) store->SetString("entry." + std::to_string(i), std::string(100, 'e'));
    store->Commit();
  }
  return ReadBytes(scratch);
}

// The bytes of a database shaped by `sql`.
std::string DatabaseBytes(const std::string& scratch, const std::string& sql) {
  {
    // The connection is closed at the end of the block, before the file is read back.
    prefstest::RawDatabase db(scratch);
    db.Exec(sql);
  }
  return ReadBytes(scratch);
}

// One way a file can be unusable. The bytes are built by a function because some cases need a
// scratch path, which exists only once the test has its temporary directory.
struct UnreadableFile {
  const char* name;
  std::function<std::string(const std::string& scratch)> bytes;
};

// The cases run from files that are no database at all, through damaged databases, to intact
// databases whose tables or version are not the store's. The name becomes part of the test name,
// so it may hold only letters, digits and underscores.
const UnreadableFile kUnreadableFiles[] = {
    {"RandomBytes",
     [](const std::string&) {
       // The fixed seed gives the same bytes on every run, so a failure can be repeated.
       std::mt19937 random(7);
       std::string bytes(8192, '\0');
       for (char& c : bytes) c = static_cast<char>(random());
       return bytes;
     }},
    {"TextFile", [](const std::string&) { return std::string("coins=5\nname=Kira\n"); }},
    {"DamagedPage",
     [](const std::string& scratch) {
       std::string bytes = HealthyStoreBytes(scratch);
       // Overwrites offsets 4096 to 8191, the second page, and leaves the first page with the
       // SQLite header intact, so the file still passes for a database at first sight.
       for (std::size_t i = 4096; i < 8192 && i < bytes.size(); ++i) bytes[i] = '\xA5';
       return bytes;
     }},
    // Page 3 is the key index (page 2 the table): a damage reading the rows
    // alone would miss, which would only show when a later commit fails.
    {"DamagedIndexPage",
     [](const std::string& scratch) {
       std::string bytes = HealthyStoreBytes(scratch);
       // Starts at offset 8200, so the first 8 bytes of page 3 stay as they were and the rest, up
       // to 12287, is overwritten.
       for (std::size_t i = 2 * 4096 + 8; i < 3 * 4096 && i < bytes.size(); ++i) bytes[i] = '\x5A';
       return bytes;
     }},
    {"Truncated", [](const std::string& scratch) { return HealthyStoreBytes(scratch).substr(0, 4096 + 1000); }},
    {"ForeignTables",
     [](const std::string& scratch) {
       // A sound SQLite file that has no prefs table. It must be moved aside like a damaged one,
       // not have the store's table added to it.
       return DatabaseBytes(scratch,
                            "CREATE TABLE scores(player TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);");
     }},
    {"NewerSchemaVersion",
     [](const std::string& scratch) {
       // The columns are those of the store's own table; what sets this file apart is user_version
       // 2, where the neighbouring cases use 1.
       return DatabaseBytes(scratch,
                            "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, ival INTEGER, fval REAL,"
                            " sval TEXT); PRAGMA user_version = 2;");
     }},
    {"PrefsTableWithOtherColumns",
     [](const std::string& scratch) {
       // The version is 1 here, so only a look at the columns can tell that this table is not
       // usable.
       return DatabaseBytes(scratch, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value BLOB); PRAGMA user_version = 1;");
     }},
    {"PrefsTableWithoutUniqueKeys",
     [](const std::string& scratch) {
       // Has the expected columns and version, but key is not a primary key, so the table could
       // hold the same key twice.
       return DatabaseBytes(scratch,
                            "CREATE TABLE prefs(key TEXT, kind INTEGER NOT NULL, ival INTEGER, fval REAL, sval TEXT);"
                            " PRAGMA user_version = 1;");
     }},
};

// GoogleTest finds this overload by argument type and prints the case's name in its messages,
// instead of dumping the bytes of the struct.
void PrintTo(const UnreadableFile& file, std::ostream* out) { *out << file.name; }

class UnreadableFileTest : public ::testing::TestWithParam<UnreadableFile> {
protected:
  // The log is shared by the whole process, so lines from an earlier test would upset the exact
  // counts below.
  void SetUp() override { Log::Clear(); }
  testsupport::TempDir dir_;
  // Must stay below dir_: members are initialised in order of declaration, and this one calls
  // dir_.
  std::string path_ = dir_.File("prefs.db");
};

// Checks both halves of the recovery: the old bytes survive under a new name, and the store at the
// original path is usable, keeps what is committed and reopens without another move.
TEST_P(UnreadableFileTest, IsMovedAsideAndAFreshStoreStarted) {
  const std::string bytes = GetParam().bytes(dir_.File("scratch.db"));
  WriteBytes(path_, bytes);
  // Some cases open a healthy store to make their bytes. Clearing again keeps anything logged
  // there out of the count.
  Log::Clear();

  auto store = SqlitePreferenceStore::Open(path_);
  EXPECT_TRUE(store->IsPersistent());
  EXPECT_EQ(ReadBytes(path_ + ".corrupt-1"), bytes) << "the original must be kept as it was";
  // Has to be an ASSERT, because the next line indexes the first entry.
  ASSERT_EQ(Log::Entries().size(), 1u);
  EXPECT_EQ(Log::Entries()[0].text.find('\n'), std::string::npos);
  // This search and the next pin the text on either side of the bracketed reason. The reason
  // itself is left open, since it differs from case to case.
  EXPECT_EQ(LogLinesContaining("Preference store " + path_ + " is unreadable ("), 1);
  EXPECT_EQ(LogLinesContaining("); moved it to " + path_ + ".corrupt-1 and started a fresh store"), 1);
  // Several cases are built from a store or text with coins set to 5, so a value found here would
  // have leaked from the rejected file.
  EXPECT_FALSE(store->HasKey("coins"));

  store->SetInt("coins", 8);
  ASSERT_TRUE(store->Commit());
  // Closes the first store so that the reopen below reads what reached the disk.
  store.reset();
  Log::Clear();
  EXPECT_EQ(SqlitePreferenceStore::Open(path_)->GetInt("coins"), 8);
  EXPECT_TRUE(Log::Entries().empty());
  // The second open found a good store and had no reason to move anything.
  EXPECT_FALSE(fs::exists(path_ + ".corrupt-2"));
}

INSTANTIATE_TEST_SUITE_P(SqlitePreferenceStore, UnreadableFileTest, ::testing::ValuesIn(kUnreadableFiles),
                         [](const ::testing::TestParamInfo<UnreadableFile>& info) { return info.param.name; });

// Files as found beside each other: the store (suffix "") and its journals.
using FoundFiles = std::map<std::string, std::string>;

// A journal of a foreign database, left hot by a writer that was killed, put
// beside a healthy store: rolling it back writes foreign pages into the store.
FoundFiles HealthyStoreWithForeignHotJournal(const std::string& scratch) {
  // The foreign database gets a path of its own, because scratch itself is used for the healthy
  // store at the end.
  const std::string foreign = scratch + ".foreign";
  // Called for the file it leaves at the foreign path; the returned bytes are not needed. DELETE
  // mode makes SQLite keep a rollback journal named with the suffix -journal, which is read below.
  DatabaseBytes(foreign, "PRAGMA journal_mode = DELETE; CREATE TABLE scores(player TEXT, points INTEGER);"
                         "INSERT INTO scores VALUES('a', 1);");
  const std::string report = prefstest::RunInChild([&] {
    // Never closed: the child ends in the middle of the transaction.
    auto* writer = new prefstest::RawDatabase(foreign);
    // There is no COMMIT, so the journal that would undo these changes is still on disk when the
    // child exits.
    return writer->Exec("PRAGMA synchronous = OFF; BEGIN; DROP TABLE scores; CREATE TABLE other(x);");
  });
  EXPECT_EQ(report, "");
  const std::string journal = ReadBytes(foreign + "-journal");
  EXPECT_FALSE(journal.empty()) << "the killed writer left no journal";
  // The journal is paired with a store it does not belong to. The test writes both under the same
  // base name, which is how SQLite decides that a journal belongs to a database.
  return {{"", HealthyStoreBytes(scratch)}, {"-journal", journal}};
}

// Like UnreadableFile, but a case may consist of several files that have to be kept together.
struct FilesAsFound {
  const char* name;
  std::function<FoundFiles(const std::string& scratch)> files;
};

// The magic words are given an explicit length of 16, which is 15 characters and the closing zero
// byte; without it the string would end before that byte.
const FilesAsFound kFilesAsFound[] = {
    {"OneByte", [](const std::string&) { return FoundFiles{{"", "S"}}; }},
    {"OnlyTheMagicWords", [](const std::string&) { return FoundFiles{{"", std::string("SQLite format 3\0", 16)}}; }},
    {"EmptyStoreWithGarbageLog",
     [](const std::string&) { return FoundFiles{{"", ""}, {"-wal", std::string(5000, 'w')}}; }},
    {"HealthyStoreWithGarbageLog",
     [](const std::string& scratch) {
       // The store is sound by itself and only the log beside it is not, yet the pair is expected
       // to be moved as a whole, so that no possibly saved data is thrown away.
       return FoundFiles{{"", HealthyStoreBytes(scratch)}, {"-wal", "not a log, but it may hold what was saved"}};
     }},
    {"HealthyStoreWithForeignHotJournal", HealthyStoreWithForeignHotJournal},
};

void PrintTo(const FilesAsFound& files, std::ostream* out) { *out << files.name; }

class FilesAsFoundTest : public ::testing::TestWithParam<FilesAsFound> {
protected:
  void SetUp() override { Log::Clear(); }
  testsupport::TempDir dir_;
  std::string path_ = dir_.File("prefs.db");
};

// Opening a database with SQLite can already change it or remove its journals. Comparing each file
// with the bytes written beforehand shows that the kept copies were not altered by the attempt to
// read them.
TEST_P(FilesAsFoundTest, AreKeptAsideByteForByteWithTheirJournals) {
  const FoundFiles found = GetParam().files(dir_.File("scratch.db"));
  // Joins base name and suffix, so a -wal entry lands in prefs.db-wal.
  for (const auto& [suffix, bytes] : found) WriteBytes(path_ + suffix, bytes);
  Log::Clear();

  auto store = SqlitePreferenceStore::Open(path_);
  EXPECT_TRUE(store->IsPersistent());
  // The suffix comes after .corrupt-1, giving for example prefs.db.corrupt-1-wal. In that form the
  // copy and its journal still match by SQLite's naming rule and can be opened together.
  for (const auto& [suffix, bytes] : found)
    EXPECT_EQ(ReadBytes(path_ + ".corrupt-1" + suffix), bytes) << "prefs.db" << suffix << " must be kept as found";
  // A case with two files is still one event and gets one line.
  ASSERT_EQ(Log::Entries().size(), 1u);
  EXPECT_EQ(LogLinesContaining("); moved it to " + path_ + ".corrupt-1 and started a fresh store"), 1);
  // Holds for the healthy stores too: their coins value went aside with the file and is not
  // carried over.
  EXPECT_FALSE(store->HasKey("coins"));
  EXPECT_FALSE(fs::exists(path_ + ".as-found")) << "no working copy is left behind";
  store->SetInt("coins", 8);
  ASSERT_TRUE(store->Commit());
}

INSTANTIATE_TEST_SUITE_P(SqlitePreferenceStore, FilesAsFoundTest, ::testing::ValuesIn(kFilesAsFound),
                         [](const ::testing::TestParamInfo<FilesAsFound>& info) { return info.param.name; });

// The counterpart to the cases above: a log that does belong to its store must be used, and
// quietly.
TEST(SqlitePreferenceStoreFilesAsFound, AStoreWithAJournalToApplyOpensWithoutCopiesLeft) {
  // A store killed after committing leaves its log; it is applied, not kept aside.
  testsupport::TempDir dir;
  const std::string path = dir.File("prefs.db");
  const std::string report = prefstest::RunInChild([&] {
    auto store = SqlitePreferenceStore::Open(path);
    store->SetInt("coins", 12);
    if (!store->Commit()) return std::string("commit failed");
    store.release();  // ends like a killed process: no checkpoint, the log stays
    return std::string();
  });
  ASSERT_EQ(report, "");
  // Makes sure the child really left a log with content. Otherwise the value could come from the
  // main file and the test would prove nothing about the log.
  ASSERT_FALSE(ReadBytes(path + "-wal").empty());
  Log::Clear();
  auto store = SqlitePreferenceStore::Open(path);
  // The value 12 together with an empty log shows that the journal was applied and the store was
  // not replaced by a fresh one.
  EXPECT_EQ(store->GetInt("coins"), 12);
  EXPECT_TRUE(Log::Entries().empty());
  EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
  EXPECT_FALSE(fs::exists(path + ".as-found"));
  EXPECT_FALSE(fs::exists(path + ".as-found-wal"));
}

class SqlitePreferenceStoreBadPathTest : public ::testing::Test {
protected:
  void SetUp() override { Log::Clear(); }
  testsupport::TempDir dir_;
  std::string path_ = dir_.File("prefs.db");
};

// An empty file holds nothing worth keeping, so it is filled in place and no .corrupt-1 copy
// appears, unlike the one-byte file above.
TEST_F(SqlitePreferenceStoreBadPathTest, AnEmptyFileIsSaidOnceAndUsedAsANewStore) {
  WriteBytes(path_, "");
  auto store = SqlitePreferenceStore::Open(path_);
  EXPECT_TRUE(store->IsPersistent());
  ASSERT_EQ(Log::Entries().size(), 1u);
  EXPECT_EQ(LogLinesContaining("Preference store " + path_ + " was an empty file; started a fresh store in it"), 1);
  store->SetString("name", "Kira");
  ASSERT_TRUE(store->Commit());
  // Closes the store before the reopen, which must find a normal store and log nothing.
  store.reset();
  Log::Clear();
  EXPECT_EQ(SqlitePreferenceStore::Open(path_)->GetString("name"), "Kira");
  EXPECT_TRUE(Log::Entries().empty()) << "a store that was filled is not empty any more";
  EXPECT_FALSE(fs::exists(path_ + ".corrupt-1"));
}

// A directory may hold someone's files, so it is neither moved nor replaced. The file inside
// serves as the witness.
TEST_F(SqlitePreferenceStoreBadPathTest, ADirectoryIsLeftAloneAndTheStoreRunsFromMemory) {
  fs::create_directory(path_);
  WriteBytes(path_ + "/keep.txt", "keep");

  auto store = SqlitePreferenceStore::Open(path_);
  EXPECT_FALSE(store->IsPersistent());
  EXPECT_EQ(Log::Entries().size(), 1u);
  EXPECT_EQ(LogLinesContaining("Preference store " + path_ + " is a directory"), 1);
  EXPECT_EQ(ReadBytes(path_ + "/keep.txt"), "keep");
  EXPECT_FALSE(fs::exists(path_ + ".corrupt-1"));

  store->SetInt("coins", 4);
  EXPECT_EQ(store->GetInt("coins"), 4);
  // In memory-only mode a commit reports failure, yet nothing stays pending. A persistent store
  // whose commit fails keeps its changes for another try instead.
  EXPECT_FALSE(store->Commit());
  EXPECT_FALSE(store->HasPendingWrites());
  // Still one line: the failed commit adds none to what the open has said.
  EXPECT_EQ(Log::Entries().size(), 1u);
}

// Number 1 is taken by a copy and number 2 only by a journal, and both count as used. Round 0
// therefore goes to .corrupt-3 and round 1 to .corrupt-4.
TEST_F(SqlitePreferenceStoreBadPathTest, MovedAsideCopiesNeverReplaceEarlierOnes) {
  WriteBytes(path_ + ".corrupt-1", "earlier copy");
  WriteBytes(path_ + ".corrupt-2-wal", "earlier copy's journal");
  for (int round = 0; round < 2; ++round) {
    WriteBytes(path_, "not a database, round " + std::to_string(round));
    // The store is a temporary and is closed at the end of this statement, so the next round can
    // overwrite the file.
    EXPECT_TRUE(SqlitePreferenceStore::Open(path_)->IsPersistent());
  }
  EXPECT_EQ(ReadBytes(path_ + ".corrupt-1"), "earlier copy");
  EXPECT_EQ(ReadBytes(path_ + ".corrupt-2-wal"), "earlier copy's journal");
  // A copy placed here would sit beside the earlier copy's journal, and SQLite would take the two
  // as belonging together.
  EXPECT_FALSE(fs::exists(path_ + ".corrupt-2"));
  EXPECT_EQ(ReadBytes(path_ + ".corrupt-3"), "not a database, round 0");
  EXPECT_EQ(ReadBytes(path_ + ".corrupt-4"), "not a database, round 1");
  // The space after the number ends the match there, so a longer number such as 30 would not
  // count.
  EXPECT_EQ(LogLinesContaining("moved it to " + path_ + ".corrupt-3 "), 1);
  EXPECT_EQ(LogLinesContaining("moved it to " + path_ + ".corrupt-4 "), 1);
}

// Locations where nothing can be created. Tests run as root, which ignores
// permission bits, so these are places no one can write.
struct UnwritableLocation {
  const char* name;
  // Takes the temporary directory because a case may have to prepare something in it before it can
  // name its path.
  std::function<std::string(const testsupport::TempDir&)> path;
};

const UnwritableLocation kUnwritableLocations[] = {
    {"UnderARegularFile",
     [](const testsupport::TempDir& dir) {
       // The parent of the path is a regular file, so neither the store nor its directory can be
       // created below it, whoever runs the test.
       WriteBytes(dir.File("file"), "data");
       return dir.File("file") + "/prefs.db";
     }},
    {"UnderProc", [](const testsupport::TempDir&) { return std::string("/proc/zentharox-prefs-test/prefs.db"); }},
    {"NoPath", [](const testsupport::TempDir&) { return std::string(); }},
};

void PrintTo(const UnwritableLocation& location, std::ostream* out) { *out << location.name; }

class UnwritableLocationTest : public ::testing::TestWithParam<UnwritableLocation> {
protected:
  void SetUp() override { Log::Clear(); }
  testsupport::TempDir dir_;
};

// The open must still hand back a working store, so callers need no separate path for an
// unwritable location. Values can be read back during the session although no commit succeeds.
TEST_P(UnwritableLocationTest, RunsFromMemoryAfterOneLogLine) {
  const std::string path = GetParam().path(dir_);
  auto store = SqlitePreferenceStore::Open(path);
  EXPECT_FALSE(store->IsPersistent());
  EXPECT_EQ(store->Path(), path);
  ASSERT_EQ(Log::Entries().size(), 1u);
  // An empty path would leave a gap in the message, so the log is expected to show a placeholder,
  // while Path() still returns the path as given.
  const std::string shownAs = path.empty() ? "<no path>" : path;
  EXPECT_EQ(LogLinesContaining("Preference store " + shownAs + " cannot be written ("), 1);
  EXPECT_EQ(LogLinesContaining("); progress will not be saved"), 1);

  store->SetInt("coins", 4);
  EXPECT_EQ(store->GetInt("coins"), 4);
  EXPECT_FALSE(store->Commit());
  EXPECT_FALSE(store->HasPendingWrites());
  EXPECT_EQ(Log::Entries().size(), 1u) << "the open already said why nothing is saved";
  EXPECT_FALSE(!path.empty() && fs::exists(path));
}

INSTANTIATE_TEST_SUITE_P(SqlitePreferenceStore, UnwritableLocationTest, ::testing::ValuesIn(kUnwritableLocations),
                         [](const ::testing::TestParamInfo<UnwritableLocation>& info) { return info.param.name; });

// Files the player cannot write, checked in a child process that gives up
// root so that permission bits apply.
struct ReadOnlySetup {
  // The name is used as the test name, so it is limited to letters, digits and underscores.
  const char* name;
  bool fileExists;
  // Applied only when fileExists is true; without a file there is nothing to set it on.
  fs::perms fileMode;
  fs::perms directoryMode;
};

// These masks are octal 0444 and 0666 for files, then 0555 and 0777 for directories.
constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kReadWrite = kReadOnly | fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
// Keeps the execute bits, without which files inside could not be reached at all. With write
// missing, existing files can be opened but none can be created, renamed or removed, and that
// includes journals.
constexpr fs::perms kReadOnlyDirectory = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                         fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
constexpr fs::perms kOpenDirectory = fs::perms::all;

// Combines file and directory modes, since either alone can stop a save: a writable file does not
// help if SQLite cannot create its journal next to it.
const ReadOnlySetup kReadOnlySetups[] = {
    {"ReadOnlyFile", true, kReadOnly, kOpenDirectory},
    {"ReadOnlyFileInReadOnlyDirectory", true, kReadOnly, kReadOnlyDirectory},
    {"WritableFileInReadOnlyDirectory", true, kReadWrite, kReadOnlyDirectory},
    {"NoFileInReadOnlyDirectory", false, kReadOnly, kReadOnlyDirectory},
};

void PrintTo(const ReadOnlySetup& setup, std::ostream* out) { *out << setup.name; }

class ReadOnlyLocationTest : public ::testing::TestWithParam<ReadOnlySetup> {
protected:
  testsupport::TempDir dir_;
};

// Sent as the child's report to tell an environment that cannot run the check from a store that
// failed it; the test turns this text into a skip.
constexpr const char* kCouldNotDropRoot = "could not give up root";

// Runs in the forked child, where a GoogleTest failure would be recorded in memory that is lost on
// exit. Failures are therefore gathered as text and returned, empty meaning that all checks
// passed.
std::string CheckReadOnlyStore(const std::string& path, const ReadOnlySetup& setup, const std::string& bytes) {
  // The group is changed first, because after setuid the process no longer has the right to change
  // it. A test run that is not root to begin with skips both calls.
  if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return kCouldNotDropRoot;
  // The fork copied the parent's log, so lines from preparing the file have to go before counting.
  Log::Clear();
  auto store = SqlitePreferenceStore::Open(path);
  std::string failures;
  // Collects each failure and carries on, so one run reports everything that is wrong.
  const auto check = [&failures](bool ok, const char* what) {
    if (!ok) failures += std::string(what) + "; ";
  };
  check(!store->IsPersistent(), "store claims to be persistent");
  check(Log::Entries().size() == 1, "expected exactly one log line");
  check(LogLinesContaining("Preference store " + path + " cannot be written (") == 1, "no 'cannot be written' line");
  if (setup.fileExists) {
    check(store->GetInt("coins") == 250, "stored int was not read");
    check(store->GetString("name") == "Kira", "stored string was not read");
  }
  store->SetInt("coins", 1);
  check(store->GetInt("coins") == 1, "write not visible");
  check(!store->Commit(), "commit claimed success");
  // The store is closed before the file is compared, so a change made while closing would be
  // noticed too.
  store.reset();
  // With a file, its bytes must equal those taken before the modes were set; without one, none may
  // have appeared.
  check(setup.fileExists ? ReadBytes(path) == bytes : !fs::exists(path), "the file changed");
  if (failures.empty()) return "";
  // The log is added only to a failing report, to help explain it.
  for (const Log::Entry& entry : Log::Entries()) failures += "log: " + entry.text + "; ";
  return failures;
}

TEST_P(ReadOnlyLocationTest, ReadsWhatItCanAndRunsFromMemory) {
  const ReadOnlySetup& setup = GetParam();
  // The modes are set on a subdirectory, which leaves the temporary directory itself as it was.
  const fs::path directory = dir_.path() / "saves";
  fs::create_directory(directory);
  const std::string path = (directory / "prefs.db").string();
  std::string bytes;
  if (setup.fileExists) {
    auto store = SqlitePreferenceStore::Open(path);
    store->SetInt("coins", 250);
    store->SetString("name", "Kira");
    ASSERT_TRUE(store->Commit());
    // Closes the store first, so that bytes holds the finished file that the child compares
    // against.
    store.reset();
    bytes = ReadBytes(path);
    fs::permissions(path, setup.fileMode);
  }
  // Comes last, because the store above must still be able to create its file in this directory.
  fs::permissions(directory, setup.directoryMode);

  // Giving up root cannot be undone within a process, so it happens in a child and the tests after
  // this one keep their rights.
  const std::string report = prefstest::RunInChild([&] { return CheckReadOnlyStore(path, setup, bytes); });
  if (report == kCouldNotDropRoot) GTEST_SKIP() << report;
  EXPECT_EQ(report, "");
}

INSTANTIATE_TEST_SUITE_P(SqlitePreferenceStore, ReadOnlyLocationTest, ::testing::ValuesIn(kReadOnlySetups),
                         [](const ::testing::TestParamInfo<ReadOnlySetup>& info) { return info.param.name; });

}  // namespace
}  // namespace zx
