// The interface's drawn looks on SDL's software renderer, off-screen: the
// kept picture of a look shows what drawing it straight shows (translucent
// layers included, which a picture holds over transparent black), and a
// picture is made only when a look is asked for the second time at one size.
#include "platform/render/WidgetLooks.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "platform/render/DrawnPictures.h"
#include "platform/render/SdlPainter.h"
#include "tests/support/PainterCanvas.h"

namespace zx {
namespace {

constexpr int kWidth = 240, kHeight = 160;
const Color kBackground{0.35f, 0.3f, 0.45f, 1};

// A painter drawing into a surface that the test reads back.
struct Canvas : testsupport::PainterCanvas {
  Canvas() : PainterCanvas(kWidth, kHeight) {}
  Uint32 At(int x, int y) { return Pixel(x, y); }
};

using Look = std::function<void(SdlPainter&)>;

struct Case {
  const char* name;
  Look draw;
};

const ScreenRect kRect{30.4f, 40.6f, 170, 64};

const Case kCases[] = {
    {"button", [](SdlPainter& p) { WidgetLooks::Button(kRect, {0.78f, 0.16f, 0.13f, 1}, false, p); }},
    {"pressed button", [](SdlPainter& p) { WidgetLooks::Button(kRect, {0.18f, 0.32f, 0.58f, 1}, true, p); }},
    {"panel", [](SdlPainter& p) { WidgetLooks::Panel(kRect, {0.13f, 0.15f, 0.22f, 1}, p); }},
    {"translucent rounded shade", [](SdlPainter& p) { WidgetLooks::Rounded(kRect, {0.03f, 0.03f, 0.06f, 0.62f}, p); }},
    {"oval shadow", [](SdlPainter& p) { WidgetLooks::Shadow(kRect, {0, 0, 0, 1}, p); }},
    {"golden glow", [](SdlPainter& p) { WidgetLooks::Shadow(kRect, {1, 0.8f, 0.2f, 1}, p); }},
    {"skyline", [](SdlPainter& p) { DrawnPictures::Draw("night-skyline", {0, 0, kWidth, kHeight}, {1, 1, 1, 1}, p); }},
};

class WidgetLooksTest : public ::testing::TestWithParam<Case> {};

TEST_P(WidgetLooksTest, TheKeptPictureShowsWhatDrawingStraightShows) {
  Canvas straight, kept;
  ASSERT_TRUE(straight.ok() && kept.ok());
  straight.painter().Clear(kBackground);
  GetParam().draw(straight.painter());
  EXPECT_EQ(straight.painter().uiPictures().kept(), 0u) << "asked for once, it is drawn straight";

  kept.painter().Clear(kBackground);
  GetParam().draw(kept.painter());
  kept.painter().Clear(kBackground);
  GetParam().draw(kept.painter());
  EXPECT_EQ(kept.painter().uiPictures().kept(), 1u) << "asked for again, it is kept";
  // Once more, now copied from the kept picture.
  kept.painter().Clear(kBackground);
  GetParam().draw(kept.painter());
  EXPECT_EQ(kept.painter().uiPictures().kept(), 1u);

  // Up to a few levels apart where many translucent layers round on their way.
  EXPECT_LE(kept.MostDifferentFrom(straight), 3);
}

INSTANTIATE_TEST_SUITE_P(Looks, WidgetLooksTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

TEST(WidgetLooks, AButtonIsRoundedAndItsShadowFallsBelowIt) {
  Canvas canvas;
  ASSERT_TRUE(canvas.ok());
  Canvas plain;
  ASSERT_TRUE(plain.ok());
  plain.painter().Clear(kBackground);
  for (int frame = 0; frame < 3; ++frame) {
    canvas.painter().Clear(kBackground);
    WidgetLooks::Button({40, 40, 160, 60}, {0.78f, 0.16f, 0.13f, 1}, false, canvas.painter());
  }
  EXPECT_EQ(canvas.At(41, 41), plain.At(41, 41)) << "the corner is cut round";
  EXPECT_NE(canvas.At(120, 70), plain.At(120, 70)) << "the face";
  const auto red = [](Uint32 p) { return static_cast<int>((p >> 16) & 0xFF); };
  EXPECT_LT(red(canvas.At(120, 101)), red(plain.At(120, 101))) << "the shadow just below the edge";
  EXPECT_EQ(canvas.At(120, 100 + WidgetLooks::ShadowDrop(60) + 1), plain.At(120, 100 + WidgetLooks::ShadowDrop(60) + 1))
      << "and no further";
}

TEST(WidgetLooks, ANewSizeEachFrameKeepsNoPicture) {
  Canvas canvas;
  ASSERT_TRUE(canvas.ok());
  // A panel growing in, as a page's part does.
  for (int frame = 1; frame <= 20; ++frame)
    WidgetLooks::Panel({10, 10, 8.0f * frame, 6.0f * frame}, {0.13f, 0.15f, 0.22f, 1}, canvas.painter());
  EXPECT_EQ(canvas.painter().uiPictures().kept(), 0u);
}

}  // namespace
}  // namespace zx
