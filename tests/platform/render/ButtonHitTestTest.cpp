/*
 * Builds a small two-canvas UI in a World and asks which button a tap lands on. Each query lays
 * the UI out for a 1280 x 720 window, turns it into a draw list and lets ButtonHitTest search that
 * list, so what is drawn on top decides who gets the tap. An image stops a tap even without a
 * button, while a text counts only when it belongs to one.
 */
#include "platform/render/ButtonHitTest.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace zx {
namespace {

// Menu canvas: Play (0, 0) and Shop (0, -100), each 200 x 60 with a label;
// a dialog canvas above holds a panel at (400, 0) covering a third button,
// Hidden (400, 0), drawn below it on the menu canvas; a plain caption lies
// over Play's right half; Quit overlaps Play's top edge and is drawn later.
class ButtonHitTestScene : public ::testing::Test {
protected:
  void SetUp() override {
    GameObject& menu = world.CreateObject("Menu");
    menu.AddComponent<Canvas>();
    AddButton("Play", menu, {0, 0, 0});
    AddButton("Shop", menu, {0, -100, 0});
    AddButton("Hidden", menu, {400, 0, 0});
    // Buttons are 60 high, so Quit spans y 20 to 80 and Play -30 to 30; they share only y 20 to
    // 30, where the later Quit must win.
    AddButton("Quit", menu, {0, 50, 0});
    GameObject& caption = world.CreateObject("Caption", &menu);
    caption.transform().localPosition = {80, -10, 0};
    caption.AddComponent<Text>().text = "NEW";

    GameObject& dialog = world.CreateObject("Dialog");
    dialog.AddComponent<Canvas>().sortOrder = 1;
    GameObject& panel = world.CreateObject("Panel", &dialog);
    panel.transform().localPosition = {400, 0, 0};
    // Spans x 250 to 550 and so covers Hidden, which spans 300 to 500. It has no Button, so a tap
    // here must yield nothing rather than fall through.
    panel.AddComponent<Image>().width = 300;
  }

  void AddButton(const std::string& name, GameObject& parent, Vec3 position) {
    GameObject& o = world.CreateObject(name, &parent);
    o.transform().localPosition = position;
    Image& image = o.AddComponent<Image>();
    image.width = 200;
    image.height = 60;
    o.AddComponent<Button>();
    GameObject& label = world.CreateObject("Label", &o);
    label.AddComponent<Text>().text = name;
  }

  std::string HitAt(float x, float y) const {
    // The list is rebuilt on each call, so a change a test has just made is already in it.
    const Button* b = ButtonHitTest::Find(UiDrawList::Build(world, CanvasLayout(1280, 720)), x, y);
    return b ? b->gameObject().name() : "";
  }

  World world;
};

struct TapCase {
  const char* where;
  float x, y;
  const char* expected;
};

class ButtonHitTestTaps : public ButtonHitTestScene, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ButtonHitTestTaps, TheTopMostImageTakesTheTap) {
  const TapCase& c = GetParam();
  EXPECT_EQ(HitAt(c.x, c.y), c.expected) << c.where;
}

INSTANTIATE_TEST_SUITE_P(
    Menu, ButtonHitTestTaps,
    ::testing::Values(TapCase{"the middle of Shop (on its label)", 0, -100, "Shop"},
                      TapCase{"Shop's edge, away from the label", -95, -125, "Shop"},
                      TapCase{"Play below Quit", -90, -20, "Play"},
                      TapCase{"where Quit overlaps Play", -90, 25, "Quit"},
                      TapCase{"the caption over Play passes the tap on", 80, -10, "Play"},
                      TapCase{"the dialog panel shields the button below", 400, 0, ""},
                      TapCase{"empty space", -500, 300, ""}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(ButtonHitTestScene, HiddenOrDisabledButtonsTakeNoTap) {
  world.Find("Menu/Shop")->SetActive(false);
  EXPECT_EQ(HitAt(0, -100), "");
  world.Find("Menu/Play")->GetComponent<Button>()->SetEnabled(false);
  // This point lies below Quit's lower edge at y 20, so no other button can answer for Play.
  EXPECT_EQ(HitAt(-90, -20), "");
}

TEST_F(ButtonHitTestScene, ALabelOfAButtonTakesTheTapBeyondTheButtonImage) {
  GameObject* label = world.Find("Menu/Shop/Label");
  label->GetComponent<Text>()->width = 400;  // wider than its button
  // Shop's image ends at x 100, so only the widened label can catch a tap at 180.
  EXPECT_EQ(HitAt(180, -100), "Shop");
}

}  // namespace
}  // namespace zx
