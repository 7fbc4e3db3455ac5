/*
 * Checks the mapping between a 1280 x 720 canvas, with its origin at the centre and y up, and a
 * window measured in pixels from its top-left corner. One table drives both directions: a canvas
 * rectangle must land on its window one, and that one must read back as the canvas one. Separate
 * tests cover single points and a window of no size.
 */
#include "platform/render/CanvasLayout.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

struct LayoutCase {
  const char* label;
  int windowW, windowH;
  CanvasRect canvas;
  ScreenRect expected;
};

class CanvasLayoutCases : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(CanvasLayoutCases, PlacesCanvasRectanglesInTheWindow) {
  const LayoutCase& c = GetParam();
  const CanvasLayout layout(c.windowW, c.windowH);
  // A canvas rectangle is given by its centre, a window one by its top-left corner. For the box at
  // 800 x 600, x is 400 + 100 * 0.625 - 50 = 412.5 and y is 300 + 100 * 0.625 - 25 = 337.5.
  const ScreenRect r = layout.ToScreen(c.canvas);
  EXPECT_NEAR(r.x, c.expected.x, 0.01f);
  EXPECT_NEAR(r.y, c.expected.y, 0.01f);
  EXPECT_NEAR(r.w, c.expected.w, 0.01f);
  EXPECT_NEAR(r.h, c.expected.h, 0.01f);
}

TEST_P(CanvasLayoutCases, ReadsTheWindowRectangleBackAsTheCanvasOne) {
  const LayoutCase& c = GetParam();
  const CanvasRect back = CanvasLayout(c.windowW, c.windowH).ToCanvas(c.expected);
  EXPECT_NEAR(back.centreX, c.canvas.centreX, 0.01f);
  EXPECT_NEAR(back.centreY, c.canvas.centreY, 0.01f);
  EXPECT_NEAR(back.width, c.canvas.width, 0.01f);
  EXPECT_NEAR(back.height, c.canvas.height, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CanvasLayoutCases,
    ::testing::Values(
        LayoutCase{"reference size", 1280, 720, {0, 0, 200, 100}, {540, 310, 200, 100}},
        LayoutCase{"y up from the centre", 1280, 720, {-400, 200, 200, 100}, {140, 110, 200, 100}},
        // 800 x 600: scale 0.625, bars above and below.
        LayoutCase{"taller window", 800, 600, {-640, 360, 0, 0}, {0, 75, 0, 0}},
        LayoutCase{"taller window, a box", 800, 600, {100, -100, 160, 80}, {412.5f, 337.5f, 100, 50}},
        // 1920 x 720: scale 1, bars left and right.
        LayoutCase{"wider window", 1920, 720, {-640, 360, 0, 0}, {320, 0, 0, 0}},
        LayoutCase{"half size", 640, 360, {640, -360, 0, 0}, {640, 360, 0, 0}}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores and must differ within the suite;
      // "half size" becomes half_size.
      std::string name = info.param.label;
      for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(CanvasLayout, MapsWindowPixelsToCanvasPoints) {
  const CanvasLayout layout(800, 600);
  const Vec3 centre = layout.ToCanvas(400, 300);
  EXPECT_NEAR(centre.x, 0, 0.01f);
  EXPECT_NEAR(centre.y, 0, 0.01f);
  const Vec3 topLeftOfCanvas = layout.ToCanvas(0, 75);
  EXPECT_NEAR(topLeftOfCanvas.x, -640, 0.01f);
  EXPECT_NEAR(topLeftOfCanvas.y, 360, 0.01f);
}

TEST(CanvasLayout, AnEmptyWindowGivesNoScaleAndNoDivisionByZero) {
  const CanvasLayout layout(0, 0);
  // A scale of 0 cannot be divided by, so the point's x falls back to 0 and the rectangle comes
  // out empty.
  EXPECT_EQ(layout.scale(), 0);
  const Vec3 p = layout.ToCanvas(10, 10);
  EXPECT_EQ(p.x, 0);
  EXPECT_TRUE(layout.ToCanvas(ScreenRect{0, 0, 10, 10}).IsEmpty());
}

}  // namespace
}  // namespace zx
