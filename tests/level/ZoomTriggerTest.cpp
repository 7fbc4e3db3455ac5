/*
 * Walks tagged bodies into trigger zones and checks the camera's zoom point. A body tagged Player
 * sets its z to the zone's zoomValue on entry, and leaving does not restore it; a body tagged
 * Enemy changes nothing. A zone finds its camera at the first such entry, not at start.
 */
#include "level/ZoomTrigger.h"

#include <gtest/gtest.h>

#include "level/CameraFollow.h"
#include "tests/level/LevelPropsFixture.h"

namespace leveltest {
namespace {

class ZoomTriggerTest : public ::testing::Test, public LevelPropsFixture {
protected:
  ZoomTrigger& AddZoomZone(float x, float value) {
    auto& trigger = AddZone("ZoomZone", x).AddComponent<ZoomTrigger>();
    trigger.zoomValue = value;
    return trigger;
  }
  CameraFollow& AddCamera() { return world().CreateObject("Main Camera").AddComponent<CameraFollow>(); }
};

TEST_F(ZoomTriggerTest, TheHeroEnteringSetsTheZoomPointAndLeavingKeepsIt) {
  CameraFollow& camera = AddCamera();
  ZoomTrigger& near = AddZoomZone(0, 1.5f);
  AddZoomZone(10, -2);
  zx::GameObject& hero = AddWalker("Player");
  engine.Frame();
  EXPECT_EQ(near.cf.get(), nullptr) << "looked up on first use";

  WalkTo(hero, 0);
  EXPECT_EQ(camera.zoomPont.z, 1.5f);
  EXPECT_EQ(near.cf.get(), &camera);
  WalkAway(hero);
  EXPECT_EQ(camera.zoomPont.z, 1.5f);
  WalkTo(hero, 10);
  EXPECT_EQ(camera.zoomPont.z, -2);
}

TEST_F(ZoomTriggerTest, AnotherColliderChangesNothing) {
  CameraFollow& camera = AddCamera();
  // A value other than the zone's 3, so any write by the zone would show.
  camera.zoomPont = {0, 0, 0.5f};
  ZoomTrigger& zone = AddZoomZone(0, 3);
  zx::GameObject& enemy = AddWalker("Enemy");
  WalkTo(enemy, 0);
  EXPECT_EQ(camera.zoomPont.z, 0.5f);
  EXPECT_EQ(zone.cf.get(), nullptr);
}

TEST_F(ZoomTriggerTest, WithoutACameraTheHeroPassesThrough) {
  AddZoomZone(0, 3);
  zx::GameObject& hero = AddWalker("Player");
  WalkTo(hero, 0);
  // A camera that comes later is found at the next entry.
  CameraFollow& camera = AddCamera();
  // The hero has to leave first: standing still inside the zone makes no new entry.
  WalkAway(hero);
  WalkTo(hero, 0);
  EXPECT_EQ(camera.zoomPont.z, 3);
}

}  // namespace
}  // namespace leveltest
