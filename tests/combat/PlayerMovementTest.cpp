// The hero walking, turning, staying in view and jumping.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/Facing.h"
#include "platform/core/Records.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/render/WorldView.h"
#include "tests/combat/FightFixture.h"

namespace combattest {
namespace {

// Drives the hero with held and pressed keys, lets game time run, then reads its position,
// velocity and state. The hero is spawned before each test, and the tests share the axes: right is
// -x, up on the pad is -z and height is y. Walking tests let the hero get up to speed before they
// measure, while jump tests step from state to state with RunUntil.
class PlayerMovementTest : public FightFixture {
protected:
  PlayerMovementTest() { SpawnHero(); }
  // Counts the dust effects on record, which tells a press that started a jump from one that was
  // ignored, even when the state looks the same.
  int JumpsStarted() { return zx::Records::Count("vfx", "JumpDust"); }
};

TEST_F(PlayerMovementTest, StandsOnTheFloorIdle) {
  EXPECT_TRUE(movement().isGrounded);
  EXPECT_EQ(State(), UNITSTATE::IDLE);
  EXPECT_NEAR(HeroPosition().y, 0, 0.01f);
}

TEST_F(PlayerMovementTest, PushingRightWalksTowardsNegativeXAtWalkSpeed) {
  Hold("right");
  // The measured second begins after the start of the walk, so it covers 3 units at full speed.
  Seconds(0.2);
  const float startX = HeroPosition().x;
  Seconds(1);
  EXPECT_NEAR(HeroPosition().x - startX, -3, 0.1f);
  EXPECT_FLOAT_EQ(body().velocity.x, -3);
  EXPECT_EQ(State(), UNITSTATE::WALK);
  EXPECT_EQ(movement().currentDirection, DIRECTION::Right);
  Release("right");
  Seconds(0.1);
  EXPECT_EQ(State(), UNITSTATE::IDLE);
  EXPECT_FLOAT_EQ(body().velocity.x, 0);
}

TEST_F(PlayerMovementTest, PushingUpMovesIntoTheDepthAtZSpeed) {
  Hold("up");
  Seconds(0.2);
  const float startZ = HeroPosition().z;
  Seconds(1);
  EXPECT_NEAR(HeroPosition().z - startZ, -1.5f, 0.1f);
  EXPECT_FLOAT_EQ(body().velocity.z, -1.5f);
  EXPECT_NEAR(HeroPosition().x, 0, 0.01f);
}

TEST_F(PlayerMovementTest, PushingLeftTurnsTheBodyToFaceLeft) {
  Hold("left");
  Seconds(0.5);
  EXPECT_EQ(movement().currentDirection, DIRECTION::Left);
  // The direction field can change before the body has turned, so the yaw is read back from the
  // transform as well.
  EXPECT_EQ(Facing::FromYaw(Facing::YawOfRotation(hero->transform().rotation())), DIRECTION::Left);
  EXPECT_GT(HeroPosition().x, 1);
}

TEST_F(PlayerMovementTest, StopsAtTheEdgeOfTheCameraViewAndCanWalkBack) {
  zx::GameObject& camera = world().CreateObject("Camera");
  camera.AddComponent<zx::WorldView>();  // centred on the origin, about 10.7 units each side
  Hold("right");
  // Five seconds at 3 units a second would cover 15 units, so only the edge of the view can hold
  // the hero within 10.7.
  Seconds(5);
  const float edgeX = HeroPosition().x;
  EXPECT_GT(edgeX, -10.7f) << "still inside the view";
  EXPECT_LT(edgeX, -8.5f) << "walked up to the edge";
  EXPECT_FLOAT_EQ(body().velocity.x, 0);
  EXPECT_FALSE(movement().playerInCameraView);
  // The key must be let go before the opposite one is held. Being at the edge may block only the
  // way out, not the way back.
  Release("right");
  Hold("left");
  Seconds(0.5);
  EXPECT_GT(HeroPosition().x, edgeX + 0.5f);
}

TEST_F(PlayerMovementTest, AWallAheadStopsTheWalk) {
  zx::GameObject& wall = world().CreateObject("Wall");
  wall.layer = zx::Layers::NameToLayer("Environment");
  // The near face of the wall is at -2 + 0.25 = -1.75, and two seconds of free walking would reach
  // -6.
  wall.transform().localPosition = {-2, 1, 0};
  wall.AddComponent<zx::BoxCollider>().size = {0.5f, 2, 10};
  Hold("right");
  Seconds(2);
  EXPECT_GT(HeroPosition().x, -2);
  // The key is still held, so a blocked walk counts as standing still.
  EXPECT_EQ(State(), UNITSTATE::IDLE);
}

TEST_F(PlayerMovementTest, JumpRisesLandsRecoversAndIgnoresPressesInTheAir) {
  Press("space");
  EXPECT_EQ(State(), UNITSTATE::JUMPING);
  Seconds(0.2);
  EXPECT_GT(HeroPosition().y, 0.5f);
  EXPECT_FALSE(movement().isGrounded);
  // The second press comes while the hero is off the ground; the dust count must stay at 1.
  Press("space");
  EXPECT_EQ(JumpsStarted(), 1);
  ASSERT_TRUE(RunUntil(UNITSTATE::LAND));
  EXPECT_EQ(zx::Records::Count("sound", "FootStep"), 1);
  ASSERT_TRUE(RunUntil(UNITSTATE::IDLE, 0.5));
  EXPECT_FALSE(movement().jumpInProgress);
  Press("space");
  EXPECT_EQ(State(), UNITSTATE::JUMPING) << "a new jump once recovered";
  EXPECT_EQ(JumpsStarted(), 2);
}

TEST_F(PlayerMovementTest, JumpPressedDuringTheLandingDoesNothing) {
  // The longer recovery keeps the hero in LAND well beyond the two frames in which the press could
  // take effect.
  movement().landRecoveryTime = 0.5f;
  Press("space");
  ASSERT_TRUE(RunUntil(UNITSTATE::LAND));
  Press("space");
  Frames(2);
  EXPECT_EQ(State(), UNITSTATE::LAND);
  EXPECT_EQ(JumpsStarted(), 1);
}

TEST_F(PlayerMovementTest, DeadHeroNeitherWalksNorJumps) {
  // Only the movement component is told of the death; health and combat are left alone, so the
  // refusal is its own.
  movement().Death();
  Hold("right");
  Press("space");
  Seconds(0.5);
  EXPECT_NEAR(HeroPosition().x, 0, 0.01f);
  EXPECT_EQ(JumpsStarted(), 0);
}

}  // namespace
}  // namespace combattest
