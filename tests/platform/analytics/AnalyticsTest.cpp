#include "platform/analytics/Analytics.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Records.h"
#include "platform/sdk/ServiceFiles.h"
#include "tests/support/QuietOptions.h"
#include "tests/support/TempDir.h"

namespace {

int LinesContaining(const std::string& part) {
  int count = 0;
  for (const auto& e : zx::Log::Entries()) count += e.text.find(part) != std::string::npos ? 1 : 0;
  return count;
}

// Where the analytics file cannot be written, and the one line that says so.
struct UnwritableFile {
  const char* name;
  // Gives the preference path whose analytics file cannot be written.
  std::function<std::string(const zx::testsupport::TempDir&)> prefs;
  const char* said;
};

const std::vector<UnwritableFile> kUnwritableFiles = {
    // Writes to /dev/full fail with ENOSPC once the buffer is flushed.
    {"a full disk",
     [](const zx::testsupport::TempDir& dir) {
       std::filesystem::create_symlink("/dev/full", dir.File("prefs-analytics.jsonl"));
       return dir.File("prefs.db");
     },
     "failed (disk full?); events are kept as records only from now on"},
    // Nothing can be created in /proc, not even by root (tests run as root,
    // which ignores permission bits).
    {"a read-only folder", [](const zx::testsupport::TempDir&) { return std::string("/proc/prefs.db"); },
     "Analytics: events cannot be written to /proc/prefs-analytics.jsonl"},
    {"a folder that is not there",
     [](const zx::testsupport::TempDir& dir) { return dir.File("gone/prefs.db"); },
     "Analytics: events cannot be written to "},
};

TEST(AnalyticsTest, AFileThatCannotBeWrittenIsSaidOnceAndEventsAreStillRecorded) {
  for (const UnwritableFile& c : kUnwritableFiles) {
    SCOPED_TRACE(c.name);
    zx::testsupport::TempDir dir;
    zx::ServiceFiles::SetPrefsPath(c.prefs(dir));
    {
      zx::Engine engine(zx::testsupport::QuietOptions());
      for (int i = 0; i < 20; ++i) zx::Analytics::LogEvent("level_up", "level", std::int64_t{i});
      zx::Analytics::LogEvent("progress", "percent", 0.5);
      engine.Advance(0.1);
      zx::Analytics::LogEvent("login");
      EXPECT_EQ(zx::Records::Count("analytics", "level_up"), 20);
      EXPECT_EQ(zx::Records::Count("analytics", "login"), 1);
      EXPECT_FALSE(zx::Analytics::FilePath().has_value());
      EXPECT_EQ(LinesContaining(c.said), 1);
      EXPECT_EQ(LinesContaining("events are written to"), 0);
    }
    zx::ServiceFiles::SetPrefsPath(std::nullopt);
  }
}

}  // namespace
