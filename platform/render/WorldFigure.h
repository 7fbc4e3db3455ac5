#pragma once
#include <functional>
#include <memory>

#include "platform/core/Math.h"
#include "platform/render/FigureRig.h"
#include "platform/render/WorldSprite.h"

namespace zx {

// A jointed figure in the level, drawn in place of the sprite's rectangle:
// the rig's limbs in the pose that `poser` gives each time the figure is
// drawn (so a run without a window never poses anything), with a shadow on
// the floor under it. The figure faces the way the object's local -x axis
// points, mirrored on screen as it turns. `width` x `height` stay the size
// the figure is drawn within, for the off-screen test.
class WorldFigure : public WorldSprite {
public:
  std::shared_ptr<const FigureRig> rig;
  std::function<void(FigurePose&)> poser;
  // Height of the floor under the figure; the shadow stays there while it jumps.
  float floorY = 0;
  float shadowWidth = 0.9f;
  Color shadowColor{0, 0, 0, 0.35f};

  // The pose to draw now (the default pose without a poser).
  FigurePose CurrentPose() const;
  // +1 when the figure looks to the window's right, -1 to its left, less while turning.
  float ScreenFacing() const;
};

}  // namespace zx
