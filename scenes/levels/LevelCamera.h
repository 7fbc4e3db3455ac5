#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/ColorGrade.h"
#include "scenes/LevelData.h"

// The level's camera, "Main Camera": it follows the hero (CameraFollow)
// within the street and the active wave's area, carries the zoom camera the
// window looks through, the hit effects (shake, slow motion) and, for a level
// fought at night, the darker ambient light.
class LevelCamera {
public:
  // Depth of the camera in front of the street, and its height above the hero's feet.
  static constexpr float kDistance = 8;
  static constexpr float kHeight = 2;
  // How far the camera stays back from a wave area's closing box: the box then
  // shows a little inside the right edge of a 16:9 window.
  static constexpr float kAreaViewOffset = 8;
  static constexpr zx::Color kNight{0.5f, 0.55f, 0.75f, 1};
  // The themes' colour grades (brightness, saturation, contrast) by day and by night.
  static constexpr zx::ColorGrade kDayGrade{1.05f, 1.1f, 1.1f};
  static constexpr zx::ColorGrade kNightGrade{1.1f, 1.05f, 1.15f};

  static zx::GameObject& Build(zx::World& world, const LevelData& level);
};
