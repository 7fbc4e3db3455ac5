/*
 * Paints buttons and a fill bar into an off-screen canvas and compares single pixels with the
 * colours that were set. Each reading goes the whole way: the World is turned into a draw list,
 * UiPainter paints the list, and the pixel is read back. The window is a quarter of the 1280-unit
 * canvas width, so four canvas units make one pixel.
 */
#include "platform/render/UiPainter.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FillBar.h"
#include "platform/ui/Image.h"
#include "tests/support/PainterCanvas.h"

namespace zx {
namespace {

constexpr int kWidth = 320, kHeight = 180;

struct Rgb {
  int r, g, b;
};
// Takes a pixel with red in bits 16 to 23, green in 8 to 15 and blue in the lowest 8; alpha is
// dropped.
Rgb RgbOf(Uint32 pixel) {
  return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
          static_cast<int>(pixel & 0xFF)};
}
// Adding 0.5 rounds to the nearest step: 0.18 gives 45.9, which becomes 46 and not 45.
int Byte(float channel) { return static_cast<int>(channel * 255 + 0.5f); }

// Two flat button faces side by side on one canvas, painted into a canvas
// that reads the pixels back.
class UiPainterTest : public ::testing::Test {
protected:
  UiPainterTest() { world.CreateObject("Canvas").AddComponent<Canvas>(); }

  // The face is 200 units, or 50 pixels, on a side, so buttons placed 400 units apart leave gaps
  // of 50 pixels.
  Button& AddButton(const char* name, float x, Color color) {
    GameObject& o = world.CreateObject(name, world.Find("Canvas"));
    o.transform().localPosition = {x, 0, 0};
    Image& face = o.AddComponent<Image>();
    face.color = color;
    face.width = 200;
    face.height = 200;
    return o.AddComponent<Button>();
  }
  // Builds and paints everything anew on each call, so changes made to the world in between are
  // seen.
  Rgb PaintAndRead(int x, int y) {
    const CanvasLayout layout(kWidth, kHeight);
    UiPainter::Paint(UiDrawList::Build(world, layout), canvas.painter(), layout, {});
    return RgbOf(canvas.Pixel(x, y));
  }

  World world;
  testsupport::PainterCanvas canvas{kWidth, kHeight};
};

TEST_F(UiPainterTest, AButtonThatCannotBePressedLosesItsColourAndAGreyOneStaysAsItIs) {
  ASSERT_TRUE(canvas.ok());
  const Color blue{0.18f, 0.32f, 0.58f, 1}, grey{0.3f, 0.3f, 0.3f, 1};
  AddButton("Enabled", -400, blue);
  AddButton("Disabled", 0, blue).interactable = false;
  AddButton("Greyed", 400, grey).interactable = false;

  const Rgb enabled = PaintAndRead(kWidth / 2 - 100, kHeight / 2);
  EXPECT_NEAR(enabled.r, Byte(blue.r), 2);
  EXPECT_NEAR(enabled.b, Byte(blue.b), 2);

  const Rgb disabled = PaintAndRead(kWidth / 2, kHeight / 2);
  EXPECT_NEAR(disabled.r, disabled.g, 1);
  EXPECT_NEAR(disabled.g, disabled.b, 1);
  // The weights add up to 1, so a grey comes out as itself, while this blue gives 0.054 + 0.189 +
  // 0.064, about 0.307 or a level of 78.
  EXPECT_NEAR(disabled.r, Byte(0.3f * blue.r + 0.59f * blue.g + 0.11f * blue.b), 2) << "as bright as before";

  const Rgb greyed = PaintAndRead(kWidth / 2 + 100, kHeight / 2);
  EXPECT_NEAR(greyed.r, Byte(grey.r), 2);
  EXPECT_NEAR(greyed.b, Byte(grey.b), 2);
}

TEST_F(UiPainterTest, ARoundedBarFillsToItsAmountOverAGrooveOfItsOwnShape) {
  ASSERT_TRUE(canvas.ok());
  GameObject& o = world.CreateObject("Bar", world.Find("Canvas"));
  FillBar& bar = o.AddComponent<FillBar>();
  bar.width = 800;
  bar.height = 160;  // 200 x 40 pixels on this canvas, from x = 60 to 260
  bar.look = Image::Look::Rounded;
  bar.color = {0.85f, 0.15f, 0.15f, 1};
  bar.backColor = {0.2f, 0.2f, 0.9f, 1};
  // A quarter of 200 pixels fills x from 60 to 110, so the reading at 80 falls on the fill and the
  // one at 200 on the groove.
  bar.SetFill(0.25f);

  const Rgb filled = PaintAndRead(80, kHeight / 2), groove = PaintAndRead(200, kHeight / 2);
  EXPECT_NEAR(filled.r, Byte(bar.color.r), 2);
  EXPECT_NEAR(groove.b, Byte(bar.backColor.b), 2);
  EXPECT_NEAR(groove.r, Byte(bar.backColor.r), 2);
  // The groove's corner is rounded off like the bar's: the canvas shows through.
  const Rgb corner = PaintAndRead(259, kHeight / 2 - 20);
  // The point lies in the bar's last column and top row. A square groove would show its full blue
  // there.
  EXPECT_LT(corner.b, Byte(bar.backColor.b) / 2);
}

}  // namespace
}  // namespace zx
