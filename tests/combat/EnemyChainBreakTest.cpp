// How an enemy breaks a chain of blows: it strikes back after a number of
// hits in a row, an armoured attack goes on through hits, and it may guard
// while staggered. Each way is off unless the enemy's type asks for it.
#include <gtest/gtest.h>

#include "combat/EnemyAI.h"
#include "tests/combat/EnemyFixture.h"

namespace combattest {
namespace {

// A Thug hit by a bare attacker at +x, with every way of breaking a chain off
// until a test turns one on.
class EnemyChainBreakTest : public EnemyFixture {
protected:
  EnemyChainBreakTest() : enemy(SpawnEnemy("Thug", {0, 0, 0})) {
    attacker = &world().CreateObject("Attacker");
    attacker->transform().localPosition = {1, 0, 0};
    enemy.counterAfterHits = 0;
    enemy.guardInChainChance = 0;
    enemy.armouredAttack = -1;
    enemy.defendChance = 0;
    Frames(1);
  }
  int Hp() { return HealthOf(enemy.gameObject()).CurrentHp; }
  // `count` blows of 1, `gap` seconds apart.
  void Chain(int count, double gap = 0.2) {
    for (int i = 0; i < count; ++i) {
      if (i > 0) Seconds(gap);
      enemy.Hit(Blow(attacker, 1));
    }
  }

  EnemyAI& enemy;
  zx::GameObject* attacker = nullptr;
};

TEST_F(EnemyChainBreakTest, AfterItsCountOfHitsInARowTheNextBlowIsAnsweredByAnArmouredCounter) {
  enemy.counterAfterHits = 3;
  enemy.counterAttack = 1;
  Chain(3);
  EXPECT_EQ(enemy.enemyState, UNITSTATE::HIT) << "three blows stagger as usual";
  const int before = Hp();
  Seconds(0.2);
  enemy.Hit(Blow(attacker, 1));
  EXPECT_EQ(Hp(), before - 1) << "the fourth still hurts";
  EXPECT_EQ(enemy.enemyState, UNITSTATE::ATTACK);
  EXPECT_EQ(enemy.lastAttack.animTrigger, enemy.AttackList[1].animTrigger);
  EXPECT_TRUE(enemy.armoured);
  // A blow during the counter hurts but does not stop it.
  enemy.Hit(Blow(attacker, 1));
  EXPECT_EQ(Hp(), before - 2);
  EXPECT_EQ(enemy.enemyState, UNITSTATE::ATTACK);
  EXPECT_EQ(enemy.hitsInChain, 0) << "the chain starts again";
  ASSERT_TRUE(RunUntil(enemy, UNITSTATE::IDLE, 2));
  EXPECT_FALSE(enemy.armoured);
}

TEST_F(EnemyChainBreakTest, BlowsFurtherApartThanTheChainWindowNeverCount) {
  enemy.counterAfterHits = 2;
  Chain(6, enemy.chainWindow + 0.2);
  EXPECT_EQ(enemy.enemyState, UNITSTATE::HIT);
  EXPECT_EQ(enemy.hitsInChain, 1);
}

TEST_F(EnemyChainBreakTest, WithoutACountTheChainIsNeverBroken) {
  Chain(8);
  EXPECT_EQ(enemy.enemyState, UNITSTATE::HIT);
  EXPECT_FALSE(enemy.armoured);
}

TEST_F(EnemyChainBreakTest, AKnockDownEndsTheChain) {
  enemy.counterAfterHits = 3;
  Chain(3);
  DamageObject down = Blow(attacker, 1);
  down.knockDown = true;
  enemy.Hit(down);
  EXPECT_EQ(enemy.hitsInChain, 0);
  EXPECT_EQ(enemy.enemyState, UNITSTATE::KNOCKDOWN);
}

TEST_F(EnemyChainBreakTest, ItsArmouredAttackGoesOnThroughBlowsItsOthersDoNot) {
  enemy.armouredAttack = 0;
  for (const int attack : {0, 1}) {
    SCOPED_TRACE(attack);
    ASSERT_TRUE(RunUntil(enemy, UNITSTATE::IDLE, 3));
    enemy.AttackCounter = attack;
    enemy.PickRandomAttack = false;
    enemy.Attack();
    ASSERT_EQ(enemy.enemyState, UNITSTATE::ATTACK);
    const int before = Hp();
    enemy.Hit(Blow(attacker, 1));
    EXPECT_EQ(Hp(), before - 1);
    EXPECT_EQ(enemy.enemyState, attack == 0 ? UNITSTATE::ATTACK : UNITSTATE::HIT);
  }
}

struct GuardCase {
  const char* name;
  int chance;
  bool overrideDefence;
  bool guards;
};

class EnemyGuardInChainTest : public EnemyChainBreakTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(EnemyGuardInChainTest, WhileStaggeredItGuardsByItsOwnChance) {
  const GuardCase c = GetParam();
  enemy.guardInChainChance = c.chance;
  enemy.defendChance = 100;  // its ordinary defence does not reach a staggered enemy
  for (int blow = 0; blow < 20; ++blow) {
    HealthOf(enemy.gameObject()).AddHealth(100);
    enemy.enemyState = UNITSTATE::HIT;
    DamageObject d = Blow(attacker, 1);
    d.DefenceOverride = c.overrideDefence;
    enemy.Hit(d);
    ASSERT_EQ(enemy.enemyState == UNITSTATE::DEFEND, c.guards) << "blow " << blow;
    ASSERT_EQ(Hp() == HealthOf(enemy.gameObject()).MaxHp, c.guards) << "blow " << blow;
  }
}

INSTANTIATE_TEST_SUITE_P(Chances, EnemyGuardInChainTest,
                         ::testing::Values(GuardCase{"NeverAtZero", 0, false, false},
                                           GuardCase{"AlwaysAtHundred", 100, false, true},
                                           GuardCase{"NotAgainstAnUnblockableBlow", 100, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace combattest

namespace combattest {
namespace {

// An enemy thrown clear of the street falls out of the fight instead of
// falling for ever, so that its wave can still be cleared.
TEST_F(EnemyChainBreakTest, AnEnemyFallenFarBelowTheStreetIsOutOfTheFight) {
  int removed = 0;
  const auto token = EnemyActions::OnUnitDestroy.Add([&](zx::GameObject*) { ++removed; });
  enemy.transform().localPosition = {0, EnemyActions::kFellOutBelow - 1, 0};
  Seconds(0.1);
  EXPECT_TRUE(enemy.isDead);
  EXPECT_EQ(Hp(), 0);
  EXPECT_EQ(removed, 1);
  EnemyActions::OnUnitDestroy.Remove(token);
}

}  // namespace
}  // namespace combattest
