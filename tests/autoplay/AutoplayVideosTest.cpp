// The bot's video habits and the legacy menu, through the executable: with
// a video policy it watches the menus' rewarded videos and is paid for them,
// it plays the older menu from a first launch, and a seed still plays the
// same game every time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/AutoplayLines.h"
#include "tests/support/ChildProcess.h"

namespace autoplaytest {
namespace {

// The suite starts the sandbox ad networks without fill; these runs want videos.
constexpr const char* kNoFill = "ZENTHAROX_SANDBOX_ADS_FILL";

zx::testsupport::ChildProcess::Result Autoplay(const std::vector<std::string>& args, bool fill = true) {
  std::vector<std::string> all = {"autoplay"};
  all.insert(all.end(), args.begin(), args.end());
  return zx::testsupport::ChildProcess::Run(ZX_EXECUTABLE, all, "", fill ? std::vector<std::string>{kNoFill}
                                                                         : std::vector<std::string>{});
}

using zx::testsupport::AutoplayLevelLines;

bool Has(const std::string& line, const std::string& part) { return line.find(part) != std::string::npos; }

TEST(AutoplayVideos, TheBotWatchesTheMenusVideosAndIsPaidForThem) {
  struct Case {
    const char* name;
    std::vector<std::string> options;
    // What the line of level 1 must show.
    std::vector<std::string> firstLevel;
  };
  const Case cases[] = {
      // The current menu: hero 2 takes 5 videos from the hero page's offer.
      {"current menu, every video", {"--videos", "all"}, {"hero 2", "(menu: 5 videos, coins +0, a hero by videos)"}},
      // The legacy menu: free coins 500, then 1000 and 2000 from "more free coins?", then hero 2's 5 videos.
      {"legacy menu, every video",
       {"--videos", "all", "--menu", "legacy"},
       {"hero 2", "(menu: 8 videos, coins +3500, a hero by videos)"}},
      // One free-coins video a day, and one hero.
      {"legacy menu, some videos",
       {"--videos", "some", "--menu", "legacy"},
       {"hero 2", "(menu: 6 videos, coins +500, a hero by videos)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = {"--levels", "1-3", "--seed", "2", "--skill", "average"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const auto run = Autoplay(args);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const std::vector<std::string> levels = AutoplayLevelLines(run.out);
    ASSERT_EQ(levels.size(), 3u) << run.out;
    for (const std::string& part : c.firstLevel) EXPECT_TRUE(Has(levels[0], part)) << part << "\n" << levels[0];
    // The level's own free coins are taken too: level 1 pays more than its 500.
    EXPECT_FALSE(Has(levels[0], "coins   +500  ")) << levels[0];
  }
}

TEST(AutoplayVideos, WithoutAVideoPolicyTheMenuShowsNoVideosAndNoneMeansNone) {
  for (const char* videos : {"", "none"}) {
    SCOPED_TRACE(videos);
    std::vector<std::string> args = {"--levels", "1-2", "--seed", "2", "--skill", "average", "--menu", "legacy"};
    if (*videos) args.insert(args.end(), {"--videos", videos});
    const auto run = Autoplay(args);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    for (const std::string& line : AutoplayLevelLines(run.out)) {
      EXPECT_FALSE(Has(line, "(menu:")) << line;
      EXPECT_TRUE(Has(line, "hero 1")) << line;
      // "none" also turns down the doubled bonus the average player takes by habit.
      if (*videos) {
        EXPECT_TRUE(Has(line, "videos 0")) << line;
      }
    }
  }
}

TEST(AutoplayVideos, VideosThatNeverComeAreGivenUpAndTheLevelsStillGetPlayed) {
  for (const char* menu : {"current", "legacy"}) {
    SCOPED_TRACE(menu);
    const auto run = Autoplay({"--levels", "1-2", "--seed", "2", "--skill", "expert", "--videos", "all", "--menu", menu},
                              /*fill=*/false);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const std::vector<std::string> levels = AutoplayLevelLines(run.out);
    ASSERT_EQ(levels.size(), 2u) << run.out;
    for (const std::string& line : levels) {
      EXPECT_TRUE(Has(line, "hero 1")) << line;
      EXPECT_TRUE(Has(line, "videos 0")) << line;
    }
  }
}

TEST(AutoplayVideos, TheLegacyMenuOpensALockedLevelByVideosInsteadOfPlayingUpToIt) {
  // Level 2 takes 2 videos from its own button; hero 2 takes 5 more.
  const auto run = Autoplay({"--levels", "2-2", "--seed", "1", "--skill", "expert", "--videos", "all", "--menu", "legacy"});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  const std::vector<std::string> levels = AutoplayLevelLines(run.out);
  ASSERT_EQ(levels.size(), 1u) << run.out;
  EXPECT_EQ(levels[0].rfind("level  2", 0), 0u) << levels[0];
  EXPECT_TRUE(Has(levels[0], "(menu: 10 videos, coins +3500, a hero by videos)")) << levels[0];
}

TEST(AutoplayVideos, TheLegacyMenuIsPlayedFromAFirstLaunchTheSameWayForASeed) {
  const std::vector<std::string> plain = {"--levels", "1-1", "--seed", "3", "--skill", "novice", "--menu", "legacy"};
  const auto first = Autoplay(plain);
  ASSERT_EQ(first.status, 0) << first.out << first.err;
  const std::vector<std::string> levels = AutoplayLevelLines(first.out);
  ASSERT_EQ(levels.size(), 1u) << first.out;
  EXPECT_TRUE(Has(levels[0], "hero 1")) << levels[0];
  EXPECT_TRUE(Has(first.out, "1 levels cleared")) << first.out;
  EXPECT_EQ(AutoplayLevelLines(Autoplay(plain).out), levels);

  const std::vector<std::string> videos = {"--levels", "1-2", "--seed", "5", "--skill", "average",
                                           "--videos", "all", "--menu", "legacy"};
  const auto watched = Autoplay(videos);
  ASSERT_EQ(watched.status, 0) << watched.out << watched.err;
  EXPECT_EQ(AutoplayLevelLines(Autoplay(videos).out), AutoplayLevelLines(watched.out));
}

}  // namespace
}  // namespace autoplaytest
