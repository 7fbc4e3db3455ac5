// Records and the log over long runs: counts since the start stay exact
// while only a bounded tail of entries is kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Records.h"

namespace zx {
namespace {

// Feeds the records and the log more entries than they keep, then checks that totals cover the
// whole run while the kept entries are the newest ones in order. Both stores are static and shared
// by all tests, and the log also adds to the records, so both are cleared before and after each
// test.
class RecordsOverALongRun : public ::testing::Test {
protected:
  void SetUp() override {
    Records::Clear();
    Log::Clear();
  }
  void TearDown() override {
    Records::Clear();
    Log::Clear();
  }
};

TEST_F(RecordsOverALongRun, CountsEveryEntryAndKeepsTheLatestInOrder) {
  // Well past the limit and not a multiple of it, so the kept tail does not happen to begin at a
  // round position.
  const int n = static_cast<int>(Records::kKeptPerKind) * 3 + 5;
  for (int i = 0; i < n; ++i) {
    Records::Add("sound", i % 2 == 0 ? "Step" : "Punch");
    Records::Add("toast", "toast " + std::to_string(i));
  }
  // Step gets the even indices, including 0, and so the extra one when n is odd: five entries
  // would give 3 Step and 2 Punch.
  EXPECT_EQ(Records::Count("sound", "Step"), (n + 1) / 2);
  EXPECT_EQ(Records::Count("sound", "Punch"), n / 2);
  EXPECT_EQ(Records::Count("toast", "toast 0"), 1) << "long gone from the tail, still counted";
  // Indices stop at n - 1, so this text was never added.
  EXPECT_EQ(Records::Count("toast", "toast " + std::to_string(n)), 0);
  EXPECT_EQ(Records::Count("nothing", "Step"), 0);
  EXPECT_EQ(Records::Total("toast"), static_cast<std::size_t>(n));
  EXPECT_EQ(Records::Last("toast"), "toast " + std::to_string(n - 1));

  const std::vector<std::string> recent = Records::Recent("toast");
  // The oldest entry kept has index n - kKeptPerKind, and the loop below counts up from there to n
  // - 1.
  ASSERT_EQ(recent.size(), Records::kKeptPerKind);
  for (std::size_t i = 0; i < recent.size(); ++i)
    EXPECT_EQ(recent[i], "toast " + std::to_string(n - static_cast<int>(recent.size()) + static_cast<int>(i)));
}

TEST_F(RecordsOverALongRun, AShortRunKeepsEverything) {
  Records::Add("url", "a");
  Records::Add("url", "b");
  Records::Add("url", "a");
  EXPECT_EQ(Records::Recent("url"), (std::vector<std::string>{"a", "b", "a"}));
  EXPECT_EQ(Records::Count("url", "a"), 2);
  EXPECT_EQ(Records::Last("url"), "a");
  // A kind with no entries gives no value at all, which differs from an entry with empty text.
  EXPECT_EQ(Records::Last("ad"), std::nullopt);
  EXPECT_TRUE(Records::Recent("ad").empty());
  Records::Clear();
  EXPECT_EQ(Records::Count("url", "a"), 0);
  EXPECT_EQ(Records::Total("url"), 0u);
}

TEST_F(RecordsOverALongRun, TheLogKeepsItsLatestLinesAndCountsAll) {
  const std::size_t n = Log::kKept + 10;
  for (std::size_t i = 0; i < n; ++i) Log::Write(i == 0 ? "first" : "line " + std::to_string(i));
  EXPECT_EQ(Log::Total(), n);
  ASSERT_EQ(Log::Entries().size(), Log::kKept);
  EXPECT_EQ(Log::Entries().front().text, "line 10");
  EXPECT_EQ(Log::Entries().back().text, "line " + std::to_string(n - 1));
  // Each line written to the log is also counted as a record of the kind "log", so the first line
  // can still be found after it has left the entries.
  EXPECT_EQ(Records::Count("log", "first"), 1);
}

}  // namespace
}  // namespace zx
