#include "platform/render/WorldFigure.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ClassDB.h"
#include "platform/core/Transform.h"

namespace zx {
namespace {
// The narrowest a figure gets as it turns through facing the viewer.
constexpr float kNarrowestTurn = 0.35f;
constexpr float kSquare = 0.985f;
}  // namespace

FigurePose WorldFigure::CurrentPose() const {
  FigurePose pose;
  if (rig) pose.angles.assign(rig->limbs.size(), 0);
  if (poser) poser(pose);
  return pose;
}

float WorldFigure::ScreenFacing() const {
  const Transform& t = transform();
  // The body looks along local -x; world x runs to the window's left.
  const Vec3 forward = t.rotation().Rotate({-1, 0, 0});
  const float across = -forward.x * (t.lossyScale().x < 0 ? -1.0f : 1.0f);
  // Square on within a hair (rotations are never exact), narrower while turning.
  const float size = std::abs(across) > kSquare ? 1.0f : std::max(kNarrowestTurn, std::abs(across));
  return across < 0 ? -size : size;
}

ZX_REGISTER(WorldFigure) {
  c.base<WorldSprite>();
  ZX_FIELD(WorldFigure, floorY);
  ZX_FIELD(WorldFigure, shadowWidth);
  ZX_FIELD(WorldFigure, shadowColor);
}

}  // namespace zx
