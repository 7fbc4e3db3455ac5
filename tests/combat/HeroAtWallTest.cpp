// A hit that throws or pushes the hero back stops at a wall behind it.
#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "tests/combat/FightFixture.h"

namespace combattest {
namespace {

constexpr float kHeroRadius = 0.35f;
constexpr float kWallFace = -0.45f;  // the side of the wall facing the hero
constexpr float kWallThickness = 0.2f;

// The hero at the origin faces an attacker at +x, with a thin wall on
// "Environment" just behind its back, across the whole street.
class HeroAtWallTest : public FightFixture {
protected:
  HeroAtWallTest() {
    zx::GameObject& wall = world().CreateObject("Wall");
    wall.layer = zx::Layers::NameToLayer("Environment");
    wall.transform().localPosition = {kWallFace - kWallThickness / 2, 1, 0};
    wall.AddComponent<zx::BoxCollider>().size = {kWallThickness, 2, 10};
    SpawnHero();
    Face(DIRECTION::Left);
    front = &Attacker("Front", {1, 0, 0});
  }

  zx::GameObject* front = nullptr;
};

TEST_F(HeroAtWallTest, AThrowOrPushTowardsTheWallStopsOnTheHerosSide) {
  struct Case {
    const char* name;
    bool knockDown;
    bool defend;
    double seconds;
  };
  const Case cases[] = {
      {"knock-down", true, false, 3},
      {"stagger", false, false, 0.6},
      {"blocked hit", false, true, 0.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hero->transform().localPosition = {0, 0, 0};
    Face(DIRECTION::Left);
    Frames(2);
    if (c.defend) {
      Hold("c");
      Frames(1);
      ASSERT_EQ(State(), UNITSTATE::DEFEND);
    }
    DamageObject d = Attack(*front, 1);
    d.knockDown = c.knockDown;
    combat().Hit(d);
    Seconds(c.seconds);
    EXPECT_GE(HeroPosition().x - kHeroRadius, kWallFace) << "the body stays out of the wall";
    EXPECT_NEAR(HeroPosition().y, 0, 0.05f) << "back on the floor";
    if (c.defend) Release("c");
    ASSERT_TRUE(RunUntil(UNITSTATE::IDLE, 4));
    Seconds(0.3);  // past the threshold between two hits
  }
}

}  // namespace
}  // namespace combattest

namespace combattest {
namespace {

// Pushed into the wall after all (a blow from the side, a landing), the hero
// can still walk out of it, and not further in.
TEST_F(HeroAtWallTest, AHeroInsideTheWallWalksOutButNotFurtherIn) {
  // The body reaches 0.3 into the wall: even a step out probes into it.
  const float inside = kWallFace + kHeroRadius - 0.3f;
  hero->transform().localPosition = {inside, 0, 0};
  Frames(2);
  Hold("right");  // towards -x: into the wall
  Seconds(0.5);
  Release("right");
  EXPECT_NEAR(HeroPosition().x, inside, 0.02f) << "no further in";
  Hold("left");  // towards +x: out of it
  Seconds(0.5);
  Release("left");
  EXPECT_GT(HeroPosition().x - kHeroRadius, kWallFace) << "out of the wall";
}

}  // namespace
}  // namespace combattest
