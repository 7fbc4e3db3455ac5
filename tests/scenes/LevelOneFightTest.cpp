// Level 1 played through the driver, as a player would: keys only.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/driver/Driver.h"
#include "tests/support/QuietOptions.h"
#include "tests/scenes/LevelBot.h"

namespace scenetest {
namespace {

// Plays level 1 from load to finish through the driver's text commands, then checks that it ends
// just once. The test and its LevelBot share one driver, so the bot's moves and the test's queries
// act on the same engine. Level and hero are stored as preferences before the scene is loaded.
class LevelOneFightTest : public ::testing::Test {
protected:
  LevelOneFightTest() : driver([] { return std::make_unique<zx::Engine>(zx::testsupport::QuietOptions(7)); }) {}
  std::string Run(const std::string& line) { return driver.Execute(line); }

  zx::Driver driver;
};

TEST_F(LevelOneFightTest, AScriptedFightClearsBothWavesAndEndsTheLevelOnce) {
  ASSERT_EQ(Run("setpref int Level 1"), "null");
  ASSERT_EQ(Run("setpref int CurrentPlayerNo 1"), "null");
  ASSERT_EQ(Run("load InGame"), "null");
  EXPECT_EQ(Run("get EnemyWaveSystem waveCount"), "2");
  LevelBot bot([this](const std::string& line) { return Run(line); });
  // The streamed wave and health queries run only when the assertion fails, so a passing run sends
  // no extra commands.
  ASSERT_TRUE(bot.Play(120)) << "after " << bot.elapsed() << " s: wave " << Run("get EnemyWaveSystem currentWave")
                             << ", hero hp " << Run("get #Player:HealthSystem CurrentHp");
  std::printf("cleared in %.1f s, hero hp %s\n", bot.elapsed(), Run("get #Player:HealthSystem CurrentHp").c_str());
  EXPECT_EQ(Run("get EnemyWaveSystem currentWave"), "2");
  Run("advance 3");
  EXPECT_NE(Run("call UIManager ShownScreens").find("LevelComplete"), std::string::npos);
  // Counted again after three more seconds, so a completion repeated later would show as 2.
  EXPECT_EQ(Run("count log \"Level complete\""), "1");
  Run("advance 3");
  EXPECT_EQ(Run("count log \"Level complete\""), "1");
}

}  // namespace
}  // namespace scenetest
