// An enemy's own decisions against the hero, and scene data it must survive.
#include <gtest/gtest.h>

#include <string>

#include "combat/EnemyManager.h"
#include "combat/UnitState.h"
#include "platform/anim/Animator.h"
#include "platform/core/Records.h"
#include "platform/input/Input.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/enemies/EnemyAnimation.h"
#include "scenes/enemies/EnemyCatalog.h"
#include "tests/combat/EnemyFixture.h"

namespace combattest {
namespace {

class EnemyAITest : public EnemyFixture {
protected:
  int HeroHp() { return HealthOf(*hero).CurrentHp; }
  float X(const EnemyAI& e) { return e.transform().position().x; }
  // The box is centred on `centre`, so a wall standing on the floor needs half its height as y:
  // centre y 1.5 with height 3 reaches from 0 to 3. It goes on the "Environment" layer, the same
  // one the fixture gives its floor.
  zx::GameObject& Wall(const std::string& name, zx::Vec3 centre, zx::Vec3 size) {
    zx::GameObject& wall = world().CreateObject(name);
    wall.layer = zx::Layers::NameToLayer("Environment");
    wall.transform().localPosition = centre;
    wall.AddComponent<zx::BoxCollider>().size = size;
    return wall;
  }
  // Only two pieces of floor, with a gap from x -1 to x 1.
  void FloorWithAGap() {
    // The fixture's floor is 200 wide and would fill the gap, so its collider goes off first. The
    // near piece then covers x -11 to -1 and the far one x 1 to 11, both with their top at y 0
    // (-0.5 plus half of 1), level with the floor they replace.
    world().Find("Floor")->GetComponent<zx::BoxCollider>()->SetEnabled(false);
    Wall("FloorNear", {-6, -0.5f, 0}, {10, 1, 10});
    Wall("FloorFar", {6, -0.5f, 0}, {10, 1, 10});
  }
};

TEST_F(EnemyAITest, AnEnemyInReachAttacksAtItsIntervalAndTheBlowLandsAtImpact) {
  SpawnHero({0, 0, 0});
  EnemyAI& thug = SpawnEnemy("Thug", {1.1f, 0, 0});
  ASSERT_TRUE(RunUntil(thug, UNITSTATE::ATTACK, thug.attackInterval + 0.5));
  EXPECT_EQ(thug.lastAttack.animTrigger, "Punch1");
  EXPECT_EQ(thug.lastAttack.inflictor.get(), &thug.gameObject());
  EXPECT_EQ(thug.currentDirection, DIRECTION::Right) << "the hero stands at smaller x";
  // RunUntil stops on the frame that shows ATTACK, before the clip has reached its impact, so the
  // hero still has all 20. The 0.35 seconds that follow carry the clip past it, and the blow takes
  // 2.
  EXPECT_EQ(HeroHp(), 20) << "the blow lands at the clip's impact";
  Seconds(0.35);
  EXPECT_EQ(HeroHp(), 18);
  // The first attack has to end before the next wait. RunUntil returns at once if the enemy is
  // already in the state, so without this step it would report the same attack again and the
  // trigger would still be "Punch1".
  ASSERT_TRUE(RunUntil(thug, UNITSTATE::IDLE, 1));
  ASSERT_TRUE(RunUntil(thug, UNITSTATE::ATTACK, thug.attackInterval + 0.5));
  EXPECT_EQ(thug.lastAttack.animTrigger, "Punch2") << "attacks in list order";
}

TEST_F(EnemyAITest, AnAttackWithAnEmptyTriggerIsNeverPerformed) {
  SpawnHero({0, 0, 0});
  EnemyAI& thug = SpawnEnemy("Thug", {1.1f, 0, 0});
  // A copy of a working attack with only the trigger cleared keeps the list non-empty, so this
  // covers a different case from the empty list below.
  DamageObject silent = thug.AttackList[0];
  silent.animTrigger.clear();
  thug.AttackList = {silent};
  Seconds(4);
  EXPECT_EQ(HeroHp(), 20);
  EXPECT_NE(thug.enemyState, UNITSTATE::ATTACK);
  EXPECT_EQ(thug.AttackCounter, 0);
}

TEST_F(EnemyAITest, AnEmptyAttackListIsReportedOnceAndTheEnemyJustWaits) {
  SpawnHero({0, 0, 0});
  EnemyAI& thug = SpawnEnemy("Thug", {1.1f, 0, 0});
  thug.AttackList.clear();
  Seconds(4);
  EXPECT_EQ(HeroHp(), 20);
  // The hero is in reach for the whole four seconds, so a count of 1 shows the message is not
  // repeated on every attempt to attack.
  EXPECT_EQ(LogCount("No attacks in the AttackList of Thug"), 1);
  EXPECT_EQ(thug.enemyState, UNITSTATE::IDLE);
}

TEST_F(EnemyAITest, AnEnemyWaitsUntilTheHeroComesInSightThenWalksUpToIt) {
  SpawnHero({0, 0, 0});
  EnemyAI& thug = SpawnEnemy("Thug", {14, 0, 0});
  thug.sightDistance = 10;  // the levels' enemies see the whole street; this one is short-sighted
  Seconds(1);
  EXPECT_FALSE(thug.targetSpotted);
  EXPECT_FLOAT_EQ(X(thug), 14);
  EXPECT_EQ(thug.range, RANGE::FARRANGE);
  // At x 14 the hero was beyond the sight distance of 10. Moving the enemy to 8 brings him within
  // it without changing anything else.
  thug.transform().localPosition.x = 8;
  Seconds(0.5);
  EXPECT_TRUE(thug.targetSpotted);
  EXPECT_EQ(thug.enemyState, UNITSTATE::WALK);
  EXPECT_LT(X(thug), 8);
  Seconds(5);
  EXPECT_EQ(thug.range, RANGE::ATTACKRANGE);
  EXPECT_LT(thug.DistanceToTarget(), thug.attackRangeDistance + 0.01f);
}

TEST_F(EnemyAITest, AnEnemyKeepingMediumDistanceBacksOffWhenTheHeroIsTooClose) {
  SpawnHero({0, 0, 0});
  EnemyAI& thug = SpawnEnemy("Thug", {1, 0, 0});
  thug.attackRangeDistance = 0.5f;  // so that it does not simply attack
  Frames(2);
  thug.enemyTactic = ENEMYTACTIC::KEEPMEDIUMDISTANCE;
  Seconds(0.5);
  EXPECT_GT(X(thug), 1.2f) << "walking backwards";
  // Right is the side of smaller x here, where the hero stands. The enemy moves towards larger x
  // without turning round.
  EXPECT_EQ(thug.currentDirection, DIRECTION::Right) << "still facing the hero";
  Seconds(1.5);
  // Inside the band between midRangeDistance less the margin and midRangeDistance.
  EXPECT_GT(X(thug), thug.midRangeDistance - thug.RangeMarging - 0.2f);
  EXPECT_LT(X(thug), thug.midRangeDistance);
  // Two seconds in, the enemy should have found its place. A further half second may shift it by
  // 0.01 at most, which would catch it swinging between approach and retreat at the edge of the
  // band.
  const float settled = X(thug);
  Seconds(0.5);
  EXPECT_NEAR(X(thug), settled, 0.01f) << "and stays there";
}

TEST_F(EnemyAITest, AnEnemyDoesNotWalkOverACliffUnlessItIgnoresCliffs) {
  FloorWithAGap();
  SpawnHero({-3, 0, 0});
  EnemyAI& careful = SpawnEnemy("Careful", {3, 0, 0});
  // Both enemies start at the same x but two units apart in z, so each walks its own lane. The
  // floor pieces reach from z -5 to 5 and carry both of them.
  EnemyAI& reckless = SpawnEnemy("Reckless", {3, 0, 2});
  reckless.ignoreCliffs = true;
  Seconds(4);
  EXPECT_GT(X(careful), 1) << "stops at the edge";
  EXPECT_TRUE(careful.cliffSpotted);
  EXPECT_NEAR(careful.transform().position().y, 0, 0.05f);
  EXPECT_LT(reckless.transform().position().y, -1) << "walked off and fell";
}

TEST_F(EnemyAITest, AnEnemyDoesNotWalkThroughAWall) {
  SpawnHero({-3, 0, 0});
  Wall("Wall", {0, 1.5f, 0}, {0.5f, 3, 10});
  EnemyAI& thug = SpawnEnemy("Thug", {3, 0, 0});
  Seconds(4);
  // The wall is 0.5 thick around x 0, so 0.25 is its face on the enemy's side. It also spans z -5
  // to 5, across the straight way to the hero.
  EXPECT_GT(X(thug), 0.25f);
  EXPECT_TRUE(thug.wallspotted);
}

TEST_F(EnemyAITest, AnAirborneHeroIsLeftAloneUnlessTheEnemyAttacksInTheAir) {
  SpawnHero({0, 0, 0});
  EnemyAI& thug = SpawnEnemy("Thug", {1.1f, 0, 0});
  thug.attackRangeDistance = 5;  // the whole jump is in reach
  Frames(2);
  auto jump = [&] {
    // A last attack far in the past means the attack interval cannot be what holds the enemy back;
    // only the airborne rule is left to decide.
    thug.lastAttackTime = -10;
    zx::Input::QueueKeyPress("space");
    Frames(2);
    // A failed ASSERT here leaves only the lambda, not the test, so the lines after jump() still
    // run.
    ASSERT_EQ(hero->GetComponent<UnitState>()->currentState, UNITSTATE::JUMPING);
  };
  jump();
  EXPECT_FALSE(RunUntil(thug, UNITSTATE::ATTACK, 0.5));
  // The hero has to land before he can jump again. The enemy may attack him once he is down, which
  // is why jump() sets lastAttackTime anew each time.
  Seconds(2);
  thug.AttackPlayerAirborne = true;
  jump();
  EXPECT_TRUE(RunUntil(thug, UNITSTATE::ATTACK, 0.5));
}

TEST_F(EnemyAITest, AnEnemyWithoutHealthIsReportedAndStillReactsToBlows) {
  SpawnHero({0, 0, 0});
  // Put together by hand because an enemy from SpawnEnemy comes with a HealthSystem. HealthOf must
  // not be called on this one, as it dereferences the component unchecked.
  zx::GameObject& bare = world().CreateObject("Bare");
  bare.layer = zx::Layers::NameToLayer("Enemy");
  bare.transform().localPosition = {3, 0, 0};
  bare.AddComponent<zx::Rigidbody>();
  auto& capsule = bare.AddComponent<zx::CapsuleCollider>();
  capsule.radius = 0.35f;
  capsule.height = 1.8f;
  capsule.center = {0, 0.9f, 0};
  bare.AddComponent<zx::Animator>().controller = EnemyAnimation::ControllerFor(EnemyCatalog::Get("Thug"));
  auto& ai = bare.AddComponent<EnemyAI>();
  ai.AttackList = {Blow(nullptr, 1)};
  Frames(2);
  EXPECT_EQ(LogCount("No HealthSystem component found on Bare"), 1);
  ai.Hit(Blow(hero, 5));
  EXPECT_EQ(ai.enemyState, UNITSTATE::HIT);
  Seconds(3);
  // With no health to run out, the blow of 5 staggers it but cannot lead to its death.
  EXPECT_FALSE(ai.isDead);
}

TEST_F(EnemyAITest, AnEnemyWithNoPartsAtAllIsReportedAndDoesNoHarm) {
  SpawnHero({0, 0, 0});
  zx::GameObject& ghost = world().CreateObject("Ghost");
  ghost.transform().localPosition = {1, 0, 0};
  EnemyAI& ai = ghost.AddComponent<EnemyAI>();
  Frames(2);
  EXPECT_EQ(LogCount("No enemy animator found inside Ghost"), 1);
  EXPECT_EQ(LogCount("No HealthSystem component found on Ghost"), 1);
  EXPECT_EQ(LogCount("No rigidbody component found on Ghost"), 1);
  ai.Hit(Blow(hero, 5));
  // The body is removed during the wait below, after which `ai` is a dangling reference. Read
  // isDead before that wait, and afterwards ask only the Ref whether the enemy still exists.
  const zx::Ref<EnemyAI> ref = &ai;
  ai.Death();
  EXPECT_TRUE(ai.isDead);
  Seconds(5);
  EXPECT_EQ(HeroHp(), 20);
  EXPECT_FALSE(ref) << "removed like any other body";
}

TEST_F(EnemyAITest, ANameIsPickedFromTheListOrReportedMissing) {
  EnemyAI& named = SpawnEnemy("Named", {5, 0, 0});
  // SpawnEnemy switches the random name off, so it is turned on again here, before the first
  // frame, in which the name is picked.
  named.pickARandomName = true;
  // "Razor" is the only usable entry among empty lines and one of spaces, so the random pick has a
  // single valid result and a blank line picked by mistake would show.
  named.enemyNamesList = "\n  \nRazor\n\n";
  EnemyAI& unnamed = SpawnEnemy("Unnamed", {6, 0, 0});
  unnamed.pickARandomName = true;
  unnamed.enemyNamesList = "";
  Frames(1);
  EXPECT_EQ(named.enemyName, "Razor");
  EXPECT_EQ(unnamed.enemyName, "");
  EXPECT_EQ(LogCount("No enemy names list found on Unnamed"), 1);
}

TEST_F(EnemyAITest, RandomValuesStayWithinTheirSpread) {
  for (int i = 0; i < 20; ++i) {
    EnemyAI& e = SpawnEnemy("Thug" + std::to_string(i), {5.0f + static_cast<float>(i), 0, 0});
    // Must be set before the first frame, because the values are spread then. Twenty enemies give
    // twenty samples of each value.
    e.randomizeValues = true;
  }
  Frames(1);
  for (const zx::Ref<EnemyActions>& ref : EnemyManager::enemyList) {
    const EnemyType& thug = EnemyCatalog::Get("Thug");
    EXPECT_GE(ref->walkSpeed, thug.walkSpeed * 0.8f - 1e-4f);
    EXPECT_LE(ref->walkSpeed, thug.walkSpeed * 1.2f + 1e-4f);
    EXPECT_GE(ref->attackInterval, thug.attackInterval * 0.7f - 1e-4f);
    EXPECT_LE(ref->attackInterval, thug.attackInterval * 1.5f + 1e-4f);
    // The knockback force starts from 4, so it may lie between 2.8 and 6. The extra 1e-4 on every
    // bound allows for float rounding.
    EXPECT_GE(ref->KnockbackForce, 4 * 0.7f - 1e-4f);
    EXPECT_LE(ref->KnockbackForce, 4 * 1.5f + 1e-4f);
  }
}

}  // namespace
}  // namespace combattest
