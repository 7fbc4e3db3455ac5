// One game per preference store: the second is told who holds it.
#include "platform/prefs/StoreLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/platform/prefs/PrefsTestFiles.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace zx {
namespace {

// Both locks are taken in the same process, so the lock has to work between two holders there as
// well as between processes. The saves directory does not exist yet, and Acquire must cope with
// that.
TEST(StoreLock, ASecondHolderIsToldTheStoreIsInUseUntilTheFirstLetsGo) {
  testsupport::TempDir dir;
  const std::string path = dir.File("saves/prefs.db");
  {
    const StoreLock first = StoreLock::Acquire(path);
    ASSERT_EQ(first.state(), StoreLock::State::kHeld);
    const StoreLock second = StoreLock::Acquire(path);
    EXPECT_EQ(second.state(), StoreLock::State::kInUse);
    // The process named as the holder is this one, hence getpid().
    EXPECT_EQ(second.message(), "Preference store " + path + " is in use by another game (process " +
                                    std::to_string(::getpid()) +
                                    "); close that one first, or start this one with another --prefs");
    EXPECT_EQ(StoreLock::Acquire(dir.File("other.db")).state(), StoreLock::State::kHeld) << "other stores are free";
  }
  // Both locks went out of scope with the block, so the path must be free again.
  EXPECT_EQ(StoreLock::Acquire(path).state(), StoreLock::State::kHeld);
}

// The lock must end with its process, or a crash would leave the store blocked.
TEST(StoreLock, ALockOfAKilledGameIsFree) {
  testsupport::TempDir dir;
  const std::string path = dir.File("prefs.db");
  ASSERT_EQ(prefstest::RunInChild([&] {
              auto* held = new StoreLock(StoreLock::Acquire(path));  // never released: the process just ends
              return held->state() == StoreLock::State::kHeld ? std::string() : std::string("not held");
            }),
            "");
  // The lock file outlives its holder, so its presence alone must not be read as a lock in use.
  EXPECT_TRUE(std::filesystem::exists(StoreLock::LockPathOf(path)));
  EXPECT_EQ(StoreLock::Acquire(path).state(), StoreLock::State::kHeld);
}

// Starts the real executable while this process holds the lock, and expects exit status 3, nothing
// on standard output and the reason on standard error.
TEST(StoreLock, TheGameRefusesToStartOnAStoreInUse) {
  testsupport::TempDir dir;
  const std::string path = dir.File("prefs.db");
  const StoreLock running = StoreLock::Acquire(path);
  ASSERT_EQ(running.state(), StoreLock::State::kHeld);
  // Both ways of starting the game open the store, so each has to ask for the lock.
  for (const char* mode : {"drive", "run"}) {
    SCOPED_TRACE(mode);
    const auto second = std::string(mode) == "drive"
                            ? testsupport::ChildProcess::Run(ZX_EXECUTABLE, {"drive", "--prefs", path}, "launch\n")
                            : testsupport::ChildProcess::Run(ZX_EXECUTABLE, {"run", "--seconds", "1", "--prefs", path}, "");
    EXPECT_EQ(second.status, 3);
    EXPECT_EQ(second.out, "");
    EXPECT_NE(second.err.find("zentharox: Preference store " + path + " is in use by another game (process "),
              std::string::npos)
        << second.err;
  }
  // Acquiring the lock does not create the store file, so its absence shows that the refusal came
  // before the store was opened.
  EXPECT_FALSE(std::filesystem::exists(path)) << "the refused game did not touch the store";
}

}  // namespace
}  // namespace zx
