// The level scenes ("InGame", "Game") as the menu opens them: what they
// read from the profile and what they put on the street.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "combat/EnemyWaveSystem.h"
#include "combat/HealthSystem.h"
#include "combat/PlayerMovement.h"
#include "combat/UIManager.h"
#include "level/GameManager.h"
#include "level/CameraFollow.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Transform.h"
#include "platform/effects/CameraShake.h"
#include "platform/effects/SlowMotionDelay.h"
#include "platform/render/WorldView.h"
#include "platform/ui/Text.h"
#include "scenes/LevelData.h"
#include "scenes/heroes/HeroCatalog.h"
#include "tests/support/QuietOptions.h"

namespace scenetest {
namespace {

// Compares whole entry texts, so a line with a different number or a longer ending does not count.
int LogCount(const std::string& text) {
  const auto& entries = zx::Log::Entries();
  return static_cast<int>(
      std::count_if(entries.begin(), entries.end(), [&](const zx::Log::Entry& e) { return e.text == text; }));
}

// level and hero are what the profile stores; playedLevel and playedHero are what the scene is
// expected to use instead. A stored level 31, for example, is expected to play as level 30.
// logLine leaves out the scene's name, which the test puts in front.
struct ProfileCase {
  const char* name;
  int level, hero;
  int playedLevel, playedHero;
  const char* logLine;  // "" for none
};

class LevelSceneFromProfile : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(LevelSceneFromProfile, PlaysAValidLevelWithAValidHero) {
  const ProfileCase c = GetParam();
  // Both scene names have to treat the profile alike. Each pass builds its own engine and writes
  // the two numbers before LoadScene, because the scene picks its level and hero while loading.
  for (const char* scene : {"InGame", "Game"}) {
    SCOPED_TRACE(scene);
    zx::Engine engine(zx::testsupport::QuietOptions());
    zx::Prefs::SetInt("Level", c.level);
    zx::Prefs::SetInt("CurrentPlayerNo", c.hero);
    engine.LoadScene(scene);
    engine.Frame();
    zx::World& world = engine.world();
    EXPECT_NE(world.Find("Level" + std::to_string(c.playedLevel)), nullptr);
    const EnemyWaveSystem* waves = EnemyWaveSystem::instance.get();
    ASSERT_NE(waves, nullptr);
    // Comparing the wave count with the level's data shows that the fight was set up from the same
    // level as the street found above.
    EXPECT_EQ(waves->WaveCount(), static_cast<int>(LevelData::Get(c.playedLevel)->waves.size()));
    zx::GameObject* hero = world.FindWithTag("Player");
    ASSERT_NE(hero, nullptr);
    // The hero is recognised by its walk speed, which has to be the one the catalogue gives for
    // playedHero.
    EXPECT_FLOAT_EQ(hero->GetComponent<PlayerMovement>()->walkSpeed, HeroCatalog::Get(c.playedHero).walkSpeed);
    // An empty string starts with its terminating zero, so this is false for the cases without a
    // log line. The expected text begins with the scene's name, so a line logged for "InGame"
    // cannot be counted in the pass for "Game".
    if (*c.logLine) {
      EXPECT_EQ(LogCount(std::string(scene) + c.logLine), 1);
    } else {
      EXPECT_EQ(LogCount(std::string(scene) + ": no level " + std::to_string(c.level) + "; level " +
                         std::to_string(c.playedLevel) + " starts instead"),
                0);
    }
  }
}

// The cases cover both ends of the level range: 0 and -4 become 1, and 31 becomes 30. An unknown
// hero 12 becomes hero 1 and leaves level 7 as it is. The names become part of the test names, so
// they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Profiles, LevelSceneFromProfile,
    ::testing::Values(ProfileCase{"FirstLevel", 1, 1, 1, 1, ""},
                      ProfileCase{"SecondMap", 22, 3, 22, 3, ""},
                      ProfileCase{"LevelZero", 0, 1, 1, 1, ": no level 0; level 1 starts instead"},
                      ProfileCase{"NegativeLevel", -4, 2, 1, 2, ": no level -4; level 1 starts instead"},
                      ProfileCase{"PastTheLastLevel", 31, 1, 30, 1, ": no level 31; level 30 starts instead"},
                      ProfileCase{"UnknownHero", 7, 12, 7, 1, ": no hero 12; hero 1 fights instead"}),
    [](const ::testing::TestParamInfo<ProfileCase>& info) { return std::string(info.param.name); });

class InGameSceneTest : public ::testing::Test {
protected:
  InGameSceneTest() : engine(zx::testsupport::QuietOptions()) {}
  // The level number must be stored before LoadScene. The second frame is the first one that runs
  // with the new scene in place, so the tests see it after a frame of play.
  void Load(int level) {
    zx::Prefs::SetInt("Level", level);
    engine.LoadScene("InGame");
    engine.Frame();  // the load happens at the end of this frame
    engine.Frame();
  }
  zx::World& world() { return engine.world(); }
  zx::Engine engine;
};

TEST_F(InGameSceneTest, HasTheFightsScreensCameraAndWaveCounter) {
  Load(5);
  const UIManager* ui = UIManager::instance.get();
  ASSERT_NE(ui, nullptr);
  std::vector<std::string> names;
  for (const UI_Screen& s : ui->UIMenus) names.push_back(s.UI_Name);
  for (const char* screen : {"HUD", "TouchScreenControls", "GameOver", "LevelComplete"})
    EXPECT_NE(std::find(names.begin(), names.end(), screen), names.end()) << screen;
  EXPECT_TRUE(ui->IsShown("HUD"));
  EXPECT_FALSE(ui->IsShown("LevelComplete"));
  EXPECT_FALSE(world().Find("HandPointer")) << "shown only once a wave is cleared";
  zx::GameObject* camera = world().Find("Main Camera");
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(camera->GetComponent<CameraFollow>(), nullptr);
  // The camera has to follow the very object tagged as the player, hence the comparison of
  // pointers.
  EXPECT_EQ(camera->GetComponent<CameraFollow>()->target.get(), world().FindWithTag("Player"));
  ASSERT_NE(camera->GetComponent<zx::WorldView>(), nullptr);
  // The view is drawn from the zoom camera that CameraFollow holds, not from a separate eye.
  EXPECT_EQ(camera->GetComponent<zx::WorldView>()->eye.get(), camera->GetComponent<CameraFollow>()->zoomCam.get());
  EXPECT_NE(camera->GetComponent<zx::CameraShake>(), nullptr);
  EXPECT_NE(camera->GetComponent<zx::SlowMotionDelay>(), nullptr);
  zx::GameObject* counter = world().Find("WaveCounter");
  ASSERT_NE(counter, nullptr);
  // The counter shows the first of level 5's three waves from the start.
  EXPECT_EQ(counter->GetComponent<zx::Text>()->text, "Wave 1/3");
}

TEST_F(InGameSceneTest, FallingIntoAHoleKillsTheHeroAndRemembersWhereToPutItBack) {
  // The respawn point is static and outlives an engine, so it is cleared before the fall and again
  // at the end. A failed ASSERT skips the later reset, which is why the first one is needed too.
  HealthSystem::hasRespawnPoint = false;
  zx::Prefs::SetInt("HelpShowed", 1);
  Load(6);  // a hole at 31 to 32.5 on the near side, with its "Pos"
  zx::GameObject* hero = world().FindWithTag("Player");
  // Street positions count up while world x counts down, so 31.7 along the street is x -31.7,
  // inside the hole from 31 to 32.5.
  hero->transform().SetPosition({-31.7f, 0.2f, -2});
  engine.Advance(1);
  EXPECT_EQ(LogCount("Killer hit current hp 20"), 1);
  EXPECT_TRUE(hero->GetComponent<HealthSystem>()->isDead());
  ASSERT_TRUE(HealthSystem::hasRespawnPoint);
  // The point lies kRespawnBeforePit short of the hole's edge at 31, on the side the hero comes
  // from.
  EXPECT_NEAR(HealthSystem::lastRespawnPoint.x, -(31 - LevelData::kRespawnBeforePit), 0.01f);
  EXPECT_GT(HealthSystem::lastRespawnPoint.z, -0.5f) << "on the street beside the hole";
  engine.Advance(4);
  // The level flow keeps the point and offers the revive instead of the fight's game-over screen.
  const GameManager* gm = GameManager::instance.get();
  ASSERT_NE(gm, nullptr);
  ASSERT_NE(gm->reSpawnPoint.get(), nullptr);
  EXPECT_EQ(gm->reSpawnPoint->name(), "Pos");
  EXPECT_EQ(gm->currentPage(), "SaveMe");
  EXPECT_FALSE(UIManager::instance->IsShown("GameOver"));
  HealthSystem::hasRespawnPoint = false;
}

TEST_F(InGameSceneTest, TheEnemiesOfLaterWavesWaitUnseen) {
  Load(3);
  EXPECT_TRUE(world().Find("W1_Runner1") != nullptr);
  EXPECT_EQ(world().Find("W2_Thug1"), nullptr) << "inactive until its wave";
  // The second argument makes Find include inactive objects, so the thug exists already and is
  // only switched off.
  EXPECT_NE(world().Find("W2_Thug1", true), nullptr);
}

}  // namespace
}  // namespace scenetest
