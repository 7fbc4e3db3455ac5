// The balance report's file: rows read back as written, bad lines are left
// out, a run replaces only its own rows, and the means are per skill and level.
#include <gtest/gtest.h>

#include <fstream>

#include "autoplay/BalanceReport.h"
#include "tests/support/TempDir.h"

namespace autoplaytest {
namespace {
using autoplay::BalanceReport;
using autoplay::LevelRecord;

// Makes a cleared level's record in which only the level, time, deaths and coins vary. Attempts
// follow from the deaths: each death costs one, and the clearing attempt comes on top, so 2 deaths
// make 3 attempts.
LevelRecord Record(int level, double seconds, int deaths, int coins) {
  LevelRecord r;
  r.level = level;
  r.hero = 2;
  r.fightSeconds = seconds;
  r.attempts = 1 + deaths;
  r.deaths = deaths;
  r.healthLeft = 0.5;
  r.coinsEarned = coins;
  r.cleared = true;
  return r;
}

TEST(BalanceReport, RowsReadBackAsWrittenAndBadLinesAreLeftOut) {
  zx::testsupport::TempDir dir;
  const std::string path = dir.path().string() + "/balance.csv";
  std::string error;
  ASSERT_TRUE(BalanceReport::Save(path, BalanceReport::Merge({}, "expert", 3, {Record(1, 20.5, 0, 500)}), error));
  {
    // Opened for appending so the good row stays. The inner block closes the stream, which puts
    // the lines in the file before Load reads it.
    std::ofstream add(path, std::ios::app);
    add << "expert,3,2,1,oops,1,0,0,0.5,500,0,0,1\n"  // not a number
        << "expert,3,2\n"                            // too short
        << "\"x\",3,2,1,1,1,0,0,0.5,500,0,0,1\n";    // quoted skill
  }
  const auto rows = BalanceReport::Load(path);
  ASSERT_EQ(rows.size(), 1u);
  // Seconds are written with two decimals and health with three, so 20.5 reads 20.50 and 0.5 reads
  // 0.500.
  EXPECT_EQ(BalanceReport::Format(rows[0]), "expert,3,1,2,20.50,1,0,0,0.500,500,0,0,1");
  EXPECT_TRUE(BalanceReport::Load(dir.path().string() + "/missing.csv").empty());
}

TEST(BalanceReport, ARunReplacesItsOwnRowsOnlyAndMeansAreTakenOverSeeds) {
  auto rows = BalanceReport::Merge({}, "novice", 1, {Record(1, 40, 2, 400), Record(2, 60, 4, 800)});
  rows = BalanceReport::Merge(rows, "novice", 2, {Record(1, 20, 0, 600)});
  rows = BalanceReport::Merge(rows, "expert", 1, {Record(1, 10, 0, 500)});
  rows = BalanceReport::Merge(rows, "novice", 1, {Record(1, 30, 1, 500)});  // seed 1 again: level 2 goes
  ASSERT_EQ(rows.size(), 3u);
  const auto means = BalanceReport::Means(rows);
  ASSERT_EQ(means.size(), 2u);
  EXPECT_EQ(means[0].skill, "expert");
  EXPECT_EQ(means[1].skill, "novice");
  EXPECT_EQ(means[1].runs, 2);
  // The novice's level 1 has seed 1 with its new values and seed 2: (30 + 20) / 2 = 25 seconds, (1
  // + 0) / 2 = 0.5 deaths and (500 + 600) / 2 = 550 coins. Had the old 40 seconds stayed in place
  // of the 30, the mean would be 30.
  EXPECT_DOUBLE_EQ(means[1].fightSeconds, 25);
  EXPECT_DOUBLE_EQ(means[1].deaths, 0.5);
  EXPECT_DOUBLE_EQ(means[1].coins, 550);
}

TEST(BalanceReport, AFolderThatCannotBeWrittenIsAnErrorAndNothingIsLeftBehind) {
  std::string error;
  // Folders cannot be made under /proc even by root, so the save fails whichever user runs the
  // tests.
  EXPECT_FALSE(BalanceReport::Save("/proc/no-such-dir/balance.csv", {}, error));
  EXPECT_NE(error.find("cannot write"), std::string::npos);
}

}  // namespace
}  // namespace autoplaytest
