#include "scenes/PopUpBuilder.h"

#include <string>

#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "popups/PopUpManager.h"
#include "scenes/SceneWidgets.h"

namespace {

constexpr zx::Color kDim{0, 0, 0, 0.72f};
constexpr zx::Color kFrame{0.13f, 0.15f, 0.22f, 0.98f};
constexpr zx::Color kHeader{0.2f, 0.1f, 0.09f, 1};
constexpr zx::Color kTitle{1.0f, 0.56f, 0.12f, 1};
constexpr zx::Color kHeadline{1.0f, 0.8f, 0.2f, 1};
constexpr zx::Color kBody{0.92f, 0.93f, 0.97f, 1};
constexpr zx::Color kQuestion{0.75f, 0.78f, 0.86f, 1};
constexpr zx::Color kPrimary{0.78f, 0.16f, 0.13f, 1};
constexpr zx::Color kSecondary{0.18f, 0.32f, 0.58f, 1};
constexpr zx::Color kShare{0.16f, 0.45f, 0.3f, 1};
// Above the pages of any scene it is put in.
constexpr int kOwnCanvasOrder = 50;
constexpr float kFrameWidth = 760;
constexpr float kFrameHeight = 440;
constexpr float kButtonRowY = -150;

zx::Text& Line(zx::World& world, zx::GameObject& parent, const std::string& name, int fontSize, float y,
               zx::Color color, bool bold = false) {
  zx::Text& label = CreateLabel(world, parent, name, "", fontSize, y);
  label.width = kFrameWidth - 60;
  label.color = color;
  label.bold = bold;
  return label;
}

zx::Button& CreateButton(zx::World& world, zx::GameObject& parent, const std::string& name,
                         const std::string& caption, float x, float y, float width, zx::Color color) {
  zx::Image& face = CreatePanel(world, parent, name, width, 70, color, y);
  face.transform().localPosition.x = x;
  zx::Text& label = CreateLabel(world, face.gameObject(), "Label", caption, 30, 0);
  label.width = width;
  label.bold = true;
  return face.gameObject().AddComponent<zx::Button>();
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
  popup.destTTxt = Line(world, frame, "TopText", 34, 100, kHeadline, true);
  popup.destMTxt = Line(world, frame, "MiddleText", 28, 30, kBody);
  popup.destBTxt = Line(world, frame, "BottomText", 24, -40, kQuestion);

  zx::GameObject& okGroup = Group(world, frame, "OkGroup");
  popup.okBtn = CreateButton(world, okGroup, "OkButton", "OK", 0, kButtonRowY, 240, kPrimary);
  popup.okBtn->AddSceneListener(popup, "OnClosePopUP");
  popup.okGroup = okGroup;

  zx::GameObject& yesNoGroup = Group(world, frame, "YesNoGroup");
  popup.yesBtn = CreateButton(world, yesNoGroup, "YesButton", "YES", -140, kButtonRowY, 240, kPrimary);
  popup.noBtn = CreateButton(world, yesNoGroup, "NoButton", "NO", 140, kButtonRowY, 240, kSecondary);
  popup.noBtn->AddSceneListener(popup, "OnClosePopUP");
  popup.yesNoGroup = yesNoGroup;

  zx::Button& retry = CreateButton(world, frame, "RetryButton", "RETRY", 0, kButtonRowY, 240, kPrimary);
  retry.gameObject().SetActive(false);
  popup.retryBtn = retry;

  CreateButton(world, frame, "ShareButton", "SHARE", kFrameWidth / 2 - 90, kFrameHeight / 2 - 40, 140, kShare)
      .AddSceneListener(popup, "OnShare");
  return popup;
}
