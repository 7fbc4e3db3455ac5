// The hero's attacks: chains, combos, ground attacks, jump kick, weapons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/Weapon.h"
#include "platform/core/Log.h"
#include "platform/core/Records.h"
#include "platform/effects/CameraShake.h"
#include "tests/combat/FightFixture.h"

namespace combattest {
namespace {

// Drives the hero's attacks by key presses and reads the unit state, the chain index attackNum and
// the hits that dummies collect. A press starts an attack, its hit check follows a little later,
// and the hero is idle again when it ends; tests therefore let time pass before counting hits and
// wait for IDLE before a press meant as a new attack. Entry gives each chain entry a duration of
// 0.4 s and a combo window of 0.5 s, and the waits in the tests are chosen around these two.
DamageObject Entry(const std::string& trigger, int damage) {
  DamageObject d(damage, nullptr);
  d.animTrigger = trigger;
  d.duration = 0.4f;
  d.comboResetTime = 0.5f;
  d.CollSize = 1;
  d.collDistance = 0.7f;
  d.collHeight = 1;
  return d;
}

// The hero faces Left (towards +x), with a punch chain of three entries.
class PlayerAttackTest : public FightFixture {
protected:
  PlayerAttackTest() {
    SpawnHero();
    Face(DIRECTION::Left);
    // Replaces the chain the hero was spawned with. Damage is the index plus one, so the damage of
    // a hit tells which entry dealt it.
    combat().PunchCombo = {Entry("Punch1", 1), Entry("Punch2", 2), Entry("Punch3", 3)};
  }
  // An entry's box has size 1 at distance 0.7 and covers x 0.2 to 1.2, so a target at 0.9 is well
  // inside.
  TargetDummy& TargetInReach() { return SpawnTarget("Enemy", {0.9f, 0, 0}); }
  // One press of the punch key, and the frames for its clip's hit check.
  void Punch() {
    Press("z");
    // Shorter than the 0.4 s duration, so the attack is still running on return and Attack() gives
    // its index.
    Seconds(0.3);
  }
  int Attack() { return combat().attackNum; }
};

TEST_F(PlayerAttackTest, APunchStrikesTheTargetInFrontAtItsImpact) {
  TargetDummy& target = TargetInReach();
  Press("z");
  EXPECT_EQ(State(), UNITSTATE::PUNCH);
  EXPECT_EQ(Attack(), 0);
  Seconds(0.3);
  ASSERT_EQ(target.hits.size(), 1u);
  EXPECT_EQ(target.hits[0].damage, 1);
  EXPECT_EQ(target.hits[0].inflictor.get(), hero);
  EXPECT_TRUE(combat().targetHit);
  ASSERT_TRUE(RunUntil(UNITSTATE::IDLE, 1));
}

TEST_F(PlayerAttackTest, APressDuringAPunchContinuesTheChainAfterItsDuration) {
  TargetDummy& target = TargetInReach();
  Press("z");
  Frames(3);
  Press("z");
  // A press during a punch only sets this flag. The index moves on when the running attack is
  // over, so it is still 0 here.
  EXPECT_TRUE(combat().continuePunchCombo);
  EXPECT_EQ(Attack(), 0) << "the next entry waits for Ready";
  // With the three frames before it, this passes the 0.4 s of the first punch; the second has
  // begun but not yet ended.
  Seconds(0.4);
  EXPECT_EQ(Attack(), 1);
  EXPECT_EQ(combat().lastAttack.animTrigger, "Punch2");
  Seconds(0.3);
  ASSERT_EQ(target.hits.size(), 2u);
  EXPECT_EQ(target.hits[1].damage, 2);
}

TEST_F(PlayerAttackTest, AMissEndsTheChainWhenCombosNeedHits) {
  Press("z");
  Frames(3);
  Press("z");
  // With no target, the stored press is dropped when the punch ends, and the hero goes to idle
  // instead of the second entry.
  ASSERT_TRUE(RunUntil(UNITSTATE::IDLE, 1));
  EXPECT_FALSE(combat().continuePunchCombo);
  EXPECT_EQ(Attack(), 0);
  Press("z");
  EXPECT_EQ(Attack(), 0) << "the chain starts again";
}

TEST_F(PlayerAttackTest, WithoutTheHitRuleAMissStillContinues) {
  combat().comboContinueOnHit = false;
  Press("z");
  Frames(3);
  Press("z");
  // Just past the first entry's 0.4 s and well before the second would end at about 0.8 s, so the
  // hero is still punching.
  Seconds(0.45);
  EXPECT_EQ(Attack(), 1);
  EXPECT_EQ(State(), UNITSTATE::PUNCH);
}

TEST_F(PlayerAttackTest, PressesWithinTheComboWindowWalkTheChainAndWrapAfterTheLast) {
  // The target is needed because a combo goes on only after a hit, by default.
  TargetInReach();
  std::vector<int> entries;
  for (int i = 0; i < 4; ++i) {
    Punch();
    entries.push_back(Attack());
    ASSERT_TRUE(RunUntil(UNITSTATE::IDLE, 1));
  }
  // Four presses over three entries: after index 2 the chain wraps to 0.
  EXPECT_EQ(entries, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(PlayerAttackTest, APressAfterTheComboWindowStartsAtTheFirstEntry) {
  TargetInReach();
  Punch();
  ASSERT_TRUE(RunUntil(UNITSTATE::IDLE, 1));
  // Idle is reached about 0.4 s after the press, so the next press comes at about 1.0 s, later
  // than 0.4 + 0.5 = 0.9.
  Seconds(0.6);  // past duration + comboResetTime
  Punch();
  EXPECT_EQ(Attack(), 0);
}

TEST_F(PlayerAttackTest, ChangingToKicksRestartsTheChainOnlyWhenAsked) {
  TargetInReach();
  combat().KickCombo = {Entry("Kick1", 4), Entry("Kick2", 5)};
  combat().resetComboChainOnChangeCombo = true;
  Punch();
  ASSERT_TRUE(RunUntil(UNITSTATE::IDLE, 1));
  Press("x");
  EXPECT_EQ(State(), UNITSTATE::KICK);
  // The punch was entry 0, so a chain carried over would be at 1 and play Kick2.
  EXPECT_EQ(Attack(), 0);
  EXPECT_EQ(combat().lastAttack.animTrigger, "Kick1");
}

TEST_F(PlayerAttackTest, AnEntryWithoutATriggerIsNotPerformed) {
  combat().PunchCombo = {Entry("", 1)};
  Press("z");
  EXPECT_EQ(State(), UNITSTATE::IDLE);
}

TEST_F(PlayerAttackTest, AKnockedDownEnemyInFrontGetsTheGroundAttack) {
  struct Case {
    UNITSTATE enemyState;
    float enemyX;
    UNITSTATE expected;
  };
  // Only the first case meets all conditions. Each of the others breaks one: the enemy is not
  // lying down, is behind the hero, or is too far away.
  for (const Case& c : {Case{UNITSTATE::KNOCKDOWNGROUNDED, 1, UNITSTATE::GROUNDPUNCH},
                        Case{UNITSTATE::IDLE, 1, UNITSTATE::PUNCH},
                        Case{UNITSTATE::KNOCKDOWNGROUNDED, -1, UNITSTATE::PUNCH},
                        Case{UNITSTATE::KNOCKDOWNGROUNDED, 2, UNITSTATE::PUNCH}}) {
    zx::GameObject& enemy = Attacker("Lying", {c.enemyX, 0, 0});
    // The enemy's state comes from this roster entry, not from the object itself.
    roster.enemies = {{&enemy, c.enemyState}};
    Press("z");
    EXPECT_EQ(State(), c.expected) << "enemy at x " << c.enemyX;
    ASSERT_TRUE(RunUntil(UNITSTATE::IDLE, 2));
    // Outlasts the 0.5 s combo window, so the next case starts a fresh chain.
    Seconds(1);
    world().Destroy(enemy);
  }
}

TEST_F(PlayerAttackTest, TheJumpKickStrikesEachEnemyOncePerJump) {
  TargetDummy& target = SpawnTarget("Enemy", {0.6f, 0, 0});
  world().CreateObject("Camera").AddComponent<zx::CameraShake>();
  Press("space");
  // The jump has to be under way before the kick key, or the press would be an ordinary kick.
  Seconds(0.05);
  Press("x");
  EXPECT_EQ(State(), UNITSTATE::JUMPKICK);
  ASSERT_TRUE(RunUntil(UNITSTATE::LAND, 3));
  // The jump kick is checked along the whole jump, and the target stays in reach for more than one
  // check; it must still be struck only once, with one camera shake.
  ASSERT_EQ(target.hits.size(), 1u);
  EXPECT_EQ(target.hits[0].animTrigger, "JumpKick");
  EXPECT_EQ(zx::Records::Count("effect", "shake 0.1"), 1);
}

TEST_F(PlayerAttackTest, AWeaponOfOneUseIsSwungOnceAndThenDropped) {
  TargetDummy& target = TargetInReach();
  Weapon bat;
  bat.weaponName = "Bat";
  bat.playerHandPrefab = "BatInHand";
  bat.WeaponEndState = "BrokenBat";
  // The weapon brings its own damage: 6 on the target shows that the swing used it and not the
  // first punch, which deals 1.
  bat.damageObject = Entry("UseWeapon", 6);
  bat.useSound = "BatSwing";
  bat.breakSound = "BatBreak";
  combat().OnLoadWeapon(bat);
  EXPECT_EQ(zx::Log::Entries().back().text, "Loading Prefab");
  ASSERT_NE(world().Find("BatInHand"), nullptr);
  // The punch key swings the weapon while one is held, so no separate key is involved.
  Press("z");
  EXPECT_EQ(State(), UNITSTATE::USEWEAPON);
  EXPECT_EQ(zx::Records::Count("sound", "BatSwing"), 1);
  Seconds(0.6);
  ASSERT_EQ(target.hits.size(), 1u);
  EXPECT_EQ(target.hits[0].damage, 6);
  EXPECT_EQ(combat().GetCurrentWeapon(), nullptr);
  EXPECT_EQ(zx::Records::Count("sound", "BatBreak"), 1);
  EXPECT_NE(world().Find("BrokenBat"), nullptr);
  // The model in the hand is gone and the broken one takes its place, both found by the names set
  // above.
  EXPECT_EQ(world().Find("BatInHand"), nullptr);
}

TEST_F(PlayerAttackTest, AWeaponThatWearsOnHitsKeepsItsUsesWhenItMisses) {
  Weapon pipe;
  pipe.weaponName = "Pipe";
  pipe.timesToUse = 2;
  pipe.degenerateType = DEGENERATETYPE::DEGENERATEONHIT;
  pipe.damageObject = Entry("UseWeapon", 4);
  combat().OnLoadWeapon(pipe);
  Press("z");
  ASSERT_TRUE(RunUntil(UNITSTATE::IDLE, 1));
  ASSERT_NE(combat().GetCurrentWeapon(), nullptr);
  EXPECT_EQ(combat().GetCurrentWeapon()->timesToUse, 2);
}

TEST_F(PlayerAttackTest, PunchNearAPickupPicksItUpInsteadOfPunching) {
  zx::GameObject& pickup = Attacker("Pickup", {0.5f, 0, 0});
  // The offer is made and withdrawn by direct calls, so only the hero's side is tested, without
  // any range check.
  combat().ItemInRange(&pickup);
  EXPECT_EQ(zx::Log::Entries().back().text, "Interactwithitme");
  Press("z");
  EXPECT_EQ(State(), UNITSTATE::PICKUPITEM);
  ASSERT_TRUE(RunUntil(UNITSTATE::IDLE, 1));
  combat().ItemOutOfRange(&pickup);
  // With the offer withdrawn, the same key is a plain punch again.
  Press("z");
  EXPECT_EQ(State(), UNITSTATE::PUNCH);
}

}  // namespace
}  // namespace combattest
