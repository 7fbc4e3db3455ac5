// Waves: which enemies fight when, and the end of the level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/AreaColliderTrigger.h"
#include "combat/EnemyActions.h"
#include "combat/EnemyWaveSystem.h"
#include "combat/GameManagerLink.h"
#include "combat/UIManager.h"
#include "platform/core/ClassDB.h"
#include "platform/core/Records.h"
#include "platform/core/Transform.h"
#include "platform/effects/SlowMotionDelay.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "scenes/levels/LevelScreens.h"
#include "tests/combat/EnemyFixture.h"

namespace combattest {

// A stand-in for the level flow's game manager, reached by name.
class WaveTestGameManager : public zx::Component {
public:
  // Static, so a test can read the calls without holding the component. The list also outlives a
  // test, which is why its user clears it first.
  static inline std::vector<std::string> calls;
  void TweenLevelCompleted() { calls.push_back("TweenLevelCompleted"); }
  void UnlockLevel() { calls.push_back("UnlockLevel"); }
};

namespace {

// Waves of Runners along the street (towards -x), each closed by an area
// box 8 units further on; the hero and its screens (with "LevelComplete").
class EnemyWaveSystemTest : public EnemyFixture {
protected:
  // The order matters: the level screens are added to a UIManager that is looked up and
  // dereferenced at once, so one must already exist in the world by then.
  EnemyWaveSystemTest() {
    SpawnHero({0, 0, 0});
    world().CreateObject("Main Camera").AddComponent<zx::SlowMotionDelay>();
    LevelScreens::Add(world(), *world().FindObjectOfType<UIManager>(true), 1);
  }

  // Adds a wave system with one wave per entry of `sizes`, the entry being the number of enemies.
  // A pointer carries the result out of the inner block, because the batch has to end before the
  // frame runs.
  EnemyWaveSystem& Build(const std::vector<int>& sizes) {
    EnemyWaveSystem* built = nullptr;
    {
      // As in a scene builder: the fields are set before the wave system wakes.
      zx::World::Batch batch(world());
      built = &Fill(sizes);
    }
    // The frame comes after the batch has closed, so the system starts with its waves complete.
    Frames(1);
    return *built;
  }
  EnemyWaveSystem& Fill(const std::vector<int>& sizes) {
    auto& system = world().CreateObject("Waves").AddComponent<EnemyWaveSystem>();
    for (std::size_t w = 0; w < sizes.size(); ++w) {
      EnemyWave wave;
      wave.WaveName = "Wave" + std::to_string(w + 1);
      // The areas lie at x = -8, -16, -24 and so on, one for each wave.
      const float end = -8.0f * static_cast<float>(w + 1);
      zx::GameObject& area = world().CreateObject(wave.WaveName + "Area");
      area.layer = zx::Layers::NameToLayer("Environment");
      area.transform().localPosition = {end, 1.5f, 0};
      auto& box = area.AddComponent<zx::BoxCollider>();
      // With its centre at height 1.5 the box reaches from the ground to y = 3. It is 0.6 thick
      // along the street and covers z from -3 to 3, so wave 1's box spans x from -8.3 to -7.7.
      box.size = {0.6f, 3, 6};
      wave.AreaCollider = &box;
      for (int i = 0; i < sizes[w]; ++i) {
        // Enemies stand on the hero's side of their own area: wave 1 at x = -4, -3 and so on, wave
        // 2 at x = -12, -11 and so on.
        EnemyAI& enemy = SpawnEnemy(wave.WaveName + "_" + std::to_string(i + 1),
                                    {end + 4 + static_cast<float>(i), 0, 0}, "Runner");
        wave.EnemyList.emplace_back(&enemy.gameObject());
        // One flat list across the waves: after Build({1, 2}), enemies[1] is Wave2_1.
        enemies.push_back(&enemy);
      }
      // The wave is copied into the system, so changes to the local one after this would be lost.
      system.EnemyWaves.push_back(wave);
    }
    return system;
  }
  void Kill(EnemyAI& enemy) { HealthOf(enemy.gameObject()).SubstractHealth(1000); }
  // Kills the living enemies whose names begin with `prefix`. "Wave1" would also match "Wave10_1",
  // so this suits levels of fewer than ten waves.
  void KillWave(const std::string& prefix) {
    for (EnemyAI* e : enemies)
      if (!e->isDead && e->gameObject().name().rfind(prefix, 0) == 0) Kill(*e);
  }
  // False both for an object that is switched off and for a name that is not found, so a misspelt
  // name would let an EXPECT_FALSE pass.
  bool Active(const std::string& name) {
    zx::GameObject* object = world().Find(name, true);
    return object && object->activeInHierarchy();
  }
  UIManager& Ui() { return *UIManager::instance; }

  std::vector<EnemyAI*> enemies;
};

TEST_F(EnemyWaveSystemTest, OnlyTheFirstWaveFightsAtFirst) {
  EnemyWaveSystem& waves = Build({2, 1});
  EXPECT_EQ(waves.currentWave, 0);
  EXPECT_TRUE(Active("Wave1_1"));
  EXPECT_TRUE(Active("Wave1_2"));
  EXPECT_FALSE(Active("Wave2_1"));
  EXPECT_TRUE(Active("Wave1Area"));
  EXPECT_FALSE(Active("Wave2Area"));
  EXPECT_EQ(waves.EnemiesLeft(), 2);
}

TEST_F(EnemyWaveSystemTest, AWaveWithoutEnemiesIsLeftOut) {
  EnemyWaveSystem& waves = Build({1, 0, 1});
  // The empty wave is dropped from the list and later ones move up, so indices no longer match the
  // order given to Build: Wave3 ends up at index 1.
  EXPECT_EQ(waves.WaveCount(), 2);
  EXPECT_EQ(LogCount("EnemyWaveSystem: Wave2 has no enemies and is left out"), 1);
  EXPECT_FALSE(Active("Wave2Area"));
  EXPECT_EQ(waves.EnemyWaves[1].WaveName, "Wave3");
}

TEST_F(EnemyWaveSystemTest, NoWavesAtAllIsReportedAndNothingEnds) {
  EnemyWaveSystem& waves = Build({});
  EXPECT_EQ(LogCount("EnemyWaveSystem: no enemy waves in this level"), 1);
  // Long enough for a delayed ending to show: a level with no waves must not count as one whose
  // waves are all beaten.
  Seconds(3);
  EXPECT_FALSE(waves.levelComplete);
}

TEST_F(EnemyWaveSystemTest, AClearedAreaOpensAndTheHeroWalkingInStartsTheNextWave) {
  EnemyWaveSystem& waves = Build({1, 2});
  KillWave("Wave1");
  // The wave number moves on as soon as the area is cleared, while the enemies of that wave are
  // still switched off. So currentWave does not tell whether the wave is already fighting.
  EXPECT_EQ(waves.currentWave, 1);
  EXPECT_FALSE(Active("Wave2_1")) << "the next wave waits for the hero";
  zx::GameObject* area = world().Find("Wave1Area");
  ASSERT_NE(area, nullptr);
  EXPECT_TRUE(area->GetComponent<zx::BoxCollider>()->isTrigger);
  EXPECT_NE(area->GetComponent<AreaColliderTrigger>(), nullptr);
  EXPECT_TRUE(Active("Wave2Area"));
  // Puts the hero in the middle of the first area box, which is a trigger by now.
  hero->transform().SetPosition({-8, 0, 0});
  Frames(2);
  EXPECT_TRUE(Active("Wave2_1"));
  EXPECT_TRUE(Active("Wave2_2"));
  EXPECT_FALSE(Active("Wave1Area"));
  // The new enemies need a moment to be given their tactics.
  Seconds(0.2);
  EXPECT_EQ(enemies[1]->enemyTactic, ENEMYTACTIC::ENGAGE);
}

TEST_F(EnemyWaveSystemTest, AHeroKnockedPastTheAreaIsStillReachedAndTheNextWaveStartsAtOnce) {
  EnemyWaveSystem& waves = Build({1, 1});
  // Fill gives the area a layer but no tag, so the tag is set by hand for this case.
  world().Find("Wave1Area")->tag = EnemyActions::kWaveAreaTag;
  // The hero is now beyond the box, whose far side is at x = -8.3, while the enemy starts at x =
  // -4 on the near side. To reach the hero it has to cross the box.
  hero->transform().SetPosition({-9.5f, 0, 0});
  Seconds(5);
  EXPECT_LT(enemies[0]->transform().position().x, -8) << "walked through the area box to the hero";
  KillWave("Wave1");
  EXPECT_EQ(waves.currentWave, 1);
  // No frame runs after the kill, so the hero's place is judged when the wave ends and not by a
  // later trigger entry.
  EXPECT_TRUE(Active("Wave2_1")) << "the hero is in the next area already";
  EXPECT_FALSE(Active("Wave1Area"));
}

TEST_F(EnemyWaveSystemTest, OnlyTheHeroOpensTheNextWave) {
  EnemyWaveSystem& waves = Build({1, 1});
  KillWave("Wave1");
  // Stands inside the opened box, at its centre in x and within its z range of -3 to 3, so the
  // trigger has something other than the hero to react to.
  EnemyAI& stranger = SpawnEnemy("Stranger", {-8, 0, 2});
  Frames(3);
  EXPECT_FALSE(Active("Wave2_1"));
  // Makes sure the Stranger really is there; otherwise the wave staying off would prove nothing.
  EXPECT_TRUE(stranger.gameObject().activeInHierarchy());
  EXPECT_EQ(waves.currentWave, 1);
}

TEST_F(EnemyWaveSystemTest, WithSpawnEnemyNextTheNextWaveStartsAtOnce) {
  EnemyWaveSystem& waves = Build({1, 1});
  // Set after the system has woken, which is early enough because it matters when a wave is
  // cleared. The hero stays at the start here.
  waves.spawnEnemyNext = true;
  KillWave("Wave1");
  EXPECT_TRUE(Active("Wave2_1"));
}

TEST_F(EnemyWaveSystemTest, TheLastEnemyOfTheLastWaveEndsTheLevelExactlyOnce) {
  EnemyWaveSystem& waves = Build({1, 1});
  waves.activateSlowMotionOnLastHit = true;
  int ended = 0;
  // The event is static and the listener writes to a local variable, so it has to be removed
  // before the test returns. Otherwise a later level's end would write to a variable that is gone.
  const auto token = EnemyWaveSystem::onLevelComplete.Add([&] { ++ended; });
  KillWave("Wave1");
  hero->transform().SetPosition({-8, 0, 0});
  Frames(2);
  Kill(*enemies[1]);
  EXPECT_TRUE(waves.levelComplete);
  // One past the last index: with two waves, 0 and 1 are the waves and 2 means none is left.
  EXPECT_EQ(waves.currentWave, 2);
  EXPECT_EQ(zx::Records::Count("effect", "slowmotion"), 1);
  EXPECT_FALSE(Ui().IsShown(EnemyWaveSystem::kLevelCompleteScreen)) << "the slow motion plays first";
  // Damage to a unit already at zero sends its death message again, and that must not end the
  // level a second time.
  HealthOf(enemies[1]->gameObject()).SubstractHealth(5);  // "Death" once more
  // The ending waits for the slow motion, so the checks come half a second after its duration.
  Seconds(waves.effectDuration + 0.5);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(LogCount("Level complete"), 1);
  EXPECT_TRUE(Ui().IsShown(EnemyWaveSystem::kLevelCompleteScreen));
  EXPECT_FALSE(Ui().IsShown(UIManager::kHudScreen));
  // More time for a second ending to turn up, if the repeated death had queued one.
  Seconds(3);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(LogCount("Level complete"), 1);
  EnemyWaveSystem::onLevelComplete.Remove(token);
}

TEST_F(EnemyWaveSystemTest, WithAGameManagerTheLevelFlowCompletesTheLevelAndTheHeroLeaves) {
  // A static local registers the class once per process, even when the test is repeated. The plus
  // sign turns the lambda into a plain function pointer.
  static const bool registered = zx::ClassDB::Register<WaveTestGameManager>(
      "WaveTestGameManager", +[](zx::ClassBuilder<WaveTestGameManager>& c) {
        c.method("TweenLevelCompleted", &WaveTestGameManager::TweenLevelCompleted);
        c.method("UnlockLevel", &WaveTestGameManager::UnlockLevel);
      });
  ASSERT_TRUE(registered);
  WaveTestGameManager::calls.clear();
  GameManagerLink::className = "WaveTestGameManager";
  world().CreateObject("GameManager").AddComponent<WaveTestGameManager>();
  // The raw `hero` pointer cannot tell that its object is gone, whereas this reference turns
  // false. Nothing after the level's end may use `hero`.
  const zx::ObjectRef heroRef = hero;
  Build({1});
  KillWave("Wave1");
  Seconds(0.5);
  // Comparing the whole list checks the order as well, and that neither method was called twice.
  EXPECT_EQ(WaveTestGameManager::calls, (std::vector<std::string>{"TweenLevelCompleted", "UnlockLevel"}));
  EXPECT_FALSE(heroRef) << "the hero is taken out of the scene";
  EXPECT_FALSE(Ui().IsShown(EnemyWaveSystem::kLevelCompleteScreen));
}

TEST_F(EnemyWaveSystemTest, TheHandPointerShowsOnceAWaveIsClearedAndHidesWhenTheNextStarts) {
  zx::GameObject& pointer = world().CreateObject("Pointer");
  EnemyWaveSystem& waves = Build({1, 1});
  waves.handPointer = &pointer;
  // The pointer is handed over after the system has started, so it is hidden explicitly to begin
  // from a known state.
  waves.HideHandPointer();
  KillWave("Wave1");
  EXPECT_FALSE(pointer.activeSelf());
  // The delay is read from the system, so the test still holds when the value changes.
  Seconds(waves.handPointerDelay + 0.1);
  EXPECT_TRUE(pointer.activeSelf());
  hero->transform().SetPosition({-8, 0, 0});
  Frames(2);
  EXPECT_FALSE(pointer.activeSelf());
}

}  // namespace
}  // namespace combattest
