// How an enemy's hit lands on the hero: threshold, block, stagger,
// knock-down, defeat and revive.
#include <gtest/gtest.h>

#include <string>

#include "combat/GameManagerLink.h"
#include "combat/InputManager.h"
#include "combat/UIManager.h"
#include "platform/core/ClassDB.h"
#include "platform/core/Records.h"
#include "tests/combat/FightFixture.h"

namespace combattest {

// Plays the level flow: counts the revive offers it is asked for.
class FakeLevelFlow : public zx::Component {
public:
  int saveMeCalls = 0;
  void OnSaveMe() { ++saveMeCalls; }
};

}  // namespace combattest

using combattest::FakeLevelFlow;
// The registration stands at global scope under the bare class name, the same string the defeat
// test gives GameManagerLink::className, and it lists OnSaveMe so that the method can be reached
// by name.
ZX_REGISTER(FakeLevelFlow) { c.method("OnSaveMe", &FakeLevelFlow::OnSaveMe); }

namespace combattest {
namespace {

// The hero faces Left (towards +x); "Front" stands at +x, "Back" at -x.
class PlayerDefenceTest : public FightFixture {
protected:
  // The two attackers stand one unit to either side, so a test picks a blow from the front or from
  // behind by choosing the attacker and never has to turn the hero.
  PlayerDefenceTest() {
    SpawnHero();
    Face(DIRECTION::Left);
    front = &Attacker("Front", {1, 0, 0});
    back = &Attacker("Back", {-1, 0, 0});
  }
  int Hp() { return health().CurrentHp; }
  // The blow goes straight into combat().Hit, with no enemy swing, range or timing involved.
  void HitFrom(zx::GameObject& attacker, int damage = 1) { combat().Hit(Attack(attacker, damage)); }
  // One frame has to pass before the held key shows up as a state. A failed ASSERT in here only
  // leaves this helper; the calling test goes on.
  void Defend() {
    Hold("c");
    Frames(1);
    ASSERT_EQ(State(), UNITSTATE::DEFEND);
  }

  zx::GameObject* front = nullptr;
  zx::GameObject* back = nullptr;
};

TEST_F(PlayerDefenceTest, AHitStaggersTheHeroUntilItsRecoveryTime) {
  HitFrom(*front, 3);
  EXPECT_EQ(Hp(), 17);
  EXPECT_EQ(State(), UNITSTATE::HIT);
  // Together the two waits bracket the recovery: still staggered at 0.3 s, free again by 0.5 s.
  Seconds(0.3);
  EXPECT_EQ(State(), UNITSTATE::HIT);
  Seconds(0.2);
  EXPECT_EQ(State(), UNITSTATE::IDLE);
}

TEST_F(PlayerDefenceTest, AHitWithinTheThresholdOfTheLastOneIsIgnored) {
  HitFrom(*front);
  Seconds(0.1);
  HitFrom(*front);
  EXPECT_EQ(Hp(), 19);
  // This is 0.25 s after the blow that counted, so the third one lands: health goes 20, 19, 19,
  // 18.
  Seconds(0.15);
  HitFrom(*front);
  EXPECT_EQ(Hp(), 18);
}

TEST_F(PlayerDefenceTest, ThreeQuickHitsKnockTheHeroDownAndAFourthIsIgnored) {
  for (int i = 0; i < 2; ++i) {
    HitFrom(*front);
    EXPECT_EQ(State(), UNITSTATE::HIT) << "hit " << i + 1;
    // Half a second outlasts both the hit threshold and the stagger, yet is short enough for the
    // blows to count as one run.
    Seconds(0.5);
  }
  HitFrom(*front);
  EXPECT_EQ(State(), UNITSTATE::KNOCKDOWN);
  // The knock-down uses up the run, so the next blow that counts starts again from one.
  EXPECT_EQ(combat().hitKnockDownCount, 0);
  // A standing hero can be hit again after 0.25 s, so at 0.3 s it is the knock-down and not the
  // threshold that turns the fourth blow away.
  Seconds(0.3);
  HitFrom(*front);
  EXPECT_EQ(Hp(), 17);
  EXPECT_EQ(State(), UNITSTATE::KNOCKDOWN);
}

TEST_F(PlayerDefenceTest, HitsFurtherApartThanTheResetTimeNeverKnockDown) {
  for (int i = 0; i < 4; ++i) {
    HitFrom(*front);
    EXPECT_EQ(State(), UNITSTATE::HIT) << "hit " << i + 1;
    EXPECT_EQ(combat().hitKnockDownCount, 1);
    // The pause exceeds the reset time, so each blow counts as the first of a new run and the
    // counter never climbs past 1.
    Seconds(2.1);
  }
}

TEST_F(PlayerDefenceTest, AKnockDownFliesBackLandsAndStandsUp) {
  DamageObject heavy = Attack(*front, 2);
  // The flag on the blow knocks down at once, without a run of three.
  heavy.knockDown = true;
  combat().Hit(heavy);
  EXPECT_EQ(State(), UNITSTATE::KNOCKDOWN);
  Seconds(0.3);
  EXPECT_GT(HeroPosition().y, 0.3f);
  EXPECT_LT(HeroPosition().x, -0.3f) << "thrown away from the attacker at +x";
  EXPECT_EQ(movement().currentDirection, DIRECTION::Left) << "turned to the attacker";
  ASSERT_TRUE(RunUntil(UNITSTATE::STANDUP, 3));
  EXPECT_EQ(zx::Records::Count("sound", "Drop"), 1);
  EXPECT_NEAR(HeroPosition().y, 0, 0.01f);
  ASSERT_TRUE(RunUntil(UNITSTATE::IDLE, 1));
}

TEST_F(PlayerDefenceTest, DefendingBlocksFromTheFrontAndHurtsFromBehind) {
  struct Case {
    const char* name;
    bool fromBehind;
    bool blockAttacksFromBehind;
    bool defenceOverride;
    bool blocked;
  };
  const Case cases[] = {
      {"front", false, false, false, true},
      {"behind", true, false, false, false},
      {"behind, blocking all round", true, true, false, true},
      {"front, unblockable", false, false, true, false},
  };
  for (const Case& c : cases) {
    // Each case starts from full health, so a blow of 2 leaves 20 when blocked and 18 when not.
    health().CurrentHp = 20;
    combat().blockAttacksFromBehind = c.blockAttacksFromBehind;
    Defend();
    DamageObject d = Attack(c.fromBehind ? *back : *front, 2);
    d.DefenceOverride = c.defenceOverride;
    // The sound records add up over the cases, so only the difference belongs to this blow.
    const int blockedSounds = zx::Records::Count("sound", "DefendHit");
    combat().Hit(d);
    EXPECT_EQ(Hp(), c.blocked ? 20 : 18) << c.name;
    EXPECT_EQ(zx::Records::Count("sound", "DefendHit") - blockedSounds, c.blocked ? 1 : 0) << c.name;
    EXPECT_EQ(State(), c.blocked ? UNITSTATE::DEFEND : UNITSTATE::HIT) << c.name;
    Release("c");
    // Longer than the 2.1 s that ends a run of hits, so the two unblocked cases don't add up
    // towards a knock-down, and the stagger is over before the next Defend.
    Seconds(2.5);
  }
}

TEST_F(PlayerDefenceTest, DefeatWithoutALevelFlowShowsGameOverAfterTheFade) {
  health().CurrentHp = 2;
  HitFrom(*front, 5);
  EXPECT_TRUE(combat().isDead);
  EXPECT_EQ(State(), UNITSTATE::DEATH);
  EXPECT_EQ(roster.deaths, 1);
  UIManager& ui = *UIManager::instance;
  // The screen is due at 2 + 1.3 = 3.3 s; the checks at 3.2 s and 3.4 s sit on either side of it.
  Seconds(3.2);
  EXPECT_FALSE(ui.IsShown(UIManager::kGameOverScreen)) << "2 s, then a 1.3 s fade";
  Seconds(0.2);
  EXPECT_TRUE(ui.IsShown(UIManager::kGameOverScreen));
  EXPECT_EQ(ui.ShownScreens(), (std::vector<std::string>{UIManager::kGameOverScreen}));
  EXPECT_FLOAT_EQ(ui.UI_fader->alpha, 1);
}

TEST_F(PlayerDefenceTest, DefeatWithALevelFlowOpensTheReviveOfferInstead) {
  GameManagerLink::className = "FakeLevelFlow";
  auto& flow = world().CreateObject("GameManager").AddComponent<FakeLevelFlow>();
  health().CurrentHp = 1;
  HitFrom(*front, 1);
  Seconds(1.9);
  EXPECT_EQ(flow.saveMeCalls, 0);
  Seconds(0.2);
  EXPECT_EQ(flow.saveMeCalls, 1);
  // By now 4.1 s have passed, well beyond the 3.3 s at which the game-over screen would have come,
  // and the offer has not been repeated.
  Seconds(2);
  EXPECT_EQ(flow.saveMeCalls, 1);
  EXPECT_FALSE(UIManager::instance->IsShown(UIManager::kGameOverScreen));
}

TEST_F(PlayerDefenceTest, TheDeadTakeNoHitsAndGiveLifeRevives) {
  health().CurrentHp = 1;
  HitFrom(*front, 1);
  // The wait clears the hit threshold, so only being dead can explain why the second blow does
  // nothing.
  Seconds(0.5);
  HitFrom(*front, 1);
  EXPECT_EQ(Hp(), 0);
  EXPECT_EQ(roster.deaths, 1) << "one death however often Death is sent";
  combat().GiveLife();
  EXPECT_EQ(Hp(), health().MaxHp);
  EXPECT_FALSE(combat().isDead);
  EXPECT_FALSE(movement().isDead);
  EXPECT_EQ(State(), UNITSTATE::IDLE);
  EXPECT_EQ(roster.wakeUps, 1);
  // Walking shows that input reaches the hero again, which the cleared flags alone would not
  // prove.
  Hold("right");
  Seconds(0.3);
  EXPECT_EQ(State(), UNITSTATE::WALK);
}

TEST_F(PlayerDefenceTest, InTheAirEveryHitKnocksDownUnlessJumpsAreInvulnerable) {
  Press("space");
  // The hero is still rising here; on the ground the same blow of 1 would only stagger it.
  Seconds(0.15);
  HitFrom(*front);
  EXPECT_EQ(State(), UNITSTATE::KNOCKDOWN);
  EXPECT_FALSE(movement().jumpInProgress) << "the jump was cut short";
}

}  // namespace
}  // namespace combattest
