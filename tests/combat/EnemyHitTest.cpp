// How an enemy takes the hero's blows: defence, stagger, knock-down, the
// ground, and death.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "combat/EnemyActions.h"
#include "combat/EnemyManager.h"
#include "platform/core/Records.h"
#include "platform/core/World.h"
#include "tests/combat/EnemyFixture.h"

namespace combattest {
namespace {

// One Thug without a hero to chase, hit by a bare attacker standing at +x.
// Its ways of breaking a chain (EnemyChainBreakTest) are switched off here.
class EnemyHitTest : public EnemyFixture {
protected:
  // The base class is constructed first, so the engine and floor exist when SpawnEnemy runs. The
  // single frame at the end lets the enemy start up with the settings made above it.
  EnemyHitTest() : enemy(SpawnEnemy("Thug", {0, 0, 0})) {
    enemy.counterAfterHits = 0;
    enemy.guardInChainChance = 0;
    attacker = &world().CreateObject("Attacker");
    attacker->transform().localPosition = {1, 0, 0};
    Frames(1);
  }
  int Hp() { return HealthOf(enemy.gameObject()).CurrentHp; }
  DamageObject KnockDownBlow() {
    DamageObject d = Blow(attacker, 2);
    d.knockDown = true;
    return d;
  }
  DamageObject GroundBlow() {
    DamageObject d = Blow(attacker, 3);
    d.isGroundAttack = true;
    return d;
  }
  // The long timeout keeps the enemy on the ground while a test strikes it. The knock-down itself
  // costs 2 health, so tests read Hp() after this call rather than assume a full bar.
  void LayDown() {
    enemy.KnockdownTimeout = 5;
    enemy.Hit(KnockDownBlow());
    ASSERT_TRUE(RunUntil(enemy, UNITSTATE::KNOCKDOWNGROUNDED, 3));
  }

  // Valid only while the enemy's object exists; a test that waits for the body to be removed must
  // not use it afterwards.
  EnemyAI& enemy;
  zx::GameObject* attacker = nullptr;
};

TEST_F(EnemyHitTest, AStaggerHurtsTurnsToTheBlowAndRecovers) {
  enemy.Hit(Blow(attacker, 3));
  // The Thug starts with 14 health, and the blow takes 3.
  EXPECT_EQ(Hp(), 11);
  EXPECT_EQ(enemy.enemyState, UNITSTATE::HIT);
  EXPECT_EQ(enemy.currentDirection, DIRECTION::Left) << "the attacker stands at larger x";
  EXPECT_EQ(zx::Records::Count("vfx", "HitEffect"), 1);
  EXPECT_TRUE(RunUntil(enemy, UNITSTATE::IDLE, enemy.hitRecoveryTime + 0.1));
  EXPECT_LT(enemy.transform().position().x, 0) << "pushed back, away from the blow";
}

TEST_F(EnemyHitTest, AKnockDownFliesLiesAndStandsUp) {
  enemy.Hit(KnockDownBlow());
  EXPECT_EQ(LogCount("KnockDown Sequence"), 1);
  EXPECT_EQ(enemy.enemyState, UNITSTATE::KNOCKDOWN);
  Seconds(0.1);
  EXPECT_GT(enemy.transform().position().y, 0) << "in the air";
  // Each wait starts where the one before ended, so together they check the order: flying, lying,
  // standing up, idle. The limits come from the enemy's own times plus 0.1 seconds of slack.
  ASSERT_TRUE(RunUntil(enemy, UNITSTATE::KNOCKDOWNGROUNDED, 3));
  EXPECT_LT(enemy.transform().position().x, -0.5f);
  EXPECT_EQ(zx::Records::Count("sound", "Drop"), 1);
  ASSERT_TRUE(RunUntil(enemy, UNITSTATE::STANDUP, enemy.KnockdownTimeout + 0.1));
  EXPECT_TRUE(RunUntil(enemy, UNITSTATE::IDLE, enemy.standUpTime + 0.1));
}

TEST_F(EnemyHitTest, KnockedDownInTheAirItOnlyFallsAndLands) {
  enemy.defendChance = 0;
  enemy.transform().SetPosition({0, 3, 0});
  enemy.Hit(KnockDownBlow());
  float highest = enemy.transform().position().y;
  // Steps frame by frame instead of using RunUntil, because the peak height has to be sampled on
  // the way. The 180 frames only bound the loop if the enemy never lands.
  for (int frame = 0; frame < 180 && enemy.enemyState != UNITSTATE::KNOCKDOWNGROUNDED; ++frame) {
    Frames(1);
    highest = std::max(highest, enemy.transform().position().y);
  }
  // It starts at y 3, so any upward push from the blow would raise the peak above that.
  EXPECT_LE(highest, 3.0f) << "no lift without ground to push off";
  EXPECT_EQ(enemy.enemyState, UNITSTATE::KNOCKDOWNGROUNDED);
  EXPECT_NEAR(enemy.transform().position().y, 0, 0.05f) << "on the floor";
  EXPECT_EQ(zx::Records::Count("sound", "Drop"), 1);
}

TEST_F(EnemyHitTest, WithoutAKnockDownAnimationAKnockDownBlowOnlyStaggers) {
  enemy.hasKnockDownAnimation = false;
  enemy.Hit(KnockDownBlow());
  EXPECT_EQ(enemy.enemyState, UNITSTATE::HIT);
  EXPECT_EQ(LogCount("KnockDown Sequence"), 0);
}

TEST_F(EnemyHitTest, LyingOnTheGroundOnlyAGroundAttackHurts) {
  LayDown();
  const int lying = Hp();
  enemy.Hit(Blow(attacker, 3));
  EXPECT_EQ(Hp(), lying) << "a normal punch passes over";
  EXPECT_EQ(enemy.enemyState, UNITSTATE::KNOCKDOWNGROUNDED);
  enemy.Hit(GroundBlow());
  EXPECT_EQ(Hp(), lying - 3);
  EXPECT_EQ(enemy.enemyState, UNITSTATE::GROUNDHIT);
  EXPECT_EQ(zx::Records::Count("sound", "EnemyGroundPunchHit"), 1);
  // The first ground blow moved the enemy from KNOCKDOWNGROUNDED to GROUNDHIT, and in that state a
  // second one is ignored. Health goes from 14 to 12 by the knock-down, to 9 by the first ground
  // blow, and stays there.
  enemy.Hit(GroundBlow());
  EXPECT_EQ(Hp(), lying - 3) << "one ground blow per fall";
}

TEST_F(EnemyHitTest, AfterAGroundHitItGetsUpOutOfReachUntilReady) {
  LayDown();
  enemy.Hit(GroundBlow());
  const int hurt = Hp();
  // LayDown set the timeout to 5, so this waits 5.1 seconds, just long enough for the stand-up
  // animation to begin.
  Seconds(enemy.KnockdownTimeout + 0.1);
  EXPECT_TRUE(enemy.animator->IsInState("StandUp")) << "getting up";
  EXPECT_EQ(enemy.enemyState, UNITSTATE::GROUNDHIT) << "not STANDUP, which blows reach";
  // Both kinds of blow are tried, since a state might shut out one and let the other through.
  enemy.Hit(Blow(attacker, 3));
  enemy.Hit(GroundBlow());
  EXPECT_EQ(Hp(), hurt);
  ASSERT_TRUE(RunUntil(enemy, UNITSTATE::IDLE, enemy.standUpTime + 0.1));
  enemy.Hit(Blow(attacker, 3));
  EXPECT_EQ(Hp(), hurt - 3) << "ready again, so hittable";
}

TEST_F(EnemyHitTest, InTheAirNothingLands) {
  enemy.Hit(KnockDownBlow());
  Seconds(0.1);
  // Read after the knock-down has taken its own 2, so that only the two blows struck in flight are
  // judged.
  const int flying = Hp();
  enemy.Hit(GroundBlow());
  enemy.Hit(Blow(attacker, 3));
  EXPECT_EQ(Hp(), flying);
}

// One row of the defence table: `state` is forced on the enemy before each blow, `overrideDefence`
// marks the blow as one that cannot be blocked, and `defends` is the outcome expected of all
// twenty blows.
struct DefenceCase {
  const char* name;
  int chance;
  bool overrideDefence;
  UNITSTATE state;
  bool canDefendDuringAttack;
  bool defends;
};

class EnemyDefenceTest : public EnemyHitTest, public ::testing::WithParamInterface<DefenceCase> {};

TEST_P(EnemyDefenceTest, DefendsByChanceInDefendableStatesAgainstBlowsThatAllowIt) {
  const DefenceCase c = GetParam();
  enemy.defendChance = c.chance;
  enemy.canDefendDuringAttack = c.canDefendDuringAttack;
  enemy.Awake();  // the defendable states follow canDefendDuringAttack
  // Twenty blows, each from a fresh state: a chance of 0 or 100 leaves no room for luck.
  for (int blow = 0; blow < 20; ++blow) {
    // Refilling keeps the enemy alive, as twenty blows of 1 would use up its 14 health. It also
    // makes the check simple: full health after the blow means it was blocked.
    HealthOf(enemy.gameObject()).AddHealth(100);
    // Set directly because the blow before left the enemy in another state, such as DEFEND or HIT,
    // which would decide the next result.
    enemy.enemyState = c.state;
    DamageObject d = Blow(attacker, 1);
    d.DefenceOverride = c.overrideDefence;
    enemy.Hit(d);
    ASSERT_EQ(Hp() == enemy.gameObject().GetComponent<HealthSystem>()->MaxHp, c.defends) << "blow " << blow;
    ASSERT_EQ(enemy.enemyState == UNITSTATE::DEFEND, c.defends) << "blow " << blow;
  }
  EXPECT_EQ(zx::Records::Count("sound", "DefendHit"), c.defends ? 20 : 0);
}

// The row's name becomes the end of the test's name, so it must be unique and, as GoogleTest
// requires, hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Chances, EnemyDefenceTest,
    ::testing::Values(DefenceCase{"NeverAtZero", 0, false, UNITSTATE::IDLE, false, false},
                      DefenceCase{"AlwaysAtHundred", 100, false, UNITSTATE::IDLE, false, true},
                      DefenceCase{"AlwaysWhileWalking", 100, false, UNITSTATE::WALK, false, true},
                      DefenceCase{"NotAgainstAnOverride", 100, true, UNITSTATE::IDLE, false, false},
                      DefenceCase{"NotDuringAnAttack", 100, false, UNITSTATE::ATTACK, false, false},
                      DefenceCase{"DuringAnAttackWhenAllowed", 100, false, UNITSTATE::ATTACK, true, true},
                      DefenceCase{"NotWhileStaggered", 100, false, UNITSTATE::HIT, false, false}),
    [](const ::testing::TestParamInfo<DefenceCase>& info) { return std::string(info.param.name); });

TEST_F(EnemyHitTest, TheDeathBlowTakesItOutOfTheFightOnceAndTheBodyGoesLater) {
  int removed = 0;
  const auto token = EnemyActions::OnUnitDestroy.Add([&](zx::GameObject* o) {
    EXPECT_EQ(o, &enemy.gameObject());
    ++removed;
  });
  // Watches the body without keeping it alive, so the test can ask about it after `enemy` has
  // become a dangling reference.
  const zx::ObjectRef body = &enemy.gameObject();
  enemy.Hit(Blow(attacker, 100));
  EXPECT_TRUE(enemy.isDead);
  EXPECT_EQ(enemy.enemyState, UNITSTATE::DEATH);
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(EnemyManager::EnemyCount(), 0);
  // Neither more damage at 0 health nor another blow may announce the death a second time; a
  // listener counting kills would otherwise count this enemy twice.
  HealthOf(enemy.gameObject()).SubstractHealth(5);  // "Death" again, at 0
  enemy.Hit(Blow(attacker, 5));
  EXPECT_EQ(removed, 1);
  Seconds(enemy.deathRemoveDelay + 2);
  EXPECT_FALSE(body) << "removed after lying a while";
  // The listener captures the local `removed` by reference, so it has to go before the test body
  // returns.
  EnemyActions::OnUnitDestroy.Remove(token);
}

}  // namespace
}  // namespace combattest
