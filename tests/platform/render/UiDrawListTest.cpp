/*
 * Builds small trees of canvases and widgets and checks the flat list UiDrawList makes of them:
 * which widgets are in it, in what order, and with what rectangle. The fixture's helpers add
 * objects to one World, and Names and RectOf then build the list from its present state. A test
 * therefore finishes its changes to the world or the layout before asking. Widgets are told apart
 * by the names of their objects.
 */
#include "platform/render/UiDrawList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FillBar.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace zx {
namespace {

class UiDrawListTest : public ::testing::Test {
protected:
  // Without a parent the canvas stands at the root; with one it can be nested in another canvas.
  GameObject& AddCanvas(const std::string& name, int sortOrder, GameObject* parent = nullptr) {
    GameObject& o = world.CreateObject(name, parent);
    o.AddComponent<Canvas>().sortOrder = sortOrder;
    return o;
  }
  // The position is local to the parent, in canvas units before the parent's scale is applied.
  Image& AddImage(const std::string& name, GameObject& parent, Vec3 position = {}) {
    GameObject& o = world.CreateObject(name, &parent);
    o.transform().localPosition = position;
    return o.AddComponent<Image>();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : UiDrawList::Build(world, layout)) names.push_back(e.widget->gameObject().name());
    return names;
  }
  // Returns the first widget of that name. A missing one fails the test without stopping it, and
  // the empty rectangle then goes on to the caller's comparison.
  CanvasRect RectOf(const std::string& name) const {
    for (const auto& e : UiDrawList::Build(world, layout))
      if (e.widget->gameObject().name() == name) return e.rect;
    ADD_FAILURE() << name << " is not drawn";
    return {};
  }

  World world;
  // At this size one pixel is one canvas unit, so the expected numbers need no conversion.
  CanvasLayout layout{1280, 720};
};

// Top is made first but sorts last. The two canvases of order 0 keep the order they were made in,
// and b2, a child of b1, comes before b1's sibling b3.
TEST_F(UiDrawListTest, CanvasesBySortOrderAndWidgetsDepthFirst) {
  GameObject& top = AddCanvas("Top", 5);
  AddImage("t1", top);
  GameObject& bottom = AddCanvas("Bottom", 0);
  Image& b1 = AddImage("b1", bottom);
  AddImage("b2", b1.gameObject());
  AddImage("b3", bottom);
  GameObject& sameOrder = AddCanvas("SameOrder", 0);
  AddImage("s1", sameOrder);
  EXPECT_EQ(Names(), (std::vector<std::string>{"b1", "b2", "b3", "s1", "t1"}));
}

TEST_F(UiDrawListTest, SeveralWidgetsOnOneObjectKeepTheirOrder) {
  GameObject& canvas = AddCanvas("Canvas", 0);
  GameObject& button = world.CreateObject("Button", &canvas);
  button.AddComponent<Image>();
  button.AddComponent<Text>().text = "Go";
  const auto entries = UiDrawList::Build(world, layout);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_NE(dynamic_cast<Image*>(entries[0].widget), nullptr);
  EXPECT_NE(dynamic_cast<Text*>(entries[1].widget), nullptr);
}

TEST_F(UiDrawListTest, HiddenThingsAreLeftOut) {
  GameObject& canvas = AddCanvas("Canvas", 0);
  AddImage("shown", canvas);
  Image& inactive = AddImage("inactive", canvas);
  // This object is active itself and is left out only because its parent is not.
  AddImage("childOfInactive", inactive.gameObject());
  inactive.gameObject().SetActive(false);
  // Here the component is switched off while its object stays active, the other way of hiding a
  // widget.
  AddImage("disabled", canvas).SetEnabled(false);
  GameObject& offCanvas = AddCanvas("OffCanvas", 1);
  offCanvas.GetComponent<Canvas>()->SetEnabled(false);
  AddImage("onDisabledCanvas", offCanvas);
  GameObject& hiddenCanvas = AddCanvas("HiddenCanvas", 2);
  AddImage("onInactiveCanvas", hiddenCanvas);
  hiddenCanvas.SetActive(false);
  world.CreateObject("Loose").AddComponent<Image>();  // under no canvas
  EXPECT_EQ(Names(), (std::vector<std::string>{"shown"}));
}

// Depth first, i1 would come between o1 and o2. Its canvas is taken out of the outer one's walk
// and placed by its own order of 10.
TEST_F(UiDrawListTest, ANestedCanvasIsDrawnWithItsOwnOrder) {
  GameObject& outer = AddCanvas("Outer", 0);
  AddImage("o1", outer);
  GameObject& inner = AddCanvas("Inner", 10, &outer);
  inner.transform().localPosition = {100, 50, 0};
  AddImage("i1", inner, {10, 10, 0});
  AddImage("o2", outer);
  EXPECT_EQ(Names(), (std::vector<std::string>{"o1", "o2", "i1"}));
  EXPECT_EQ(RectOf("i1").centreX, 10);  // relative to the inner canvas
}

TEST_F(UiDrawListTest, RectanglesAreRelativeToTheCanvasAndScaled) {
  GameObject& canvas = AddCanvas("Canvas", 0);
  // The canvas's own position must not enter the rectangles; otherwise the x expected below would
  // be 550 instead of -90.
  canvas.transform().localPosition = {640, 360, 0};  // canvases often sit at half the screen
  GameObject& page = world.CreateObject("Page", &canvas);
  page.transform().localPosition = {-100, 50, 0};
  page.transform().localScale = {0.5f, 2, 1};
  Image& image = AddImage("image", page, {20, 10, 0});
  image.width = 200;
  image.height = 30;
  // The page's scale applies to the image's offset and size: x is -100 + 20 * 0.5, y is 50 + 10 *
  // 2, the width 200 * 0.5 and the height 30 * 2.
  EXPECT_EQ(RectOf("image"), (CanvasRect{-90, 70, 100, 60}));
}

TEST_F(UiDrawListTest, APageScaledToZeroHasEmptyRectangles) {
  GameObject& canvas = AddCanvas("Canvas", 0);
  GameObject& page = world.CreateObject("Page", &canvas);
  page.transform().localScale = {0, 0, 1};
  AddImage("image", page);
  // The widget is still listed, since RectOf would fail the test if it were not; only its
  // rectangle is empty.
  EXPECT_TRUE(RectOf("image").IsEmpty());
}

TEST_F(UiDrawListTest, MirroredScaleStillGivesAPositiveSize) {
  GameObject& canvas = AddCanvas("Canvas", 0);
  Image& image = AddImage("image", canvas);
  image.gameObject().transform().localScale = {-1, 1, 1};
  EXPECT_EQ(RectOf("image").width, 100);
}

TEST_F(UiDrawListTest, PixelPlacedImagesAreSeenInCanvasUnits) {
  layout = CanvasLayout(640, 360);  // half size: one pixel is two units
  GameObject& canvas = AddCanvas("Canvas", 0);
  AddImage("image", canvas).SetPixelRect(0, 0, 64, 36);
  // The middle of the pixel rectangle is (32, 18), or (64, 36) in units. Measured from the
  // canvas's middle with y upwards that is 64 - 640 = -576 and 360 - 36 = 324.
  EXPECT_EQ(RectOf("image"), (CanvasRect{-576, 324, 128, 72}));
}

TEST_F(UiDrawListTest, FillBarsAndTextsAreWidgetsToo) {
  GameObject& canvas = AddCanvas("Canvas", 0);
  world.CreateObject("bar", &canvas).AddComponent<FillBar>();
  world.CreateObject("label", &canvas).AddComponent<Text>();
  EXPECT_EQ(Names(), (std::vector<std::string>{"bar", "label"}));
}

}  // namespace
}  // namespace zx
