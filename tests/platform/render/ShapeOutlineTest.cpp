/*
 * Checks two things a sprite needs before it is drawn: the outline of its shape inside a
 * rectangle, and the screen place its parallax layer gives it. The outline tests reduce the
 * returned points to their bounding box, so one expectation fits shapes with different numbers of
 * points. The parallax tests put a camera with a WorldView into a World, build a projection from
 * it and compare sprite centres. The last test needs no projection and follows how a layer's
 * factor is looked up through parent objects.
 */
#include "platform/render/ShapeOutline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/render/ParallaxLayer.h"
#include "platform/render/WorldProjection.h"
#include "platform/render/WorldView.h"

namespace zx {
namespace {

struct Extent {
  float minX, minY, maxX, maxY;
};
Extent Of(const std::vector<ShapeOutline::Point>& points) {
  // Starts inside out, so the first point sets all four sides. With no points it would stay inside
  // out, which is why callers check the number of points first.
  Extent e{1e9f, 1e9f, -1e9f, -1e9f};
  for (const auto& p : points)
    e = {std::min(e.minX, p.x), std::min(e.minY, p.y), std::max(e.maxX, p.x), std::max(e.maxY, p.y)};
  return e;
}

struct OutlineCase {
  WorldSprite::Shape shape;
  float tilt;
  Extent expected;  // of the 100 x 40 rect at (10, 20)
};

class ShapeOutlines : public ::testing::TestWithParam<OutlineCase> {};

// Half a pixel of tolerance leaves room for curved shapes, whose points need not fall exactly on
// the four extremes.
TEST_P(ShapeOutlines, FillTheirRectTurnedByTheTilt) {
  const OutlineCase& c = GetParam();
  const auto points = ShapeOutline::Of(c.shape, {10, 20, 100, 40}, c.tilt);
  ASSERT_GE(points.size(), 4u);
  const Extent e = Of(points);
  EXPECT_NEAR(e.minX, c.expected.minX, 0.5f);
  EXPECT_NEAR(e.minY, c.expected.minY, 0.5f);
  EXPECT_NEAR(e.maxX, c.expected.maxX, 0.5f);
  EXPECT_NEAR(e.maxY, c.expected.maxY, 0.5f);
}

// The turned boxes swap their half sizes of 50 and 20 about the middle (60, 40): x runs from 60 -
// 20 to 60 + 20, y from 40 - 50 to 40 + 50. Both directions give the same box, so the sign of the
// tilt is checked separately, by a single corner.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeOutlines,
    ::testing::Values(OutlineCase{WorldSprite::Shape::Box, 0, {10, 20, 110, 60}},
                      OutlineCase{WorldSprite::Shape::Ellipse, 0, {10, 20, 110, 60}},
                      OutlineCase{WorldSprite::Shape::Rounded, 0, {10, 20, 110, 60}},
                      // A quarter turn about the middle (60, 40): 40 wide, 100 tall.
                      OutlineCase{WorldSprite::Shape::Box, 90, {40, -10, 80, 90}},
                      OutlineCase{WorldSprite::Shape::Box, -90, {40, -10, 80, 90}}));

TEST(ShapeOutline, SharesRunFromTheTopToTheBottomBeforeTheTilt) {
  for (float tilt : {0.0f, 30.0f}) {
    const auto points = ShapeOutline::Of(WorldSprite::Shape::Box, {0, 0, 10, 10}, tilt);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_FLOAT_EQ(points[0].share, 0);
    EXPECT_FLOAT_EQ(points[1].share, 0);
    EXPECT_FLOAT_EQ(points[2].share, 1);
    EXPECT_FLOAT_EQ(points[3].share, 1);
  }
  // Anticlockwise on the screen: the top right corner moves up.
  const auto turned = ShapeOutline::Of(WorldSprite::Shape::Box, {0, 0, 10, 10}, 30);
  // Relative to the middle (5, 5) the corner lies at 45 degrees. Turned to 75 degrees it ends near
  // y = -1.83, while the opposite turn would leave it near 3.17.
  EXPECT_LT(turned[1].y, 0);
}

TEST(ShapeOutline, AnEmptyRectHasNoOutline) {
  // One side of zero is enough, even though the other is 10.
  EXPECT_TRUE(ShapeOutline::Of(WorldSprite::Shape::Ellipse, {5, 5, 0, 10}, 0).empty());
}

// ---- Parallax ------------------------------------------------------------------

struct ParallaxCase {
  float factor;
  float viewCentre;
  // World x grows to the left on the screen, so the centre is 640 - (2 - factor * viewCentre) *
  // 60. Factor 0.25 with the view at -8 gives 640 - (2 + 2) * 60 = 400.
  float screenX;  // of a 1-unit sprite at x = 2, with 60 pixels per unit in a 1280-wide window
};

class ParallaxProjection : public ::testing::TestWithParam<ParallaxCase> {};

TEST_P(ParallaxProjection, ALayerMovesItsShareOfTheView) {
  const ParallaxCase& c = GetParam();
  World world;
  auto& view = world.CreateObject("Camera").AddComponent<WorldView>();
  view.centreX = c.viewCentre;
  const WorldProjection projection(&view, 1280, 720);
  const ScreenRect r = projection.SpriteRect({2, 0, 0}, 1, 1, c.factor);
  // The middle is compared rather than the left edge, so the sprite's width plays no part.
  EXPECT_NEAR(r.x + r.w / 2, c.screenX, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Factors, ParallaxProjection,
                         ::testing::Values(ParallaxCase{1, 0, 520},     // at rest all layers agree
                                           ParallaxCase{0, 0, 520},
                                           ParallaxCase{1, 4, 760},     // the street moves with the view
                                           ParallaxCase{0, 4, 520},     // the sky stays
                                           ParallaxCase{0.5f, 4, 640},  // half way
                                           ParallaxCase{0.25f, -8, 400}));

// Group starts without a layer, so the lookup from Tower has to climb past it to Far. Once Group
// has its own layer that one hides Far's, and disabling it lets Far's through again. With no layer
// on the way up the factor is 1, which moves the object fully with the view.
TEST(ParallaxLayer, TheNearestEnabledLayerAboveASpriteCounts) {
  World world;
  GameObject& far = world.CreateObject("Far");
  far.AddComponent<ParallaxLayer>().factor = 0.2f;
  GameObject& group = world.CreateObject("Group", &far);
  GameObject& tower = world.CreateObject("Tower", &group);
  EXPECT_FLOAT_EQ(ParallaxLayer::FactorOf(tower), 0.2f);
  auto& own = group.AddComponent<ParallaxLayer>();
  own.factor = 0.6f;
  EXPECT_FLOAT_EQ(ParallaxLayer::FactorOf(tower), 0.6f);
  own.SetEnabled(false);
  EXPECT_FLOAT_EQ(ParallaxLayer::FactorOf(tower), 0.2f);
  EXPECT_FLOAT_EQ(ParallaxLayer::FactorOf(world.CreateObject("Street")), 1);
}

}  // namespace
}  // namespace zx
