#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace zx {

// The camera of the level's side view. The window shows the level plane from
// the side: world x runs to the left of the screen, y up, and depth (negative z, into the screen) lifts a
// sprite up the screen. Without a view in the scene the window centres on the
// origin with the defaults below.
//
// With an `eye` (a camera object of the scene) the view looks from there
// instead of following `target`: it centres on the eye's x, the picture moves
// down as the eye rises above `eyeHeight`, and it is scaled by `eyeDistance` /
// (eye z - centre depth), so an eye that comes nearer shows the level larger.
// At (x, `eyeHeight`, centre depth + `eyeDistance`) the eye shows what a view
// without one shows when centred on x.
class WorldView : public Component {
public:
  static constexpr float kDefaultPixelsPerUnit = 60;
  static constexpr float kDefaultDepthFactor = 0.5f;
  static constexpr float kDefaultGroundLine = 0.75f;
  static constexpr float kDefaultGroundDepth = 4;
  static constexpr Color kDefaultBackground{0.16f, 0.18f, 0.24f, 1};
  static constexpr Color kDefaultGround{0.30f, 0.27f, 0.23f, 1};
  static constexpr float kDefaultEyeDistance = 8;
  // An eye nearer than this share of `eyeDistance` (or behind the centre) scales no further.
  static constexpr float kNearestEye = 0.2f;

  // When set, the view follows this object along x (and along z with followDepth).
  ObjectRef target;
  ObjectRef eye;
  float eyeDistance = kDefaultEyeDistance;
  float eyeHeight = 0;
  float centreX = 0;
  float centreZ = 0;
  bool followDepth = false;
  // Window pixels per world unit at the 720-pixel reference height.
  float pixelsPerUnit = kDefaultPixelsPerUnit;
  // How far one unit of depth lifts a sprite, in world units of height.
  float depthFactor = kDefaultDepthFactor;
  // Where y = 0 at the centre depth sits, as a fraction of the window height from the top.
  float groundLine = kDefaultGroundLine;
  // How far behind the centre the floor band reaches, in units of depth.
  float groundDepth = kDefaultGroundDepth;
  Color backgroundColor = kDefaultBackground;
  Color groundColor = kDefaultGround;
  // Light that falls everywhere: white is daylight, darker colours make a
  // night in which the scene's lamps (Light) stand out.
  Color ambientLight{1, 1, 1, 1};

  // The centre the window shows now: the target's when it has one.
  float CurrentCentreX() const;
  float CurrentCentreZ() const;
  // How much larger than at rest the eye shows the level (1 without an eye).
  float CurrentZoom() const;
  // How far the eye is above `eyeHeight` (0 without an eye).
  float CurrentLift() const;
};

}  // namespace zx
