// The level scene's camera and dressing as the menu opens it: the camera
// on the hero within the fight's area, the shop doors, the lamps by day and
// by night, and the zoom zones.
#include <gtest/gtest.h>

#include <string>

#include "combat/EnemyManager.h"
#include "level/CameraFollow.h"
#include "level/HoriDoorManager.h"
#include "level/MyLightOff.h"
#include "level/VertDoorManager.h"
#include "level/ZoomTrigger.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/core/Transform.h"
#include "platform/doors/SlidingDoor.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/WorldView.h"
#include "scenes/LevelData.h"
#include "scenes/levels/LevelCamera.h"
#include "scenes/levels/StreetBuilder.h"
#include "tests/support/QuietOptions.h"

namespace scenetest {
namespace {

class LevelPropsSceneTest : public ::testing::Test {
protected:
  LevelPropsSceneTest() : engine(zx::testsupport::QuietOptions(5)) {}
  void Load(int level) {
    zx::Prefs::SetInt("Level", level);
    zx::Prefs::SetInt("HelpShowed", 1);  // a returning player: no help page stops the fight
    engine.LoadScene("InGame");
    engine.Frame();
    engine.Frame();
  }
  template <class T>
  std::vector<T*> All() {
    return engine.world().FindObjectsOfType<T>(true);
  }
  CameraFollow& Camera() { return *engine.world().FindObjectOfType<CameraFollow>(); }
  zx::GameObject& Hero() { return *engine.world().FindWithTag("Player"); }
  zx::Engine engine;
};

TEST_F(LevelPropsSceneTest, EveryLevelHasADoorAndAZoomZonePerAreaAndItsLamps) {
  for (int number : {1, 6, 15, 16, 30}) {
    SCOPED_TRACE(number);
    Load(number);
    const LevelData& level = *LevelData::Get(number);
    EXPECT_EQ(All<HoriDoorManager>().size() + All<VertDoorManager>().size(), level.waves.size());
    EXPECT_EQ(All<ZoomTrigger>().size(), level.waves.size());
    const std::vector<zx::Light*> lights = All<zx::Light>();
    ASSERT_FALSE(lights.empty());
    int lit = 0;
    for (const zx::Light* light : lights) lit += light->enabled() ? 1 : 0;
    // Lit at night only; at night one lamp also answers the keyboard.
    EXPECT_EQ(lit, level.night ? static_cast<int>(lights.size()) : 0);
    EXPECT_EQ(All<MyLightOff>().size(), level.night ? 1u : 0u);
    const zx::WorldView* view = engine.world().FindObjectOfType<zx::WorldView>();
    EXPECT_EQ(view->ambientLight == LevelCamera::kNight, level.night);
  }
}

TEST_F(LevelPropsSceneTest, TheCameraFollowsTheHeroButStaysInsideTheFirstWavesArea) {
  Load(1);
  CameraFollow& camera = Camera();
  ASSERT_TRUE(camera.CurrentAreaCollider) << "given by the wave system";
  EXPECT_TRUE(camera.UseWaveAreaCollider);
  const float areaX = camera.CurrentAreaCollider->transform().position().x;
  EXPECT_FLOAT_EQ(areaX, StreetBuilder::X(LevelData::Get(1)->waves[0].areaEnd));
  // Knocked far along the street: the camera goes no farther than the area allows.
  Hero().transform().SetPosition({areaX + 1, 0, 0});
  engine.Advance(3);
  EXPECT_FLOAT_EQ(camera.transform().position().x, areaX + LevelCamera::kAreaViewOffset);
  EXPECT_FLOAT_EQ(camera.transform().position().z, LevelCamera::kDistance);
  // Back at the start it rests on the hero, not behind the start.
  Hero().transform().SetPosition({StreetBuilder::X(LevelData::kHeroStart) + 3, 0, 0});
  engine.Advance(3);
  EXPECT_FLOAT_EQ(camera.transform().position().x, camera.MinLeft);
}

TEST_F(LevelPropsSceneTest, TheHeroStartsInTheFirstZoomZone) {
  Load(1);
  EXPECT_EQ(Camera().zoomPont.z, LevelData::Get(1)->zooms[0].value);
}

TEST_F(LevelPropsSceneTest, AShopDoorOpensAsTheHeroWalksPastAndShutsAfterwards) {
  Load(2);
  const LevelData::Door& first = LevelData::Get(2)->doors[0];
  std::vector<zx::SlidingDoor*> doors = All<zx::SlidingDoor>();
  ASSERT_FALSE(doors.empty());
  auto nearest = [&] {
    zx::SlidingDoor* best = nullptr;
    for (zx::SlidingDoor* d : doors)
      if (!best || std::abs(d->transform().position().x - StreetBuilder::X(first.at)) <
                       std::abs(best->transform().position().x - StreetBuilder::X(first.at)))
        best = d;
    return best;
  };
  zx::SlidingDoor* door = nearest();
  ASSERT_TRUE(door->IsClosed());
  // The enemies stay where they wait, so that only the hero walks past the door.
  EnemyManager::DisableAllEnemyAIs();
  Hero().transform().SetPosition({StreetBuilder::X(first.at), 0, 2.5f});
  engine.Advance(1.5);
  EXPECT_TRUE(door->IsOpen());
  Hero().transform().SetPosition({StreetBuilder::X(first.at) + 4, 0, 0});
  engine.Advance(6);
  EXPECT_TRUE(door->IsClosed());
}

}  // namespace
}  // namespace scenetest
