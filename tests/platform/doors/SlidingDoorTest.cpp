/*
 * Drives a sliding door through its cycle of opening, waiting and closing, and checks its state,
 * height and recorded sounds. The fixture builds a closed door that rises 2 units in 0.5 s, waits
 * 2 s and closes in 1 s. Each test then asks it to open and advances the engine, since the door
 * moves with scaled game time. Requests made while it is open or closing change the cycle under
 * way instead of starting from the closed place.
 */
#include "platform/doors/SlidingDoor.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Records.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

constexpr Vec3 kClosed{2, 0, -4};

class SlidingDoorTest : public ::testing::Test {
protected:
  SlidingDoorTest() : engine(testsupport::QuietOptions()) {
    GameObject& leaf = engine.world().CreateObject("Leaf");
    leaf.transform().localPosition = kClosed;
    door = &leaf.AddComponent<SlidingDoor>();
    door->openOffset = {0, 2, 0};
    door->openTime = 0.5f;
    door->closeTime = 1;
    door->waitTime = 2;
    door->openEase = Ease::InQuad;
    door->closeEase = Ease::Linear;
    engine.Frame();
  }
  float Height() const { return door->transform().localPosition.y; }
  static int Sounds(const char* clip) { return Records::Count("sound", clip); }

  Engine engine;
  SlidingDoor* door = nullptr;
};

TEST_F(SlidingDoorTest, OpensWithItsEasingWaitsAndClosesWithItsSounds) {
  door->OpenDoor();
  EXPECT_EQ(Sounds("DoorOpen"), 1);
  engine.Advance(0.25);  // half the opening time
  // InQuad squares its input, so half the time gives a quarter of the way: 2 * 0.25 = 0.5. The
  // tolerance allows for the door moving in whole frames.
  EXPECT_NEAR(Height(), 2 * Evaluate(Ease::InQuad, 0.5f), 0.08f);
  EXPECT_EQ(door->state(), SlidingDoor::State::Opening);
  engine.Advance(0.3);
  EXPECT_TRUE(door->IsOpen());
  // Compared exactly, so the door must end on the target itself and not on the last eased value
  // near it.
  EXPECT_EQ(door->transform().localPosition, (kClosed + Vec3{0, 2, 0}));
  engine.Advance(1.8);  // still within the wait
  EXPECT_TRUE(door->IsOpen());
  EXPECT_EQ(Sounds("DoorClose"), 0);
  // Brings the time since opening to about 2.15 s, past the 2 s wait.
  engine.Advance(0.3);
  EXPECT_EQ(door->state(), SlidingDoor::State::Closing);
  EXPECT_EQ(Sounds("DoorClose"), 1);
  engine.Advance(1.1);
  EXPECT_TRUE(door->IsClosed());
  EXPECT_EQ(door->transform().localPosition, kClosed);
  EXPECT_EQ(Sounds("DoorOpen"), 1);
}

TEST_F(SlidingDoorTest, AskingAgainWhileOpenKeepsItOpenWithoutANewSound) {
  door->OpenDoor();
  engine.Advance(1.5);
  door->OpenDoor();
  // The first wait would end at 0.5 + 2 = 2.5 s. Being open at 3 s shows that the request at 1.5 s
  // began the wait anew.
  engine.Advance(1.5);  // 3 s after the first request: the first wait would be over
  EXPECT_TRUE(door->IsOpen());
  EXPECT_EQ(Sounds("DoorOpen"), 1);
}

TEST_F(SlidingDoorTest, AskingWhileItClosesOpensItAgainFromWhereItIs) {
  door->OpenDoor();
  engine.Advance(0.5 + 2 + 0.5);  // open, waited, half way shut
  ASSERT_EQ(door->state(), SlidingDoor::State::Closing);
  // Closing is linear over 1 s, so after half of it the height is near 1. The bounds below make
  // sure that the door is really in between.
  const float halfWay = Height();
  ASSERT_GT(halfWay, 0.5f);
  ASSERT_LT(halfWay, 1.5f);
  door->OpenDoor();
  EXPECT_EQ(Sounds("DoorOpen"), 2);
  engine.Frame();
  EXPECT_GE(Height(), halfWay) << "no jump back to the closed place";
  // The rest of the way takes its share of the opening time.
  engine.Advance(0.5 * (2 - halfWay) / 2 + 0.05);
  EXPECT_TRUE(door->IsOpen());
}

TEST_F(SlidingDoorTest, APausedGameHoldsTheDoor) {
  door->OpenDoor();
  engine.Advance(0.2);
  const float held = Height();
  Time::SetTimeScale(0);
  engine.Advance(5);
  Time::SetTimeScale(1);
  EXPECT_EQ(Height(), held);
  EXPECT_EQ(door->state(), SlidingDoor::State::Opening);
}

TEST_F(SlidingDoorTest, ADoorWithNoTimesSnapsOpenAndShut) {
  door->openTime = 0;
  door->closeTime = 0;
  door->waitTime = 0;
  door->openSound = "";
  door->OpenDoor();
  engine.Frame();
  EXPECT_TRUE(door->IsOpen());
  engine.Frame();
  engine.Frame();
  EXPECT_TRUE(door->IsClosed());
  EXPECT_EQ(door->transform().localPosition, kClosed);
  EXPECT_EQ(Records::Total("sound"), 1u) << "the empty open sound plays nothing";
}

}  // namespace
}  // namespace zx
