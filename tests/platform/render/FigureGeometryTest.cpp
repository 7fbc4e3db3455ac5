/*
 * Poses a three-limb rig and checks the segments, triangles and bounds worked out from it. A limb
 * starts at its parent's end and adds its own angle to the parent's, so a turn at the root carries
 * through to the hand. Rig coordinates have y up; a Placement then puts the figure in the window,
 * where facing mirrors it. Bounds must agree with the mesh that AddFigure fills for the same rig,
 * pose and placement.
 */
#include "platform/render/FigureGeometry.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

// A hip with an upright torso and an arm of two parts hanging from its top.
FigureRig Arm() {
  FigureRig rig;
  rig.outlineWidth = 0;
  FigureLimb torso;
  torso.length = 1;
  FigureLimb upper;
  // Parents are indexes into limbs, and a parent has to come before its child: torso 0, upper 1,
  // fore 2.
  upper.parent = 0;
  upper.length = 0.5f;
  FigureLimb fore;
  fore.parent = 1;
  fore.length = 0.5f;
  fore.color = {1, 0, 0, 1};
  rig.limbs = {torso, upper, fore};
  return rig;
}

TEST(FigureGeometry, LimbsHangFromTheirParentsAndTurnWithThem) {
  const FigureRig rig = Arm();
  struct Case {
    const char* what;
    std::vector<float> angles;
    float rootAngle;
    float handX, handY;
  };
  // The torso runs from (0, 1) up to (0, 2). With the elbow bent, the upper arm at 90 ends at
  // (0.5, 2), and the forearm at 90 - 90 = 0 points up to (0.5, 2.5).
  const Case cases[] = {
      {"hanging down", {0, 180, 0}, 0, 0, 1},
      {"pointing forward", {0, 90, 0}, 0, 1, 2},
      {"elbow bent up", {0, 90, -90}, 0, 0.5f, 2.5f},
      {"tipped back to lie: the torso along the floor, the arm towards the feet", {0, 180, 0}, -90, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FigurePose pose;
    pose.rootX = 0;
    pose.rootY = 1;
    pose.angles = c.angles;
    pose.rootAngle = c.rootAngle;
    const auto s = FigureGeometry::Segments(rig, pose);
    EXPECT_NEAR(s[2].x1, c.handX, 1e-4f);
    EXPECT_NEAR(s[2].y1, c.handY, 1e-4f);
  }
}

TEST(FigureGeometry, AParentNamedAfterItsChildHangsItFromTheRoot) {
  FigureRig rig = Arm();
  // Limb 2 comes after limb 1 and cannot carry it, so limb 1 starts at the root (0, 1), not at the
  // torso's top (0, 2).
  rig.limbs[1].parent = 2;
  FigurePose pose;
  pose.rootY = 1;
  const auto s = FigureGeometry::Segments(rig, pose);
  EXPECT_FLOAT_EQ(s[1].x0, 0);
  EXPECT_FLOAT_EQ(s[1].y0, 1);
}

TEST(FigureGeometry, FacingMirrorsHiddenAndInvisibleLimbsDrawNothingAndAFlashWashesWhite) {
  FigureRig rig = Arm();
  FigurePose pose;
  pose.angles = {0, 90, 0};
  FigureGeometry::Placement right, left;
  right.x = left.x = 100;
  left.facing = -1;
  ShapeMesh a, b;
  FigureGeometry::AddFigure(rig, pose, right, {1, 1, 1, 1}, a);
  FigureGeometry::AddFigure(rig, pose, left, {1, 1, 1, 1}, b);
  ASSERT_EQ(a.vertices.size(), b.vertices.size());
  // Filled as left, top, right, bottom; mirroring about x 100 swaps the left and right reach.
  float boxA[4], boxB[4];
  FigureGeometry::Bounds(rig, pose, right, boxA);
  FigureGeometry::Bounds(rig, pose, left, boxB);
  EXPECT_NEAR(boxA[2] - 100, 100 - boxB[0], 1e-3f) << "the arm reaches as far the other way";
  EXPECT_NEAR(boxA[0] - 100, 100 - boxB[2], 1e-3f);
  EXPECT_GT(boxA[2] - 100, 50) << "forward, to the window's right";

  ShapeMesh hidden;
  // Bit n hides limb n for this pose alone, while visible switches a limb off in the rig itself.
  pose.hidden = 1u << 2;
  rig.limbs[1].visible = false;
  FigureGeometry::AddFigure(rig, pose, right, {1, 1, 1, 1}, hidden);
  EXPECT_LT(hidden.indices.size(), a.indices.size() / 2) << "only the torso is left";

  pose.hidden = 0;
  pose.flash = 1;
  ShapeMesh flashed;
  FigureGeometry::AddFigure(rig, pose, right, {1, 1, 1, 1}, flashed);
  EXPECT_EQ(flashed.vertices.back().color, (Color{1, 1, 1, 1})) << "the red forearm shows white";
}

TEST(FigureGeometry, BoundsHoldEveryCornerAndAFadedFigureIsNotOpaque) {
  FigureRig rig = Arm();
  // The outline pushes corners out past the limbs, and the bounds must take it in.
  rig.outlineWidth = 0.05f;
  FigurePose pose;
  pose.angles = {20, 100, -30};
  FigureGeometry::Placement at;
  at.x = 50;
  at.y = 200;
  ShapeMesh mesh;
  FigureGeometry::AddFigure(rig, pose, at, {1, 1, 1, 1}, mesh);
  ASSERT_TRUE(mesh.opaque);
  float box[4];
  FigureGeometry::Bounds(rig, pose, at, box);
  for (const ShapeVertex& v : mesh.vertices) {
    EXPECT_GE(v.x, box[0] - 0.01f);
    EXPECT_LE(v.x, box[2] + 0.01f);
    EXPECT_GE(v.y, box[1] - 0.01f);
    EXPECT_LE(v.y, box[3] + 0.01f);
  }
  pose.alpha = 0.5f;
  ShapeMesh faded;
  FigureGeometry::AddFigure(rig, pose, at, {1, 1, 1, 1}, faded);
  EXPECT_FALSE(faded.opaque);
}

}  // namespace
}  // namespace zx
