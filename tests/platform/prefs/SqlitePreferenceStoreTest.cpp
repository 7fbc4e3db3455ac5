/*
 * Exercises a store on a writable path through its whole cycle: changes are visible at once in the
 * open store, reach the file on Commit, and are checked by opening the same path again. Most tests
 * therefore close or drop one store before reading with the next. The log is part of the expected
 * result, as healthy opens must be silent and problems are counted line by line. Two tests measure
 * file access through CountingVfs, and others use a killed child process or a second SQLite
 * connection to disturb the store.
 */
#include "platform/prefs/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/Log.h"
#include "tests/platform/prefs/CountingVfs.h"
#include "tests/platform/prefs/PrefsTestFiles.h"
#include "tests/platform/prefs/RawDatabase.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace zx {
namespace {
namespace fs = std::filesystem;
using prefstest::LogLinesContaining;

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
  void SetUp() override { Log::Clear(); }
  // Each call makes a separate store on the same file, so a value seen through a second call must
  // have come from disk.
  std::unique_ptr<SqlitePreferenceStore> Open() const { return SqlitePreferenceStore::Open(path_); }

  testsupport::TempDir dir_;
  // Initialised from dir_, so it has to be declared after it.
  std::string path_ = dir_.File("prefs.db");
};

TEST_F(SqlitePreferenceStoreTest, ANewFileIsPersistentAndQuiet) {
  auto store = Open();
  EXPECT_TRUE(store->IsPersistent());
  EXPECT_EQ(store->Path(), path_);
  EXPECT_TRUE(fs::is_regular_file(path_));
  EXPECT_TRUE(Log::Entries().empty());
}

// None of a, b and c exists beforehand; the open has to create the whole chain.
TEST_F(SqlitePreferenceStoreTest, MissingParentDirectoriesAreCreated) {
  const std::string nested = dir_.File("a/b/c/prefs.db");
  auto store = SqlitePreferenceStore::Open(nested);
  store->SetInt("coins", 3);
  ASSERT_TRUE(store->Commit());
  store.reset();
  EXPECT_EQ(SqlitePreferenceStore::Open(nested)->GetInt("coins"), 3);
  EXPECT_TRUE(Log::Entries().empty());
}

TEST_F(SqlitePreferenceStoreTest, WritesReachTheFileOnlyWhenCommitted) {
  // The store is a temporary that is destroyed at the end of the statement, which shows that the
  // destructor does not commit.
  Open()->SetInt("coins", 1);  // Dropped without a commit.
  EXPECT_FALSE(Open()->HasKey("coins"));

  {
    auto store = Open();
    store->SetInt("coins", 1);
    store->SetString("name", "Kira");
    ASSERT_TRUE(store->Commit());
    // The reopen below must give 1, the last committed value, and not 2.
    store->SetInt("coins", 2);  // Never committed.
  }
  auto store = Open();
  EXPECT_EQ(store->GetInt("coins"), 1);
  EXPECT_EQ(store->GetString("name"), "Kira");
}

TEST_F(SqlitePreferenceStoreTest, DeletionsReachTheFileOnlyWhenCommitted) {
  {
    auto store = Open();
    store->SetInt("keep", 1);
    store->SetInt("drop", 2);
    ASSERT_TRUE(store->Commit());
  }
  // The key must still be there afterwards: a deletion is a pending change like any other.
  Open()->DeleteKey("drop");  // Dropped without a commit.
  EXPECT_TRUE(Open()->HasKey("drop"));

  {
    auto store = Open();
    store->DeleteKey("drop");
    ASSERT_TRUE(store->Commit());
  }
  auto store = Open();
  EXPECT_FALSE(store->HasKey("drop"));
  EXPECT_EQ(store->GetInt("keep"), 1);
}

// Compares whole values, including their type, so 3.0f has to come back as a float and not as the
// integer 3.
TEST_F(SqlitePreferenceStoreTest, ValuesAndKeysSurviveReopenExactly) {
  const float inf = std::numeric_limits<float>::infinity();
  // Strings with a zero byte inside are built with an explicit length, since the plain constructor
  // would stop at that byte. The quotes and SQL text would break a store that pasted keys or
  // values into its statements.
  const std::vector<std::pair<std::string, PrefValue>> entries = {
      {"int.max", std::numeric_limits<std::int32_t>::max()},
      {"int.min", std::numeric_limits<std::int32_t>::min()},
      {"int.zero", 0},
      {"float.tenth", 0.1f},
      {"float.denormal", std::numeric_limits<float>::denorm_min()},
      {"float.max", FLT_MAX},
      {"float.lowest", -FLT_MAX},
      {"float.inf", inf},
      {"float.-inf", -inf},
      {"float.whole", 3.0f},
      {"string.empty", std::string()},
      {"string.unicode", std::string("K\xC3\xAEra \xE2\x9C\x93 \xE6\x97\xA5\xE6\x9C\xAC")},
      {"string.nul", std::string("a\0b", 3)},
      {"string.sql", std::string("'); DROP TABLE prefs; --")},
      {"string.long", std::string(100000, 'x')},
      {"", 1},
      {"key 'with' \"quotes\" ?1 %", 2},
      {std::string("k\0ey", 4), 3},
  };
  {
    auto store = Open();
    for (const auto& [key, value] : entries) store->Write(key, value);
    ASSERT_TRUE(store->Commit());
  }
  auto store = Open();
  for (const auto& [key, value] : entries) {
    // Names the key in a failure message, as all entries share the same check.
    SCOPED_TRACE(key);
    EXPECT_EQ(store->Read(key), std::optional<PrefValue>(value));
  }
  EXPECT_TRUE(Log::Entries().empty());
}

// Kept apart from the table above because NaN does not compare equal to itself. SQLite also stores
// a bound NaN as NULL, so the store has to turn it back; the fallback of 1.0 makes a lost key fail
// the check.
TEST_F(SqlitePreferenceStoreTest, NotANumberSurvivesReopen) {
  {
    auto store = Open();
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(store->Commit());
  }
  EXPECT_TRUE(std::isnan(Open()->GetFloat("nan", 1.0f)));
}

TEST_F(SqlitePreferenceStoreTest, AllPendingKeysAreWrittenInOneTransaction) {
  // Declared before the store, so it is in place when the file is opened and outlives every store
  // in this test.
  prefstest::CountingVfs vfs;
  auto store = Open();
  for (int i = 0; i < 50; ++i) store->SetInt("old." + std::to_string(i), i);
  ASSERT_TRUE(store->Commit());

  // Taken after the first commit, so the setup is not counted. What follows is 200 strings, 50
  // deletions and one float, 251 changes that must add exactly one write transaction.
  const long before = vfs.counts().writeTransactions;
  for (int i = 0; i < 200; ++i) store->SetString("new." + std::to_string(i), std::string(64, 'a' + i % 26));
  for (int i = 0; i < 50; ++i) store->DeleteKey("old." + std::to_string(i));
  store->SetFloat("volume", 0.5f);
  ASSERT_TRUE(store->Commit());
  EXPECT_EQ(vfs.counts().writeTransactions - before, 1);
  store.reset();

  auto reopened = Open();
  // The last key checks the end of the batch: 199 % 26 is 17, so the value is 64 times the letter
  // r.
  EXPECT_EQ(reopened->GetString("new.199"), std::string(64, 'a' + 199 % 26));
  EXPECT_FALSE(reopened->HasKey("old.0"));
  EXPECT_EQ(reopened->GetFloat("volume"), 0.5f);
}

// A game may call Commit on every frame, so reads, a deletion of an absent key and a commit with
// nothing pending must cause no file operation at all.
TEST_F(SqlitePreferenceStoreTest, FramesWithoutWritesTouchNoFile) {
  prefstest::CountingVfs vfs;
  auto store = Open();
  // Without this check the test would pass for the wrong reason if the store bypassed the counter
  // and the totals stayed at zero.
  ASSERT_GT(vfs.counts().operations, 0) << "the store's file must go through the counting layer";
  store->SetInt("coins", 1);
  ASSERT_TRUE(store->Commit());

  const prefstest::CountingVfs::Counts before = vfs.counts();
  for (int frame = 0; frame < 3; ++frame) {
    store->GetInt("coins");
    store->GetString("missing");
    store->HasKey("coins");
    // The key does not exist, so there is nothing to remove and no write may become pending.
    store->DeleteKey("never-written");
    EXPECT_FALSE(store->HasPendingWrites());
    EXPECT_TRUE(store->Commit());
  }
  EXPECT_EQ(vfs.counts().operations, before.operations);

  // The same measurement does see a frame that wrote.
  store->SetInt("coins", 2);
  ASSERT_TRUE(store->Commit());
  EXPECT_GT(vfs.counts().writes, before.writes);
}

// Forks by itself instead of using RunInChild, which reports a child ended by a signal as a
// failure.
TEST_F(SqlitePreferenceStoreTest, CommittedWritesSurviveTheProcessBeingKilled) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto store = Open();
    store->SetInt("coins", 250);
    store->SetString("name", "Kira");
    store->Commit();
    store->SetInt("coins", 999);  // Not committed: must be lost.
    // SIGKILL cannot be caught, so no destructor or exit handler runs. Should the child get past
    // this line, it exits normally and the WIFSIGNALED check fails.
    std::raise(SIGKILL);
    ::_exit(3);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  auto store = Open();
  EXPECT_TRUE(store->IsPersistent());
  EXPECT_EQ(store->GetInt("coins"), 250);
  EXPECT_EQ(store->GetString("name"), "Kira");
  EXPECT_TRUE(Log::Entries().empty());
}

// The log follows changes of state, not attempts: three failures in a row give one line, the
// recovery gives one, and a new failure after that gives another.
TEST_F(SqlitePreferenceStoreTest, FailedCommitsKeepTheChangesAndLogOnlyWhenTheStateChanges) {
  auto store = Open();
  store->SetInt("old", 1);
  ASSERT_TRUE(store->Commit());

  prefstest::RawDatabase otherProcess(path_);
  // Takes SQLite's write lock and holds it until the ROLLBACK, so the store's commits fail while
  // reads remain possible.
  ASSERT_EQ(otherProcess.Exec("BEGIN IMMEDIATE"), "");
  store->SetInt("score", 10);
  store->DeleteKey("old");
  EXPECT_FALSE(store->Commit());
  EXPECT_FALSE(store->Commit());
  EXPECT_FALSE(store->Commit());
  // The changes stay queued after the failures, which lets the commit after the ROLLBACK save them
  // without the caller setting them again.
  EXPECT_TRUE(store->HasPendingWrites());
  EXPECT_EQ(store->GetInt("score"), 10);
  EXPECT_EQ(LogLinesContaining("could not save changes"), 1);
  EXPECT_EQ(Log::Entries().size(), 1u);

  ASSERT_EQ(otherProcess.Exec("ROLLBACK"), "");
  EXPECT_TRUE(store->Commit());
  EXPECT_FALSE(store->HasPendingWrites());
  EXPECT_EQ(LogLinesContaining("is saving changes again"), 1);

  // A later failure is a new change of state and is reported again.
  ASSERT_EQ(otherProcess.Exec("BEGIN IMMEDIATE"), "");
  store->SetInt("score", 11);
  EXPECT_FALSE(store->Commit());
  // The log has not been cleared, so the count includes the first failure.
  EXPECT_EQ(LogLinesContaining("could not save changes"), 2);
  ASSERT_EQ(otherProcess.Exec("ROLLBACK"), "");
  EXPECT_TRUE(store->Commit());
  store.reset();

  auto reopened = Open();
  EXPECT_EQ(reopened->GetInt("score"), 11);
  // The deletion was made while the file was locked and must have survived the failed commits as
  // well.
  EXPECT_FALSE(reopened->HasKey("old"));
}

TEST_F(SqlitePreferenceStoreTest, RowsThatHoldNoValueOfTheirKindAreSkipped) {
  {
    auto store = Open();
    store->SetInt("good", 1);
    ASSERT_TRUE(store->Commit());
  }
  {
    prefstest::RawDatabase editor(path_);
    // The columns are key, kind, ival, fval and sval. Kind 9 is not known; 5000000000 exceeds the
    // 32-bit limit of 2147483647; the string row has a number but no text; and 1e300 is far above
    // the largest float, about 3.4e38.
    ASSERT_EQ(editor.Exec("INSERT INTO prefs VALUES('kind.unknown', 9, 1, NULL, NULL);"
                          "INSERT INTO prefs VALUES('int.too.big', 0, 5000000000, NULL, NULL);"
                          "INSERT INTO prefs VALUES('string.missing', 2, 5, NULL, NULL);"
                          "INSERT INTO prefs VALUES('float.too.big', 1, NULL, 1e300, NULL);"),
              "");
  }
  auto store = Open();
  // Bad rows cost only themselves: the file is neither moved aside nor treated as read-only.
  EXPECT_TRUE(store->IsPersistent());
  EXPECT_EQ(store->GetInt("good"), 1);
  EXPECT_FALSE(store->HasKey("kind.unknown"));
  EXPECT_FALSE(store->HasKey("int.too.big"));
  EXPECT_FALSE(store->HasKey("string.missing"));
  EXPECT_FALSE(store->HasKey("float.too.big"));
  EXPECT_EQ(LogLinesContaining("ignored 4 unreadable entries"), 1);
  EXPECT_EQ(Log::Entries().size(), 1u);

  // Writing such a key replaces the bad row.
  store->SetInt("kind.unknown", 3);
  ASSERT_TRUE(store->Commit());
  store.reset();
  EXPECT_EQ(Open()->GetInt("kind.unknown"), 3);
  // One of the four bad rows was replaced, and the other three are still there and are reported
  // again.
  EXPECT_EQ(LogLinesContaining("ignored 3 unreadable entries"), 1);
}

TEST(SqlitePreferenceStoreDefaultPath, FollowsTheDataDirectoryConvention) {
  // The optional fields tell a variable that is not set from one that is set to an empty string.
  struct Case {
    const char* name;
    std::optional<std::string> dataHome;
    std::optional<std::string> home;
    std::string expected;
  };
  // The data directory counts only when it is an absolute path; otherwise the path is built from
  // the home directory, and without that it falls back to the current one. A trailing slash must
  // not be doubled.
  const Case cases[] = {
      {"data home", "/data", "/home/kira", "/data/zentharox/prefs.db"},
      {"data home with slash", "/data/", "/home/kira", "/data/zentharox/prefs.db"},
      {"no data home", std::nullopt, "/home/kira", "/home/kira/.local/share/zentharox/prefs.db"},
      {"empty data home", "", "/home/kira", "/home/kira/.local/share/zentharox/prefs.db"},
      {"relative data home", "data", "/home/kira", "/home/kira/.local/share/zentharox/prefs.db"},
      {"nothing set", std::nullopt, std::nullopt, "./zentharox-prefs.db"},
      {"empty home", std::nullopt, "", "./zentharox-prefs.db"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lives for one round of the loop, so each case starts from its own settings.
    const testsupport::ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
    const testsupport::ScopedEnv home("HOME", c.home);
    EXPECT_EQ(SqlitePreferenceStore::DefaultPath(), c.expected);
  }
}

}  // namespace
}  // namespace zx
