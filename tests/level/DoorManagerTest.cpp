// The door triggers of a level: who opens which door, and how often.
#include <gtest/gtest.h>

#include "level/HoriDoorManager.h"
#include "level/VertDoorManager.h"
#include "platform/core/Records.h"
#include "platform/doors/SlidingDoor.h"
#include "tests/level/LevelPropsFixture.h"

namespace leveltest {
namespace {

class DoorManagerTest : public ::testing::Test, public LevelPropsFixture {
protected:
  // Both sound names come from the door's own name, so AddDoor("Left") gets "LeftOpen" and
  // "LeftClose", and Opened("Left") can count that one door's openings in the "sound" records.
  // Doors in one test need different names, or their counts would run together.
  zx::SlidingDoor& AddDoor(const std::string& name) {
    auto& door = world().CreateObject(name).AddComponent<zx::SlidingDoor>();
    door.openSound = name + "Open";
    door.closeSound = name + "Close";
    return door;
  }
  static int Opened(const std::string& name) { return zx::Records::Count("sound", name + "Open"); }
};

struct PairCase {
  const char* name;
  bool first, second;
};

class HoriDoorPairs : public DoorManagerTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(HoriDoorPairs, OpensEachDoorItHasAndSkipsAnEmptyOne) {
  const PairCase c = GetParam();
  auto& manager = AddZone("DoorTrigger", 0).AddComponent<HoriDoorManager>();
  zx::SlidingDoor& left = AddDoor("Left");
  zx::SlidingDoor& right = AddDoor("Right");
  // Both doors stand in the world in every case, but only the chosen ones are handed to the
  // manager. In "OnlyTheSecond" door1 is never assigned, so the left door must stay shut and
  // silent while door2 still opens.
  if (c.first) manager.door1 = &left;
  if (c.second) manager.door2 = &right;
  zx::GameObject& hero = AddWalker("Player");
  WalkTo(hero, 0);
  EXPECT_EQ(Opened("Left"), c.first ? 1 : 0);
  EXPECT_EQ(Opened("Right"), c.second ? 1 : 0);
  EXPECT_EQ(left.IsClosed(), !c.first);
  EXPECT_EQ(right.IsClosed(), !c.second);
}

INSTANTIATE_TEST_SUITE_P(Cases, HoriDoorPairs,
                         ::testing::Values(PairCase{"Both", true, true}, PairCase{"OnlyTheFirst", true, false},
                                           PairCase{"OnlyTheSecond", false, true}, PairCase{"Neither", false, false}),
                         [](const ::testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

TEST_F(DoorManagerTest, HoriOpensTheFirstDoorBeforeTheSecond) {
  auto& manager = AddZone("DoorTrigger", 0).AddComponent<HoriDoorManager>();
  manager.door1 = &AddDoor("Left");
  manager.door2 = &AddDoor("Right");
  WalkTo(AddWalker("Player"), 0);
  // The recorded sounds are the evidence for the order: door1 must have played its sound before
  // door2, and exactly two entries may exist.
  const std::vector<std::string> sounds = zx::Records::Recent("sound");
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[0], "LeftOpen");
  EXPECT_EQ(sounds[1], "RightOpen");
}

TEST_F(DoorManagerTest, AnyoneOpensTheDoorsEveryTimeTheyWalkIn) {
  auto& vertical = AddZone("ShutterTrigger", 0).AddComponent<VertDoorManager>();
  zx::SlidingDoor& shutter = AddDoor("Shutter");
  // A short wait lets the shutter close by itself within the 3 seconds below, so the second
  // walk-in meets a closed door and causes an opening sound of its own.
  shutter.waitTime = 0.5f;
  vertical.door1 = &shutter;
  zx::GameObject& enemy = AddWalker("Enemy");
  WalkTo(enemy, 0);
  EXPECT_EQ(Opened("Shutter"), 1);
  WalkAway(enemy);
  engine.Advance(3);  // shut again
  ASSERT_TRUE(shutter.IsClosed());
  WalkTo(enemy, 0);
  EXPECT_EQ(Opened("Shutter"), 2);
}

TEST_F(DoorManagerTest, VertWithoutADoorDoesNothing) {
  AddZone("ShutterTrigger", 0).AddComponent<VertDoorManager>();
  // The manager has no door assigned here, so walking in must pass without any sound at all.
  WalkTo(AddWalker("Player"), 0);
  EXPECT_EQ(zx::Records::Total("sound"), 0u);
}

}  // namespace
}  // namespace leveltest
