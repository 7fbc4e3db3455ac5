// A command whose frames could not save the preferences says so instead of
// answering as usual: a kill right after it would lose what it wrote.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/driver/Driver.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "tests/platform/prefs/RawDatabase.h"
#include "tests/support/QuietOptions.h"
#include "tests/support/TempDir.h"

namespace zx::drivertest {
namespace {

TEST(DriverUnsavedPrefs, AFrameWhoseCommitFailedIsAnErrorUntilTheWritesAreSaved) {
  testsupport::TempDir dir;
  const std::string path = dir.File("prefs.db");
  Driver driver([&] {
    EngineOptions options = testsupport::QuietOptions();
    options.prefs = SqlitePreferenceStore::Open(path);
    return std::make_unique<Engine>(std::move(options));
  });
  prefstest::RawDatabase otherProgram(path);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, so the engine's commits fail until the
  // rollback below.
  ASSERT_EQ(otherProgram.Exec("BEGIN IMMEDIATE"), "");

  // Writing a preference succeeds by itself; the failure only shows once a frame tries to commit.
  EXPECT_EQ(driver.Execute("setpref int Coins 40"), "null");
  const std::string unsaved =
      "preferences could not be saved (database is locked); they are kept and tried again\"}";
  EXPECT_EQ(driver.Execute("frames 1"), "{\"error\":\"frames: " + unsaved);
  EXPECT_EQ(driver.Execute("advance 0.02"), "{\"error\":\"advance: " + unsaved) << "each frame tries again";
  EXPECT_EQ(driver.Execute("frames x"),
            "{\"error\":\"frames: N must be a whole number from 0 to 216000, got string \\\"x\\\"\"}")
      << "a command that ran no frame has nothing to report";
  // The unsaved value still answers from the running engine.
  EXPECT_EQ(driver.Execute("pref Coins"), "40");

  ASSERT_EQ(otherProgram.Exec("ROLLBACK"), "");
  // With the lock gone, the next frame commits the kept write, and frames goes back to answering
  // null.
  EXPECT_EQ(driver.Execute("frames 1"), "null");
  EXPECT_EQ(driver.Execute("frames 1"), "null");
  // The earlier errors are remembered even though the latest commands succeeded.
  EXPECT_TRUE(driver.HadError());
  // A second store opened on the same file reads 40, which proves the value reached the disk and
  // not just the engine's memory.
  EXPECT_EQ(SqlitePreferenceStore::Open(path)->GetInt("Coins"), 40);
}

}  // namespace
}  // namespace zx::drivertest
