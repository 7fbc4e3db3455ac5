#include "scenes/levels/LevelCamera.h"

#include "level/CameraFollow.h"
#include "platform/core/Transform.h"
#include "platform/effects/CameraShake.h"
#include "platform/effects/HitStop.h"
#include "platform/effects/SlowMotionDelay.h"
#include "platform/render/WorldView.h"
#include "platform/ui/Camera.h"
#include "scenes/levels/StreetBuilder.h"

zx::GameObject& LevelCamera::Build(zx::World& world, const LevelData& level) {
  zx::World::Batch batch(world);
  zx::GameObject& camera = world.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.transform().SetPosition({StreetBuilder::X(LevelData::kHeroStart), kHeight, kDistance});
  zx::GameObject& zoom = world.CreateObject("ZoomCamera", &camera);
  zoom.AddComponent<zx::Camera>();

  auto& follow = camera.AddComponent<CameraFollow>();
  follow.distanceToTarget = kDistance;
  follow.heightOffset = -kHeight;
  follow.MinLeft = StreetBuilder::X(LevelData::kHeroStart);
  follow.MaxRight = StreetBuilder::X(level.Length()) + kAreaViewOffset;
  follow.UseWaveAreaCollider = true;
  follow.AreaColliderViewOffset = kAreaViewOffset;
  follow.zoomCam = &zoom;

  // The window looks through the zoom camera: at rest it shows the street as
  // a view without an eye would.
  auto& view = camera.AddComponent<zx::WorldView>();
  view.eye = &zoom;
  view.eyeDistance = kDistance;
  view.eyeHeight = kHeight;
  if (level.night) view.ambientLight = kNight;

  camera.AddComponent<zx::CameraShake>();
  camera.AddComponent<zx::SlowMotionDelay>();
  camera.AddComponent<zx::HitStop>();
  return camera;
}
