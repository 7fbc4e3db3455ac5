#include "scenes/PopUpBuilder.h"

#include <string>

#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "popups/PopUpManager.h"
#include "scenes/Palette.h"
#include "scenes/SceneWidgets.h"

namespace {

using namespace palette;

constexpr zx::Color kFrame{0.13f, 0.15f, 0.22f, 0.98f};
constexpr zx::Color kHeader{0.2f, 0.1f, 0.09f, 1};
// Above the pages of any scene it is put in.
constexpr int kOwnCanvasOrder = 50;
constexpr float kFrameWidth = 760;
constexpr float kFrameHeight = 440;
constexpr float kButtonRowY = -150;
constexpr float kButtonHeight = 70;

zx::Text& Line(zx::World& world, zx::GameObject& parent, const std::string& name, int fontSize, float y,
               zx::Color color, bool bold = false) {
  zx::Text& label = CreateLabel(world, parent, name, "", fontSize, y);
  label.width = kFrameWidth - 60;
  label.color = color;
  label.bold = bold;
  return label;
}

zx::GameObject& Group(zx::World& world, zx::GameObject& parent, const std::string& name) {
  zx::GameObject& group = world.CreateObject(name, &parent);
  group.SetActive(false);
  return group;
}

zx::GameObject& PopUpCanvas(zx::World& world, zx::GameObject* canvas) {
  return canvas ? *canvas : CreateCanvasObject(world, "PopUpCanvas", kOwnCanvasOrder);
}

}  // namespace

PopUpManager& BuildPopUp(zx::World& world, zx::GameObject* canvas) {
  zx::GameObject& root = world.CreateObject("PopUp", &PopUpCanvas(world, canvas));
  root.transform().localScale = zx::Vec3::Zero();
  PopUpManager& popup = root.AddComponent<PopUpManager>();

  CreatePanel(world, root, "Dim", zx::Canvas::kReferenceWidth, zx::Canvas::kReferenceHeight, kDim);
  zx::GameObject& frame = CreatePanel(world, root, "Frame", kFrameWidth, kFrameHeight, kFrame).gameObject();
  CreatePanel(world, frame, "Header", kFrameWidth, 80, kHeader, kFrameHeight / 2 - 40);
  popup.titleTxt = Line(world, frame, "TitleText", 44, kFrameHeight / 2 - 40, kTitle, true);
  popup.destTTxt = Line(world, frame, "TopText", 34, 100, kGold, true);
  popup.destMTxt = Line(world, frame, "MiddleText", 28, 30, kBody);
  popup.destBTxt = Line(world, frame, "BottomText", 24, -40, kMuted);

  zx::GameObject& okGroup = Group(world, frame, "OkGroup");
  popup.okBtn = CreateButton(world, okGroup, "OkButton", "OK", 0, kButtonRowY, 240, kButtonHeight, kPrimary, 30);
  popup.okBtn->AddSceneListener(popup, "OnClosePopUP");
  popup.okGroup = okGroup;

  zx::GameObject& yesNoGroup = Group(world, frame, "YesNoGroup");
  popup.yesBtn = CreateButton(world, yesNoGroup, "YesButton", "YES", -140, kButtonRowY, 240, kButtonHeight, kPrimary, 30);
  popup.noBtn = CreateButton(world, yesNoGroup, "NoButton", "NO", 140, kButtonRowY, 240, kButtonHeight, kSecondary, 30);
  popup.noBtn->AddSceneListener(popup, "OnClosePopUP");
  popup.yesNoGroup = yesNoGroup;

  zx::Button& retry = CreateButton(world, frame, "RetryButton", "RETRY", 0, kButtonRowY, 240, kButtonHeight, kPrimary, 30);
  retry.gameObject().SetActive(false);
  popup.retryBtn = retry;

  CreateButton(world, frame, "ShareButton", "SHARE", kFrameWidth / 2 - 90, kFrameHeight / 2 - 40, 140, kButtonHeight, kGood, 30)
      .AddSceneListener(popup, "OnShare");
  return popup;
}
