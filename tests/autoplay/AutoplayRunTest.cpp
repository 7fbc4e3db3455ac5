// The bot through the executable: it starts from a first launch, plays the
// planned levels through the menus, prints a line per level and its speed,
// repeats itself exactly for a seed, and adds its run to the balance report.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/BalanceReport.h"
#include "tests/support/AutoplayLines.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace autoplaytest {
namespace {

// Runs the built executable as a child process, with autoplay as the first argument and the test's
// options after it. The result carries the exit status, out and err, which the tests below read
// for their checks. Every call is a process of its own, so nothing is kept in memory from one run
// to the next; what should last has to go through a path given with --prefs or --report.
zx::testsupport::ChildProcess::Result Autoplay(const std::vector<std::string>& args) {
  std::vector<std::string> all = {"autoplay"};
  all.insert(all.end(), args.begin(), args.end());
  return zx::testsupport::ChildProcess::Run(ZX_EXECUTABLE, all, "");
}

using zx::testsupport::AutoplayLevelLines;

TEST(AutoplayRun, ANoviceClearsTheFirstLevelFromAFirstLaunchWithoutDying) {
  for (const char* seed : {"1", "2", "3"}) {
    SCOPED_TRACE(seed);
    const auto run = Autoplay({"--levels", "1-1", "--seed", seed, "--skill", "novice"});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const std::vector<std::string> levels = AutoplayLevelLines(run.out);
    // One requested level must give exactly one line. This is an ASSERT because levels[0] is read
    // next and an empty vector has no such element.
    ASSERT_EQ(levels.size(), 1u) << run.out;
    EXPECT_NE(levels[0].find("hero 1"), std::string::npos) << levels[0];
    EXPECT_NE(levels[0].find("deaths 0"), std::string::npos) << levels[0];
    // The times depend on the machine, so only the shape of the summary is matched: "1 levels
    // cleared, 90 simulated s in 0.5 wall s: 180x real time" would pass.
    EXPECT_TRUE(std::regex_search(run.out, std::regex(R"(1 levels cleared, \d+ simulated s in [0-9.]+ wall s: \d+x real time)")))
        << run.out;
  }
}

TEST(AutoplayRun, TheSameSeedPlaysTheSameGameAndAnotherSeedAnother) {
  const auto first = Autoplay({"--levels", "1-2", "--seed", "7", "--skill", "expert"});
  const auto again = Autoplay({"--levels", "1-2", "--seed", "7", "--skill", "expert"});
  const auto other = Autoplay({"--levels", "1-2", "--seed", "8", "--skill", "expert"});
  ASSERT_EQ(first.status, 0) << first.out;
  // The level lines are compared and not the whole output, since the summary holds the wall time,
  // which differs even between two runs of the same game.
  EXPECT_EQ(AutoplayLevelLines(first.out), AutoplayLevelLines(again.out));
  EXPECT_NE(AutoplayLevelLines(first.out), AutoplayLevelLines(other.out));
}

TEST(AutoplayRun, ALockedLevelIsReachedOnTheWayAndTheStoreKeepsTheProgress) {
  zx::testsupport::TempDir dir;
  const std::string store = dir.path().string() + "/prefs.db";
  const auto run = Autoplay({"--levels", "3-3", "--seed", "1", "--skill", "expert", "--prefs", store});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  const std::vector<std::string> levels = AutoplayLevelLines(run.out);
  // The new store has nothing cleared, so asking for 3-3 plays levels 1 and 2 first. That gives
  // three lines, of which the last is the level asked for.
  ASSERT_EQ(levels.size(), 3u) << run.out;
  EXPECT_NE(levels[0].find("(on the way)"), std::string::npos);
  EXPECT_EQ(levels[2].find("(on the way)"), std::string::npos);
  // A second run on the same store goes on from there: level 3 is cleared, so level 4 is next.
  const auto next = Autoplay({"--levels", "3-4", "--seed", "1", "--skill", "expert", "--prefs", store});
  ASSERT_EQ(next.status, 0) << next.out << next.err;
  const std::vector<std::string> resumed = AutoplayLevelLines(next.out);
  // A single line shows that the progress came from the store: starting afresh, the bot would have
  // to play levels 1 to 3 again before level 4.
  ASSERT_EQ(resumed.size(), 1u) << next.out;
  // With position 0, rfind can match only at the start of the line, so this tests how the line
  // begins.
  EXPECT_EQ(resumed[0].rfind("level  4", 0), 0u) << resumed[0];
}

TEST(AutoplayRun, TheReportGathersRunsOfEverySkillAndSeedAndDrawsThem) {
  zx::testsupport::TempDir dir;
  for (const char* skill : {"novice", "expert"}) {
    const auto run = Autoplay({"--levels", "1-1", "--seed", "4", "--skill", skill, "--report", dir.path().string()});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
  }
  // The same skill and seed again replaces its rows.
  ASSERT_EQ(Autoplay({"--levels", "1-1", "--seed", "4", "--skill", "expert", "--report", dir.path().string()}).status, 0);
  const auto rows = autoplay::BalanceReport::Load(dir.path().string() + "/balance.csv");
  // Three runs leave two rows, novice and expert with seed 4, because the second expert run took
  // the place of the first.
  ASSERT_EQ(rows.size(), 2u);
  // The novice ran first but comes second here, so the rows do not stand in the order of the runs.
  EXPECT_EQ(rows[0].skill, "expert");
  EXPECT_EQ(rows[1].skill, "novice");
  EXPECT_TRUE(rows[0].record.cleared);
  std::ifstream png(dir.path().string() + "/balance.png", std::ios::binary);
  // Zero-filled, so that a missing or too short picture fails the comparison below instead of
  // leaving unset bytes to be read.
  char magic[8] = {};
  png.read(magic, 8);
  // A PNG file starts with a non-text byte and then the letters PNG, hence the offset of 1.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST(AutoplayRun, AJournalAnnouncesEachCommitBeforeAndAfter) {
  zx::testsupport::TempDir dir;
  const auto run = Autoplay({"--levels", "1-1", "--seed", "1", "--prefs", dir.path().string() + "/p.db", "--journal"});
  ASSERT_EQ(run.status, 0) << run.err;
  int pending = 0, committed = 0;
  std::istringstream in(run.out);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("{\"pending\":", 0) == 0) ++pending;
    if (line.rfind("{\"committed\":", 0) == 0) ++committed;
  }
  // Without a lower bound, a run that printed no journal at all would pass the next check with 0
  // equal to 0.
  EXPECT_GT(pending, 5);
  EXPECT_EQ(pending, committed);
  EXPECT_NE(run.out.find("\"Coins\":"), std::string::npos);
}

}  // namespace
}  // namespace autoplaytest
