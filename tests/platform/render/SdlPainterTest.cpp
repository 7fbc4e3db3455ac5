// The painter on SDL's software renderer, off-screen: the colour grade
// reaches every kind of drawing (fills, outlines, kept figure pictures), a
// gradient rectangle fills the pixels its outline would, and a kept picture
// shows what drawing straight would, never a stale one.
#include "platform/render/SdlPainter.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/PainterCanvas.h"

namespace zx {
namespace {

constexpr int kWidth = 160, kHeight = 120;
const Color kBackground{0.1f, 0.12f, 0.15f, 1};
const ColorGrade kGrade{1.1f, 1.1f, 1.2f};

struct Rgb {
  int r = 0, g = 0, b = 0;
};

// Turns a colour into the 8-bit levels a pixel should hold, clamped first because a grade can push
// a channel past 1, then rounded to the nearest level: 0.5 gives 127.5 + 0.5, so 128.
Rgb Expected(Color c) {
  const auto channel = [](float v) { return static_cast<int>(Clamp01(v) * 255.0f + 0.5f); };
  return {channel(c.r), channel(c.g), channel(c.b)};
}

::testing::AssertionResult Near(Rgb actual, Rgb expected, int tolerance) {
  // The tolerance holds for each channel on its own, so one channel that is too far off is enough
  // to fail.
  if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
      std::abs(actual.b - expected.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << actual.r << ", " << actual.g << ", " << actual.b
                                       << ") is not near (" << expected.r << ", " << expected.g << ", " << expected.b
                                       << ")";
}

// A painter drawing into a surface that the test reads back.
struct Canvas : testsupport::PainterCanvas {
  Canvas() : PainterCanvas(kWidth, kHeight) {}
  Rgb At(int x, int y) {
    const Uint32 p = Pixel(x, y);
    // Red sits in bits 16 to 23, green in 8 to 15 and blue in the lowest eight; the top byte is
    // dropped.
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
  }
};

// A two-limb figure standing at column 120: a blue body and a red head.
std::shared_ptr<const FigureRig> Figure() {
  auto rig = std::make_shared<FigureRig>();
  // With no outline, the pixels read back inside a limb show that limb's own colour times the
  // light.
  rig->outlineWidth = 0;
  FigureLimb body;
  body.length = 1;
  body.startRadius = body.endRadius = 0.25f;
  body.color = {0.2f, 0.35f, 0.7f, 1};
  FigureLimb head;
  // The parent is an index into limbs, so the body has to stay first in the list below.
  head.parent = 0;
  head.startRadius = head.endRadius = 0.2f;
  head.color = {0.7f, 0.3f, 0.25f, 1};
  rig->limbs = {body, head};
  return rig;
}

constexpr int kFigureX = 120, kFigureGround = 110;
// Puts the figure on row 110 at a scale of 40. The tests read the pixel 20 rows above the ground,
// at (120, 90), which has to fall on the body; a change of scale, pose or limb sizes can move the
// body away from it.
FigureGeometry::Placement FigurePlace() {
  FigureGeometry::Placement at;
  at.x = kFigureX;
  at.y = kFigureGround;
  at.scale = 40;
  return at;
}

// Gives an equal pose on each call, frameKey included, so that repeated draws differ in nothing
// but the light and the grade and the kept picture can be used again.
FigurePose Still() {
  FigurePose pose;
  pose.rootY = 0.3f;
  pose.frameKey = 7;
  return pose;
}

class SdlPainterTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Skipping in SetUp keeps the test body from running, so the tests can use both painters
    // without checking them again.
    if (!neutral_.ok() || !graded_.ok()) GTEST_SKIP() << "no software renderer: " << SDL_GetError();
  }
  // In the first test these are the ungraded and the graded drawing. The tests that compare two
  // ways of drawing give both the same grade: neutral_ then holds the plain reference and graded_
  // the result of the call under test.
  Canvas neutral_, graded_;
};

// Draws the same scene with and without the grade and reads one pixel inside each shape. The
// shapes lie apart, so no sample is touched by another shape.
TEST_F(SdlPainterTest, TheGradeReachesFillsOutlinesAndKeptFigures) {
  const Color rect{0.3f, 0.5f, 0.2f, 1};
  const Color outlineTop{0.6f, 0.4f, 0.3f, 1};
  const Color light{0.9f, 0.85f, 0.8f, 1};
  const auto rig = Figure();
  for (Canvas* canvas : {&neutral_, &graded_}) {
    SdlPainter& p = canvas->painter();
    p.SetColorGrade(canvas == &graded_ ? kGrade : ColorGrade{});
    p.Clear(kBackground);
    p.FillRect({10, 10, 30, 30}, rect);
    p.FillOutline(ShapeOutline::Of(WorldSprite::Shape::Ellipse, {40, 10, 40, 40}, 0), outlineTop, outlineTop);
    // Twice: the first draw makes the kept picture, the second copies it.
    for (int i = 0; i < 2; ++i) p.DrawFigure(rig, Still(), FigurePlace(), light);
  }
  // The light multiplies the limb's colour channel by channel: 0.2 * 0.9 = 0.18, 0.35 * 0.85 =
  // 0.2975 and 0.7 * 0.8 = 0.56.
  const Color litBody{0.2f * light.r, 0.35f * light.g, 0.7f * light.b, 1};
  struct Case {
    const char* what;
    int x, y;
    Color drawn;
  };
  const Case cases[] = {
      {"rect", 25, 25, rect},
      {"outline", 60, 30, outlineTop},
      {"kept figure's body", kFigureX, kFigureGround - 20, litBody},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(Near(neutral_.At(c.x, c.y), Expected(c.drawn), 1));
    EXPECT_TRUE(Near(graded_.At(c.x, c.y), Expected(kGrade.Apply(c.drawn)), 2));
    // Guards against a grade too weak to notice: at least one channel must move by more than 3
    // levels, which is more than the tolerances above allow for rounding.
    EXPECT_FALSE(Near(graded_.At(c.x, c.y), neutral_.At(c.x, c.y), 3)) << "the grade changed nothing";
  }
  // Nothing is drawn at (2, 2), so this pixel shows that Clear is graded too.
  EXPECT_TRUE(Near(graded_.At(2, 2), Expected(kGrade.Apply(kBackground)), 1));
}

// One painter draws the same rig and pose throughout, so a picture kept from an earlier case would
// show up here as the wrong colour.
TEST_F(SdlPainterTest, AKeptFigureFollowsItsLightAndTheGrade) {
  const auto rig = Figure();
  SdlPainter& p = graded_.painter();
  const Color body{0.2f, 0.35f, 0.7f, 1};
  struct Case {
    Color light;
    ColorGrade grade;
  };
  // The same kept picture under another light, then another grade, then none.
  const Case cases[] = {{{1, 1, 1, 1}, kGrade}, {{0.5f, 0.6f, 0.9f, 1}, kGrade}, {{0.5f, 0.6f, 0.9f, 1}, {1.3f, 0.7f, 1}},
                        {{0.5f, 0.6f, 0.9f, 1}, {}}};
  for (const Case& c : cases) {
    p.SetColorGrade(c.grade);
    p.Clear(kBackground);
    p.DrawFigure(rig, Still(), FigurePlace(), c.light);
    // The light is applied first and the grade to the lit colour. Under the second light the body
    // is 0.2 * 0.5 = 0.1, 0.35 * 0.6 = 0.21 and 0.7 * 0.9 = 0.63 before grading.
    const Color lit{body.r * c.light.r, body.g * c.light.g, body.b * c.light.b, 1};
    EXPECT_TRUE(Near(graded_.At(kFigureX, kFigureGround - 20), Expected(c.grade.Apply(lit)), 2))
        << "light " << c.light.r << " grade " << c.grade.brightness;
  }
}

TEST_F(SdlPainterTest, AGradientRectFillsWhatItsOutlineFills) {
  struct Case {
    const char* what;
    ScreenRect rect;
    Color top, bottom;
  };
  // The third rectangle runs from row -40 to 360, so the target's rows 0 to 120 show just the part
  // from 10 % to 40 % of the way down. A gradient stretched over the visible part instead would
  // start at black and fail.
  const Case cases[] = {
      {"whole pixels", {10, 10, 100, 80}, {0.1f, 0.2f, 0.6f, 1}, {0.9f, 0.6f, 0.4f, 1}},
      {"fractional edges", {10.4f, 9.6f, 50.3f, 60.7f}, {0.8f, 0.1f, 0.1f, 1}, {0.1f, 0.8f, 0.3f, 1}},
      {"over the edges of the target", {-30, -40, 300, 400}, {0, 0, 0, 1}, {1, 1, 1, 1}},
      {"translucent", {20, 20, 90, 70}, {1, 1, 1, 0.2f}, {1, 0.5f, 0, 0.9f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (Canvas* canvas : {&neutral_, &graded_}) {
      canvas->painter().SetColorGrade(kGrade);
      canvas->painter().Clear(kBackground);
    }
    // The outline of a box is the reference; both canvases have the same grade, so any difference
    // comes from the way the rectangle is filled.
    neutral_.painter().FillOutline(ShapeOutline::Of(WorldSprite::Shape::Box, c.rect, 0), c.top, c.bottom);
    graded_.painter().FillGradientRect(c.rect, c.top, c.bottom);
    // The triangles' own fixed-point shading wanders by a level or two along a row.
    EXPECT_LE(graded_.MostDifferentFrom(neutral_), 4);
  }
}

// Compares FillHalo with the stack of translucent discs it stands for, drawn one inside the other
// on the reference canvas.
TEST_F(SdlPainterTest, AHaloShowsWhatItsRingsFilledOneByOneShow) {
  struct Case {
    const char* what;
    ScreenRect outer;
    Color color;
    ColorGrade grade;
  };
  const Case cases[] = {
      {"a small warm halo", {40.3f, 30.6f, 24, 24}, {1, 0.85f, 0.5f, 0.14f}, {}},
      {"a large one, graded", {10, 5, 110, 110}, {0.6f, 0.8f, 1, 0.14f}, kGrade},
      {"a strong lamp's", {70.5f, 20.5f, 61, 61}, {1, 0.9f, 0.7f, 0.42f}, {}},
  };
  constexpr int kRings = 8;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (Canvas* canvas : {&neutral_, &graded_}) {
      canvas->painter().SetColorGrade(c.grade);
      canvas->painter().Clear(kBackground);
      // The lower half gets another colour, so the first two halos are blended over two different
      // grounds.
      canvas->painter().FillRect({0, 60, kWidth, 60}, {0.5f, 0.4f, 0.3f, 1});
    }
    for (int ring = 0; ring < kRings; ++ring) {
      // Each ring is drawn in by an equal step: for a width of 24 the step is 12 / 8 = 1.5 pixels,
      // so the last ring is inset by 10.5 and is 3 pixels wide. The discs overlap, so at the
      // centre eight layers of alpha 0.14 add up to 1 - 0.86^8, about 0.70.
      const float inset = c.outer.w / 2 * ring / kRings;
      const ScreenRect r{c.outer.x + inset, c.outer.y + inset, c.outer.w - 2 * inset, c.outer.h - 2 * inset};
      neutral_.painter().FillRoundedRect(r, r.w / 2, c.color);
    }
    graded_.painter().FillHalo(c.outer, c.color, kRings);
    // A ring's edge may fall a pixel apart, so pixels by the edges differ by
    // a ring's share; over the halo the light is the same within a level or two.
    double gap = 0, light = 0;
    int pixels = 0;
    // The bounds keep the reads inside the target if a halo is placed over its right or bottom
    // edge; the top left corner has to stay at or above zero.
    for (int y = static_cast<int>(c.outer.y); y < static_cast<int>(c.outer.y + c.outer.h) && y < kHeight; ++y)
      for (int x = static_cast<int>(c.outer.x); x < static_cast<int>(c.outer.x + c.outer.w) && x < kWidth; ++x) {
        const Rgb a = graded_.At(x, y), b = neutral_.At(x, y);
        // The gap adds up absolute differences, while light keeps their signs. Edges shifted by a
        // pixel cancel out in light, but a halo that is too bright or too dark overall does not.
        gap += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        light += (a.r - b.r) + (a.g - b.g) + (a.b - b.b);
        ++pixels;
      }
    // Dividing by three times the pixels gives the mean difference of one channel, in levels.
    EXPECT_LE(gap / (3 * pixels), 10.0);
    EXPECT_LE(std::abs(light) / (3 * pixels), 2.0);
  }
}

TEST_F(SdlPainterTest, AKeptPictureShowsWhatDrawingStraightShows) {
  // Each frame draws a backdrop; the kept picture is made on the second equal frame.
  struct Frame {
    const char* what;
    float barX;
    Color sky;
    ColorGrade grade;
  };
  const Color blue{0.3f, 0.4f, 0.8f, 1};
  const Frame frames[] = {
      {"first frame, drawn straight", 20, blue, kGrade},
      {"same again: the picture is made", 20, blue, kGrade},
      {"same again: the picture is copied", 20, blue, kGrade},
      {"the bar moved", 50, blue, kGrade},
      {"the sky changed", 50, {0.6f, 0.3f, 0.2f, 1}, kGrade},
      {"back to the first", 20, blue, kGrade},
      {"and copied again", 20, blue, kGrade},
      {"the grade changed", 20, blue, {0.8f, 1.3f, 1}},
      {"no grade", 20, blue, {}},
  };
  // The same two canvases serve all the frames in order, so a picture kept from one frame can
  // spoil the next. The order of the table is part of the test: the repeats let a picture be made
  // and copied, and the changes then have to replace it.
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.what);
    const auto backdrop = [&](SdlPainter& p) {
      p.Clear(f.sky);
      p.FillGradientRect({0, 60, kWidth, 60}, {0.2f, 0.2f, 0.2f, 1}, {0.5f, 0.4f, 0.3f, 1});
      p.FillRect({f.barX, 30, 20, 50}, {0.9f, 0.8f, 0.1f, 0.7f});
      // The clip cuts the green bar, columns 70 to 110, down to 70 to 80, so a copied picture that
      // forgot the clip would show it too wide.
      p.PushClip({0, 0, 80, kHeight});
      p.FillRect({70, 10, 40, 10}, {0.1f, 0.9f, 0.2f, 1});
      p.PopClip();
    };
    for (Canvas* canvas : {&neutral_, &graded_}) canvas->painter().SetColorGrade(f.grade);
    backdrop(neutral_.painter());
    // The layer gives no inputs here, so a change can be noticed only from the calls the callback
    // makes.
    graded_.painter().PaintLayers({{0, 0, [&](float, int) { backdrop(graded_.painter()); }}});
    // What is drawn over the backdrop afterwards still lands on top.
    for (Canvas* canvas : {&neutral_, &graded_}) canvas->painter().FillRect({100, 90, 10, 10}, {1, 0, 0, 1});
    // No tolerance: a copied picture must match straight drawing exactly.
    EXPECT_EQ(graded_.MostDifferentFrom(neutral_), 0);
  }
}

// A layer may come with a record of the values its drawing depends on. While that record stays the
// same, the painter can copy the picture without running the callback at all.
TEST_F(SdlPainterTest, ALayerWhoseInputsHoldIsCopiedWithoutNotingItsCalls) {
  Color bar{0.9f, 0.8f, 0.1f, 0.7f};
  int paints = 0;
  DrawRecord inputs;
  const auto backdrop = [&](SdlPainter& p) {
    p.Clear(kBackground);
    p.FillRect({20, 30, 40, 50}, bar);
  };
  const auto frame = [&] {
    // The record is filled anew for each frame and must hold all that can change in the backdrop.
    // Here that is the bar's colour; a changing value left out would leave a stale picture on
    // screen.
    inputs.Clear();
    inputs.Add(bar);
    // Reset per frame, so after several frames the count tells about the last one. It is compared
    // only with zero, since the painter may run the callback more than once in a frame.
    paints = 0;
    graded_.painter().PaintLayers({{0, 0, [&](float, int) { ++paints, backdrop(graded_.painter()); }, &inputs}});
    backdrop(neutral_.painter());
  };
  // By the third equal frame the picture has been made and can be copied.
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(paints, 0) << "the picture's calls were noted again";
  EXPECT_EQ(graded_.MostDifferentFrom(neutral_), 0);
  // New inputs: noted and drawn again, and the new colour shows at once.
  bar = {0.2f, 0.5f, 0.9f, 1};
  frame();
  EXPECT_GT(paints, 0);
  EXPECT_EQ(graded_.MostDifferentFrom(neutral_), 0);
  // Unkeepable inputs vouch for nothing: the calls are noted every frame.
  frame();
  // The mark comes after frame(), because frame() clears the record and fills it again; the layer
  // is therefore painted directly here, with the count reset by hand.
  inputs.MarkUnkeepable();
  paints = 0;
  graded_.painter().PaintLayers({{0, 0, [&](float, int) { ++paints, backdrop(graded_.painter()); }, &inputs}});
  EXPECT_GT(paints, 0);
}

}  // namespace
}  // namespace zx
