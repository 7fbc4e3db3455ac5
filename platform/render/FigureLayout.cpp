#include "platform/render/FigureLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/WorldFigure.h"
#include "platform/render/WorldLighting.h"
#include "platform/render/WorldProjection.h"

namespace zx {
namespace {
// A jump this high shrinks the shadow to its smallest.
constexpr float kShadowFadeHeight = 3;
constexpr float kShadowSmallest = 0.4f;
constexpr float kShadowFlatness = 0.22f;  // its depth on screen, as a share of its width
// Below the floor by more than this (falling into a hole) there is no shadow.
constexpr float kBelowFloor = 0.05f;

void AddShadow(const WorldFigure& figure, Vec3 at, const WorldProjection& projection, float alpha, ShapeMesh& mesh) {
  const float height = at.y - figure.floorY;
  if (height < -kBelowFloor || figure.shadowWidth <= 0) return;
  const float shrink = 1 - (1 - kShadowSmallest) * std::min(1.0f, std::max(0.0f, height) / kShadowFadeHeight);
  const float rx = figure.shadowWidth / 2 * shrink * projection.pixelsPerUnit() * std::abs(figure.transform().lossyScale().x);
  Color color = figure.shadowColor;
  color.a *= alpha * shrink;
  mesh.AddEllipse(projection.ScreenX(at.x), projection.ScreenY(figure.floorY, at.z), rx, rx * kShadowFlatness, color);
}
}  // namespace

bool FigureLayout::Place(const WorldFigure& figure, const WorldProjection& projection, const WorldLighting& lighting,
                         int windowWidth, int windowHeight, ShapeMesh& shadow, Placed& out) {
  if (!figure.rig) return false;
  const Transform& t = figure.transform();
  const Vec3 at = t.position();
  const Vec3 scale = t.lossyScale();
  // The sprite's box, grown by half on every side for limbs that reach out of it.
  const ScreenRect box = projection.SpriteRect(at, figure.width * std::abs(scale.x), figure.height * std::abs(scale.y));
  if (box.IsEmpty() || box.x + box.w * 1.5f < 0 || box.x - box.w * 0.5f > windowWidth || box.y + box.h * 1.5f < 0 ||
      box.y - box.h * 0.5f > windowHeight)
    return false;
  out.rig = figure.rig;
  out.pose = figure.CurrentPose();
  AddShadow(figure, at, projection, out.pose.alpha, shadow);
  out.at.x = box.x + box.w / 2;
  out.at.y = box.y + box.h;
  out.at.scale = box.h / std::max(1e-3f, figure.height);
  out.at.facing = figure.ScreenFacing();
  out.light = lighting.Lit(figure.color, at);
  return true;
}

bool FigureLayout::AddTo(const WorldFigure& figure, const WorldProjection& projection, const WorldLighting& lighting,
                         int windowWidth, int windowHeight, ShapeMesh& shadow, ShapeMesh& body) {
  Placed placed;
  if (!Place(figure, projection, lighting, windowWidth, windowHeight, shadow, placed)) return false;
  FigureGeometry::AddFigure(*placed.rig, placed.pose, placed.at, placed.light, body);
  return true;
}

}  // namespace zx
