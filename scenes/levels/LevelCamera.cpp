#include "scenes/levels/LevelCamera.h"

#include "level/CameraFollow.h"
#include "platform/core/Transform.h"
#include "platform/effects/BrightnessContrastSaturation.h"
#include "platform/effects/CameraShake.h"
#include "platform/effects/HitStop.h"
#include "platform/effects/SlowMotionDelay.h"
#include "platform/render/WorldView.h"
#include "platform/ui/Camera.h"
#include "profile/ThemeSettings.h"
#include "scenes/levels/StreetBuilder.h"
#include "scenes/levels/StreetPalette.h"

namespace {
// The level's sky, ambient light, fog and grading: a warm evening on the
// day map, a cold night on the night map. The fog starts past the fighters,
// so it only softens what stands far back in the street.
void AddTheme(zx::World& world, const LevelData& level) {
  auto& theme = world.CreateObject("Theme").AddComponent<ThemeSettings>();
  if (level.night) {
    theme.skyBoxMat = {{0.02f, 0.03f, 0.08f, 1}, {0.13f, 0.15f, 0.26f, 1}};
    theme.ambientGroundColor = {0.9f, 0.9f, 1, 1};
    theme.fogColor = {0.08f, 0.09f, 0.15f, 1};
    theme.fogStartDistance = 12;
    theme.fogEndDistance = 34;
    theme.brightness = LevelCamera::kNightGrade.brightness, theme.saturation = LevelCamera::kNightGrade.saturation,
    theme.contrast = LevelCamera::kNightGrade.contrast;
  } else {
    theme.skyBoxMat = {{0.2f, 0.33f, 0.6f, 1}, {0.86f, 0.6f, 0.44f, 1}};
    theme.ambientEquatorColor = {1, 0.97f, 0.93f, 1};
    theme.ambientGroundColor = {0.93f, 0.9f, 0.87f, 1};
    theme.fogColor = {0.62f, 0.5f, 0.46f, 1};
    theme.fogStartDistance = 12;
    theme.fogEndDistance = 45;
    theme.brightness = LevelCamera::kDayGrade.brightness, theme.saturation = LevelCamera::kDayGrade.saturation,
    theme.contrast = LevelCamera::kDayGrade.contrast;
  }
}
}  // namespace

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
  // Above the sky's gradient the sky's top colour goes on; the floor band is the road.
  const StreetPalette& palette = StreetPalette::ForMap(level.map);
  view.backgroundColor = palette.skyTop;
  view.groundColor = palette.road;

  camera.AddComponent<zx::CameraShake>();
  camera.AddComponent<zx::SlowMotionDelay>();
  camera.AddComponent<zx::HitStop>();
  camera.AddComponent<zx::BrightnessContrastSaturation>();
  AddTheme(world, level);
  return camera;
}
