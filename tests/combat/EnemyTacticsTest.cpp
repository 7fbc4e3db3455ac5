// Who attacks the hero at once: EnemyManager's tactics.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/EnemyManager.h"
#include "combat/EnemyWaveSystem.h"
#include "combat/PlayerCombat.h"
#include "tests/combat/EnemyFixture.h"

namespace combattest {
namespace {

// Tests start from Wave, which builds the scene and lets it run briefly, and then read the result
// through Count and through EnemyManager's static lists. The returned pointers keep spawn order,
// so enemies[0] is Thug1 and enemies[3] is Thug4, and the tests lean on that order.
class EnemyTacticsTest : public EnemyFixture {
protected:
  // `count` Thugs in one wave with `maxAttackers`, tactics handed out.
  std::vector<EnemyAI*> Wave(int count, int maxAttackers) {
    SpawnHero();
    EnemyWave wave;
    std::vector<EnemyAI*> enemies;
    for (int i = 0; i < count; ++i) {
      // The Thugs stand one unit apart, so a wave of four is at x = 4, 5, 6 and 7.
      EnemyAI& enemy = SpawnEnemy("Thug" + std::to_string(i + 1), {4.0f + static_cast<float>(i), 0, 0});
      wave.EnemyList.emplace_back(&enemy.gameObject());
      enemies.push_back(&enemy);
    }
    auto& waves = world().CreateObject("Waves").AddComponent<EnemyWaveSystem>();
    waves.MaxAttackers = maxAttackers;
    // The wave is copied in here, so its enemy list has to be complete before this line.
    waves.EnemyWaves = {wave};
    // Tactics are handed out while time passes, so without this wait the tests would read enemies
    // that have no role yet.
    Seconds(0.2);
    return enemies;
  }
  static int Count(const std::vector<EnemyAI*>& enemies, ENEMYTACTIC tactic) {
    int n = 0;
    // A dead enemy may still hold its last tactic, so it is skipped here; otherwise a fallen
    // attacker would be counted along with its replacement.
    for (const EnemyAI* e : enemies)
      if (!e->isDead && e->enemyTactic == tactic) ++n;
    return n;
  }
};

// `engaged` is the expected number of attackers, which is the smaller of the other two values.
struct TacticsCase {
  int enemies, maxAttackers, engaged;
};

class EnemyTacticsTable : public EnemyTacticsTest, public ::testing::WithParamInterface<TacticsCase> {};

TEST_P(EnemyTacticsTable, OnlyMaxAttackersEngageAndTheRestKeepMediumDistance) {
  const TacticsCase c = GetParam();
  const std::vector<EnemyAI*> enemies = Wave(c.enemies, c.maxAttackers);
  EXPECT_EQ(Count(enemies, ENEMYTACTIC::ENGAGE), c.engaged);
  // Together with the check above this accounts for the whole wave: no enemy may hold a third
  // tactic.
  EXPECT_EQ(Count(enemies, ENEMYTACTIC::KEEPMEDIUMDISTANCE), c.enemies - c.engaged);
  EXPECT_EQ(static_cast<int>(EnemyManager::enemiesAttackingPlayer.size()), c.engaged);
}

// Four enemies with room for three leave one waiting, three with room for one leave two waiting,
// and a limit of five on a wave of two lets both attack.
INSTANTIATE_TEST_SUITE_P(Waves, EnemyTacticsTable,
                         ::testing::Values(TacticsCase{4, 3, 3}, TacticsCase{3, 1, 1}, TacticsCase{2, 5, 2}));

TEST_F(EnemyTacticsTest, TheLastStartedWaitsAndTakesOverWhenAnAttackerDies) {
  const std::vector<EnemyAI*> enemies = Wave(4, 3);
  // With three places for four enemies, the one left over is the last in start order.
  EXPECT_EQ(enemies[3]->enemyTactic, ENEMYTACTIC::KEEPMEDIUMDISTANCE);
  HealthOf(enemies[0]->gameObject()).SubstractHealth(1000);
  EXPECT_TRUE(enemies[0]->isDead);
  // Still three, because Count passes over the dead enemies[0] and the former waiter fills its
  // place. No frame runs in between, so the handover happens within the killing blow.
  EXPECT_EQ(Count(enemies, ENEMYTACTIC::ENGAGE), 3);
  EXPECT_EQ(enemies[3]->enemyTactic, ENEMYTACTIC::ENGAGE);
  EXPECT_EQ(EnemyManager::EnemyCount(), 3);
}

TEST_F(EnemyTacticsTest, EnemiesDestroyedTogetherLeaveTheTacticsAsOneByOne) {
  const std::vector<EnemyAI*> enemies = Wave(6, 3);
  // Compares by identity: an enemy is listed when some reference on the list points to that same
  // object.
  auto listed = [](const std::vector<zx::Ref<EnemyActions>>& list, const EnemyAI* enemy) {
    return std::any_of(list.begin(), list.end(), [&](const zx::Ref<EnemyActions>& r) { return r.get() == enemy; });
  };
  // Two attackers gone in one frame: the next two waiting in start order step in.
  world().Destroy(enemies[0]->gameObject());
  world().Destroy(enemies[1]->gameObject());
  Frames(1);
  EXPECT_EQ(EnemyManager::EnemyCount(), 4);
  // Of the first attackers 0, 1 and 2 only 2 is left, so 3 and 4 fill the two free places and 5
  // goes on waiting.
  for (int i : {2, 3, 4}) EXPECT_EQ(enemies[i]->enemyTactic, ENEMYTACTIC::ENGAGE) << i;
  EXPECT_EQ(enemies[5]->enemyTactic, ENEMYTACTIC::KEEPMEDIUMDISTANCE);
  EXPECT_EQ(EnemyManager::enemiesAttackingPlayer.size(), 3u);
  for (int i : {2, 3, 4}) EXPECT_TRUE(listed(EnemyManager::enemiesAttackingPlayer, enemies[i])) << i;

  // A dead body taken away later changes nobody's tactic.
  HealthOf(enemies[2]->gameObject()).SubstractHealth(1000);
  // The tactics are recorded after the death and after this forced change, so the comparison below
  // sees nothing but the effect of removing the body. A removal that handed out tactics afresh
  // could undo what was set here.
  EnemyManager::setAgressive(*enemies[5]);
  const std::vector<ENEMYTACTIC> before = {enemies[3]->enemyTactic, enemies[4]->enemyTactic, enemies[5]->enemyTactic};
  world().Destroy(enemies[2]->gameObject());
  Frames(1);
  EXPECT_EQ((std::vector<ENEMYTACTIC>{enemies[3]->enemyTactic, enemies[4]->enemyTactic, enemies[5]->enemyTactic}),
            before);

  // The whole scene at once: nothing is left on the lists.
  world().UnloadScene();
  // The lists are static and outlive the scene, so entries left on them would carry over into the
  // next one.
  EXPECT_EQ(EnemyManager::EnemyCount(), 0);
  EXPECT_TRUE(EnemyManager::activeEnemies.empty());
  EXPECT_TRUE(EnemyManager::enemiesAttackingPlayer.empty());
}

TEST_F(EnemyTacticsTest, AStaggeredWaiterBecomesAggressiveAndAnotherStepsBack) {
  const std::vector<EnemyAI*> enemies = Wave(4, 3);
  EnemyAI& waiter = *enemies[3];
  // The blow is struck directly and no frame follows, so the swap of roles has to be finished when
  // Hit returns.
  waiter.Hit(Blow(hero, 1));
  EXPECT_EQ(waiter.enemyState, UNITSTATE::HIT);
  EXPECT_EQ(waiter.enemyTactic, ENEMYTACTIC::ENGAGE);
  // The limit of three still holds: the waiter takes a place, so one attacker, here the first
  // started, has to give its own up.
  EXPECT_EQ(enemies[0]->enemyTactic, ENEMYTACTIC::KEEPMEDIUMDISTANCE);
  EXPECT_EQ(Count(enemies, ENEMYTACTIC::ENGAGE), 3);
}

TEST_F(EnemyTacticsTest, WithoutAWaveSystemThreeMayAttack) {
  EXPECT_EQ(EnemyManager::MaxEnemyAttacking(), 3);
  // One enemy is enough here, since only the wave system's own limit of 2 is wanted in place of
  // the default.
  Wave(1, 2);
  EXPECT_EQ(EnemyManager::MaxEnemyAttacking(), 2);
}

TEST_F(EnemyTacticsTest, AForcedTacticReachesEveryActiveEnemy) {
  const std::vector<EnemyAI*> enemies = Wave(3, 3);
  EnemyManager::ForceEnemyTactic(ENEMYTACTIC::STANDSTILL);
  EXPECT_EQ(Count(enemies, ENEMYTACTIC::STANDSTILL), 3);
  // Taken after the order is given, so movement from the first 0.2 seconds does not count.
  const float before = enemies[0]->transform().position().x;
  Seconds(1);
  EXPECT_FLOAT_EQ(enemies[0]->transform().position().x, before) << "standing still";
  EXPECT_EQ(enemies[0]->enemyState, UNITSTATE::IDLE);
}

TEST_F(EnemyTacticsTest, TheHerosDeathStopsEveryAIAndItsReviveWakesThem) {
  const std::vector<EnemyAI*> enemies = Wave(2, 3);
  HealthOf(*hero).SubstractHealth(1000);
  // Checked without running a frame: the hero's death reaches the enemies during the
  // SubstractHealth call itself.
  for (const EnemyAI* e : enemies) EXPECT_FALSE(e->enableAI);
  hero->GetComponent<PlayerCombat>()->GiveLife();
  for (const EnemyAI* e : enemies) EXPECT_TRUE(e->enableAI);
}

}  // namespace
}  // namespace combattest
