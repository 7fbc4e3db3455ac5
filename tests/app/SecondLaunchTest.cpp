// Launching the executable again on the same store file: the first-launch
// profile is written once, and later launches leave every key as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace zx::apptest {
namespace {

// Every stored row, as text, in key order; read straight from the file.
std::vector<std::string> StoredRows(const std::string& path) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* select = nullptr;
    const char* sql = "SELECT key, kind, quote(ival), quote(fval), quote(sval) FROM prefs ORDER BY key";
    if (sqlite3_prepare_v2(db, sql, -1, &select, nullptr) == SQLITE_OK) {
      while (sqlite3_step(select) == SQLITE_ROW) {
        std::string row;
        for (int column = 0; column < 5; ++column)
          row += std::string(column ? " | " : "") + reinterpret_cast<const char*>(sqlite3_column_text(select, column));
        rows.push_back(row);
      }
    }
    sqlite3_finalize(select);
  }
  sqlite3_close(db);
  return rows;
}

testsupport::ChildProcess::Result Drive(const std::string& prefs, const std::string& clock, const std::string& commands) {
  return testsupport::ChildProcess::Run(ZX_EXECUTABLE, {"drive", "--prefs", prefs, "--clock", clock, "--culture", "en-US"},
                           commands);
}

TEST(SecondLaunch, LeavesEveryKeyOfTheStoreFileUntouched) {
  testsupport::TempDir dir;
  const std::string prefs = dir.File("prefs.db");
  const auto first = Drive(prefs, "2026-12-23T21:30:00",
                           // The start-up's ads-data request ends before the profile is read back, so
                           // what the woken services store (the push token) is in it whatever the timing.
                           "launch\nframes 1\nnet wait\nframes 2\nadvance 4.5\n"
                           "setpref string Sound Off\nsetpref string Music Off\ncall GameData SetCoins 300\nquit\n");
  ASSERT_EQ(first.status, 0) << first.err;
  const std::vector<std::string> afterFirst = StoredRows(prefs);
  ASSERT_GT(afterFirst.size(), 30u) << "the first launch writes the whole profile";

  // Days later, through the driver and through a headless run.
  const auto second = Drive(prefs, "2027-01-05T08:15:00", "launch\nadvance 4.5\nscene\npref Sound\npref DailyReward\n");
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.out, "null\nnull\n\"SignInPage\"\n\"Off\"\n\"12/23/2026 9:30:00 PM\"\n");
  EXPECT_EQ(StoredRows(prefs), afterFirst);

  const auto third = testsupport::ChildProcess::Run(ZX_EXECUTABLE, {"run", "--seconds", "5", "--prefs", prefs}, "");
  EXPECT_EQ(third.status, 0) << third.err;
  EXPECT_EQ(StoredRows(prefs), afterFirst);
}

TEST(SecondLaunch, TheSplashOpensTheMenuOnceTheSignInRewardWasPaid) {
  testsupport::TempDir dir;
  const std::string prefs = dir.File("prefs.db");
  const auto first = Drive(prefs, "2026-12-23T21:30:00",
                           "launch\nadvance 4.5\nscene\ncall JAllCalls SetIsSignInGoogleCreditGet \"true\"\n");
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, "null\nnull\n\"SignInPage\"\nnull\n");

  const auto second = Drive(prefs, "2026-12-24T10:00:00", "launch\nadvance 3.9\nscene\nadvance 0.6\nscene\n");
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.out, "null\nnull\n\"Start\"\nnull\n\"Menu\"\n");
}

}  // namespace
}  // namespace zx::apptest
