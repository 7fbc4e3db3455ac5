// Breakable props and thrown objects: scene props of the hit protocol.
#include <gtest/gtest.h>

#include "combat/BreakableObject.h"
#include "combat/ObjectTemplates.h"
#include "combat/PlayerCombat.h"
#include "combat/Projectile.h"
#include "platform/core/Records.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "scenes/levels/PropFactory.h"
#include "tests/combat/EnemyFixture.h"

namespace combattest {
namespace {

// Strikes crates and throws bottles, then looks at what is left in the world. Crates are mostly
// hit directly with a blow that has no attacker, while the punch and the boss's throw go through
// the fighters themselves. Both kinds of prop destroy themselves, so the tests hold them by
// zx::ObjectRef, which turns false once the object is gone. Broken remains and dropped items are
// looked up by name a frame later.
class PropTest : public EnemyFixture {
protected:
  // The templates must be registered before a test asks ObjectTemplates for one by name, as Thrown
  // does with "Bottle".
  PropTest() { PropFactory::RegisterTemplates(); }
  BreakableObject& Crate(const std::string& item, int chance, int hp) {
    return *PropFactory::Crate(world(), nullptr, {2, 0, 0}, item, chance, hp).GetComponent<BreakableObject>();
  }
  zx::GameObject& Thrown(zx::Vec3 at, zx::Vec3 direction, int damage) {
    zx::GameObject& bottle = ObjectTemplates::Create(world(), "Bottle", nullptr, at);
    auto& p = *bottle.GetComponent<Projectile>();
    // The template supplies the body of the bottle; its course and its blow are set here for each
    // throw.
    p.direction = direction;
    p.damageObject = Blow(nullptr, damage);
    p.damageObject.CollSize = 0.4f;
    return bottle;
  }
};

TEST_F(PropTest, ACrateBreaksAtTheFirstHitAndLeavesItsRemains) {
  BreakableObject& crate = Crate("", 0, 0);
  // Taken before the blow, because the plain crate reference may not be used once the object has
  // been removed.
  const zx::ObjectRef ref = &crate.gameObject();
  crate.Hit(Blow(nullptr, 1));
  EXPECT_TRUE(crate.isBroken);
  EXPECT_EQ(zx::Records::Count("sound", "CrateHit"), 1);
  // isBroken is set during the blow itself; the removal and the remains are checked a frame later.
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_NE(world().Find("CrateBroken"), nullptr);
}

TEST_F(PropTest, ASturdyCrateTakesBlowsUntilItsHealthRunsOut) {
  // Of 6 health the first blow of 4 leaves 2, so the crate holds; the second takes more than is
  // left.
  BreakableObject& crate = Crate("", 0, 6);
  crate.Hit(Blow(nullptr, 4));
  EXPECT_FALSE(crate.isBroken);
  crate.Hit(Blow(nullptr, 4));
  EXPECT_TRUE(crate.isBroken);
}

TEST_F(PropTest, TheItemInsideComesOutByItsChance) {
  // Chances of 100 and 0 take the luck out of the draw, so the outcome is the same in every run.
  Crate("HealthPack", 100, 0).Hit(Blow(nullptr, 1));
  Frames(1);
  EXPECT_NE(world().Find("HealthPack"), nullptr);
  Crate("Pipe", 0, 0).Hit(Blow(nullptr, 1));
  Frames(1);
  EXPECT_EQ(world().Find("PipePickup"), nullptr);
}

TEST_F(PropTest, TheHerosPunchBreaksACrate) {
  SpawnHero({0, 0, 0});
  Seconds(0.2);
  const zx::ObjectRef crate = &PropFactory::Crate(world(), nullptr, {0.9f, 0, 0}, "", 0, 0);
  // Left is +x, the side on which the crate stands 0.9 away; the punch goes where this direction
  // points.
  hero->GetComponent<PlayerCombat>()->currentDirection = DIRECTION::Left;
  zx::Input::QueueKeyPress("z");
  Seconds(0.3);
  EXPECT_FALSE(crate) << "broken";
  EXPECT_NE(world().Find("CrateBroken"), nullptr);
}

TEST_F(PropTest, AThrownBottleHitsTheHeroAndIsGone) {
  SpawnHero({0, 0, 0});
  Seconds(0.2);
  const zx::ObjectRef bottle = &Thrown({4, 1.1f, 0}, {-1, 0, 0}, 2);
  Seconds(1);
  EXPECT_EQ(HealthOf(*hero).CurrentHp, 18);
  EXPECT_FALSE(bottle);
}

TEST_F(PropTest, ABottleStopsAtAWallAndAtTheEndOfItsFlight) {
  zx::GameObject& wall = world().CreateObject("Wall");
  wall.layer = zx::Layers::NameToLayer("Environment");
  wall.transform().localPosition = {-2, 1.5f, 0};
  wall.AddComponent<zx::BoxCollider>().size = {0.5f, 3, 4};
  const zx::ObjectRef intoWall = &Thrown({0, 1.1f, 0}, {-1, 0, 0}, 2);
  // The twin starts at the same point and flies away from the wall. That it is still there after
  // 0.5 s shows the wall ended the first flight, not its age.
  const zx::ObjectRef away = &Thrown({0, 1.1f, 0}, {1, 0, 0}, 2);
  Seconds(0.5);
  EXPECT_FALSE(intoWall);
  EXPECT_TRUE(away);
  Seconds(3);
  EXPECT_FALSE(away);
}

TEST_F(PropTest, TheBossThrowsItsBottleAtTheHero) {
  SpawnHero({0, 0, 0});
  EnemyAI& boss = SpawnEnemy("Boss", {3, 0, 0}, "Boss");
  // The reach of 4 covers the 3 units between them, so the boss can throw without closing in.
  boss.attackRangeDistance = 4;
  // With the random choice off, AttackCounter alone picks the attack; the assertion on animTrigger
  // confirms it before the bottle is looked for.
  boss.PickRandomAttack = false;
  boss.AttackCounter = 2;  // the throw
  ASSERT_TRUE(RunUntil(boss, UNITSTATE::ATTACK, 3));
  ASSERT_EQ(boss.lastAttack.animTrigger, "Throw");
  // The bottle leaves the hand some way into the attack, not on its first frame.
  Seconds(0.45);
  EXPECT_NE(world().Find("Bottle"), nullptr);
  Seconds(1);
  EXPECT_EQ(HealthOf(*hero).CurrentHp, 18);
}

}  // namespace
}  // namespace combattest
