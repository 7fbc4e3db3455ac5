// The game's main loop through the driver: from a first launch the menu
// starts level 1, a scripted fight clears it, the player is paid and scored
// and comes back to the level selection with level 2 open; defeats, the
// revive (with --dev) and the level-failed page; unlocks of later levels.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/driver/Driver.h"
#include "platform/time/DateTime.h"
#include "tests/scenes/LevelBot.h"
#include "tests/support/DriveScript.h"
#include "tests/support/QuietOptions.h"

namespace zx::apptest {
namespace {

using Steps = std::vector<std::pair<std::string, std::string>>;

class LevelJourney : public ::testing::Test {
protected:
  LevelJourney()
      : driver([] {
          EngineOptions options = testsupport::QuietOptions(11);
          options.clockStart = DateTime::ParseIso("2026-12-23T21:30:00");
          return std::make_unique<Engine>(std::move(options));
        }) {}

  std::string Run(const std::string& line) { return driver.Execute(line); }
  void Expect(const Steps& steps) {
    for (const auto& [command, reply] : steps) EXPECT_EQ(Run(command), reply) << command;
  }

  Driver driver;
};

TEST_F(LevelJourney, AFirstLevelFromTheMenuPaysScoresUnlocksAndReturnsToTheLevelSelection) {
  Expect({
      {"launch", "null"},
      {"advance 4.2", "null"},
      {"press AcceptButton", "null"},
      {"press GuestButton", "null"},
      {"advance 2", "null"},
      {"press Day1Button", "null"},
      {"advance 3", "null"},
      {"call GameData GetCoins", "100"},
      {"press StartButton", "null"},
      {"advance 1.2", "null"},
      {"press Map1Button", "null"},
      {"advance 1.2", "null"},
      {"press Level1Button", "null"},
      {"advance 1.2", "null"},
      {"press PlayButton", "null"},
      {"advance 3.2", "null"},
      {"scene", "\"InGame\""},
      // A first-time player gets the help page; the fight waits under it.
      {"advance 2", "null"},
      {"get GameManager currentPage", "\"Help\""},
      {"timescale", "0.0"},
      {"press HelpCloseButton", "null"},
      {"get GameManager currentPage", "\"\""},
  });
  scenetest::LevelBot bot([this](const std::string& line) { return Run(line); });
  ASSERT_TRUE(bot.Play(150)) << "hero hp " << Run("get #Player:HealthSystem CurrentHp");
  Run("advance 2");  // the last blow's slow motion
  const nlohmann::json score = nlohmann::json::parse(Run("get GameManager score"));
  // Which row of the score table depends on how the bot fought; the boundaries have tests of their own.
  EXPECT_TRUE(score == 300 || score == 200 || score == 180 || score == 150) << score << " after " << bot.elapsed();
  Expect({
      {"get GameManager currentPage", "\"LevelComplete\""},
      {"get LevelCompletePage/ScoreTable/ScoreValue:Text text", "\": " + score.dump() + "\""},
      {"get LevelCompletePage/ScoreTable/BestScoreValue:Text text", "\": " + score.dump() + "\""},
      {"get LevelCompletePage/ScoreTable/CoinsValue:Text text", "\": 250\""},
      {"call GameData GetCoins", "350"},
      {"call GameData GetBestScore 1", score.dump()},
      {"pref IsLevelUnlock2", "\"true\""},
      {"advance 3.1", "null"},
      {"press NextButton", "null"},
      {"advance 1.1", "null"},
      {"get GameManager currentPage", "\"LevelBonus\""},
      {"get LevelBonusPage/ClaimButton/Amount:Text text", "\"250\""},
      {"get LevelBonusPage/DoubleClaimButton/Amount:Text text", "\"500\""},
      {"press ClaimButton", "null"},
      {"call GameData GetCoins", "600"},
      {"count toast \"Successfully Get Coins\"", "1"},
      {"get GameManager currentPage", "\"Loading\""},
      {"advance 4.1", "null"},
      {"scene", "\"Menu\""},
      {"advance 1.5", "null"},
      {"get Menu currentPage", "\"LevelSelectionPage\""},
      {"call GameData IsLevelUnlock 2", "true"},
      {"call GameData GetCoins", "600"},
  });
}

TEST_F(LevelJourney, LaterLevelsOpenMapTwoAndTheLastOfAMapWritesOnlyTheMapFlag) {
  Expect({{"launch", "null"}, {"advance 4.5", "null"}, {"setpref int HelpShowed 1", "null"}});
  struct Case {
    int level;
    const char* nextFlag;  // reply of `pref IsLevelUnlockL+1`
    const char* map2;      // reply of `pref IsMode2Unlock`
  };
  const Case cases[] = {{4, "\"true\"", "null"}, {5, "\"true\"", "\"true\""}, {15, "null", "\"true\""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Expect({{"setpref int Level " + std::to_string(c.level), "null"},
            {"load InGame", "null"},
            {"frames 2", "null"},
            {"call GameManager OnLevelCompleted", "null"},
            {"pref IsLevelUnlock" + std::to_string(c.level + 1), c.nextFlag},
            {"pref IsMode2Unlock", c.map2}});
  }
}

// The executable with --dev: a revive skips the video, a decline fails the level.
TEST(LevelJourneyExecutable, WithDevTheReviveSkipsTheVideoAndPutsTheHeroBack) {
  const Steps steps = {
      {"launch", "null"},
      {"advance 4.5", "null"},
      {"setpref int HelpShowed 1", "null"},
      {"setpref int Level 6", "null"},
      {"load InGame", "null"},
      {"advance 0.5", "null"},
      // Into level 6's hole, whose "Pos" point stands 2 m before it beside the hole.
      {"set #Player:HealthSystem invulnerable false", "null"},
      {"set #Player:Transform position [-31.7, 0.2, -2]", "null"},
      {"advance 1", "null"},
      {"get #Player:HealthSystem CurrentHp", "0"},
      {"get GameManager reSpawnPoint", "true"},
      {"advance 2", "null"},
      {"get GameManager currentPage", "\"SaveMe\""},
      {"get GameManager isPageThere", "true"},
      {"press ReviveButton", "null"},
      {"count ad rewarded", "0"},
      {"get GameManager currentPage", "\"\""},
      {"get #Player:Transform position", "[-29.0,0.0,1.25]"},
      {"get GameManager reSpawnPoint", "null"},
      {"get #Player:HealthSystem CurrentHp", "20"},
      // Beaten again: a new offer; this time the player gives up.
      {"call #Player:HealthSystem SubstractHealth 100", "null"},
      {"advance 2.1", "null"},
      {"get GameManager currentPage", "\"SaveMe\""},
      {"advance 2.1", "null"},
      {"press DeclineButton", "null"},
      {"get GameManager currentPage", "\"LevelFailed\""},
      {"call GameData GetCoins", "900"},
      {"get LevelFailedPage/CoinsValue:Text text", "\"900\""},
      {"advance 3.1", "null"},
      {"press RetryButton", "null"},
      {"advance 4.1", "null"},
      {"scene", "\"InGame\""},
      {"call GameManager Level", "6"},
      {"get GameManager currentPage", "\"\""},
  };
  testsupport::ExpectDriveReplies(steps, {"--dev"});
}

TEST(LevelJourneyExecutable, WithoutDevTheReviveWaitsForAVideoThatNoNetworkPlays) {
  const Steps steps = {
      {"launch", "null"},
      {"advance 4.5", "null"},
      {"setpref int HelpShowed 1", "null"},
      {"setpref int Level 8", "null"},
      {"load InGame", "null"},
      {"advance 0.5", "null"},
      {"call #Player:HealthSystem SubstractHealth 100", "null"},
      {"advance 2.1", "null"},
      {"press ReviveButton", "null"},
      {"count ad rewarded", "1"},
      {"sdk state", "{\"banner\":null,\"showing\":null}"},
      {"get GameManager currentPage", "\"SaveMe\""},
      {"get GameManager rewardType", "\"SaveMe\""},
      // The relay's callback, as the video network will call it.
      {"call GameManager OnCallBackVideo", "null"},
      {"get GameManager currentPage", "\"\""},
      {"call GameManager OnCallBackVideo", "null"},
      {"count log \"GameManager: a video result with no video asked for; nothing paid\"", "1"},
  };
  testsupport::ExpectDriveReplies(steps);
}

}  // namespace
}  // namespace zx::apptest
