/*
 * Assembles the message popup and the hero video offer from plain widgets and wires them to their
 * popup components. Both builders follow one path: a root scaled to zero, the popup component on
 * it, a dim layer, then a framed card whose labels and buttons are handed to the component or
 * bound to its handlers. Handlers are passed as strings, so the compiler does not catch a misspelt
 * or renamed one. Texts left empty here are reached later through the references stored in the
 * component.
 */
#include "scenes/PopUpBuilder.h"

#include <string>

#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "popups/PopUpManager.h"
#include "popups/VideoPopUp.h"
#include "scenes/Palette.h"
#include "scenes/SceneWidgets.h"

namespace {

using namespace palette;

// The palette's panel colour at alpha 0.98, so the card is very slightly see-through.
constexpr zx::Color kFrame{0.13f, 0.15f, 0.22f, 0.98f};
constexpr zx::Color kHeader{0.2f, 0.1f, 0.09f, 1};
// Above the pages of any scene it is put in.
constexpr int kOwnCanvasOrder = 50;
constexpr float kFrameWidth = 760;
constexpr float kFrameHeight = 440;
// Measured from the frame's centre: a 70 high button here spans -185 to -115, which leaves 35
// above the frame's bottom edge at -220.
constexpr float kButtonRowY = -150;
constexpr float kButtonHeight = 70;

// Starts with empty text. The width is 700, 30 short of the 760 frame on either side; a label in a
// narrower card needs its own width.
zx::Text& Line(zx::World& world, zx::GameObject& parent, const std::string& name, int fontSize, float y,
               zx::Color color, bool bold = false) {
  zx::Text& label = CreateLabel(world, parent, name, "", fontSize, y);
  label.width = kFrameWidth - 60;
  label.color = color;
  label.bold = bold;
  return label;
}

// Starts inactive, because the button sets share one row and would overlap if shown together.
zx::GameObject& Group(zx::World& world, zx::GameObject& parent, const std::string& name) {
  zx::GameObject& group = world.CreateObject(name, &parent);
  group.SetActive(false);
  return group;
}

// A null canvas is a valid request for a separate one, drawn at kOwnCanvasOrder.
zx::GameObject& PopUpCanvas(zx::World& world, zx::GameObject* canvas) {
  return canvas ? *canvas : CreateCanvasObject(world, "PopUpCanvas", kOwnCanvasOrder);
}

// The popup's rounded frame with its header strip across the top, centred on `root`.
zx::GameObject& CardPanel(zx::World& world, zx::GameObject& root, float width, float height) {
  zx::Image& frame = CreatePanel(world, root, "Frame", width, height, kFrame);
  frame.look = zx::Image::Look::Panel;
  // The strip is 80 high, so a centre 40 below the top edge sets it flush: at height 440 it sits
  // at 180 and spans 140 to 220. Titles use the same centre.
  CreatePanel(world, frame.gameObject(), "Header", width, 80, kHeader, height / 2 - 40).look = zx::Image::Look::Rounded;
  return frame.gameObject();
}
}  // namespace

PopUpManager& BuildPopUp(zx::World& world, zx::GameObject* canvas) {
  zx::GameObject& root = world.CreateObject("PopUp", &PopUpCanvas(world, canvas));
  // Hidden by scale, not by SetActive, so the root object itself stays active.
  root.transform().localScale = zx::Vec3::Zero();
  PopUpManager& popup = root.AddComponent<PopUpManager>();

  CreatePanel(world, root, "Dim", zx::Canvas::kReferenceWidth, zx::Canvas::kReferenceHeight, kDim);
  zx::GameObject& frame = CardPanel(world, root, kFrameWidth, kFrameHeight);
  popup.titleTxt = Line(world, frame, "TitleText", 44, kFrameHeight / 2 - 40, kTitle, true);
  popup.destTTxt = Line(world, frame, "TopText", 34, 100, kGold, true);
  popup.destMTxt = Line(world, frame, "MiddleText", 28, 30, kBody);
  popup.destBTxt = Line(world, frame, "BottomText", 24, -40, kMuted);

  zx::GameObject& okGroup = Group(world, frame, "OkGroup");
  popup.okBtn = CreateButton(world, okGroup, "OkButton", "OK", 0, kButtonRowY, 240, kButtonHeight, kPrimary, 30);
  popup.okBtn->AddSceneListener(popup, "OnClosePopUP");
  popup.okGroup = okGroup;

  // The two buttons span -260 to -20 and 20 to 260, a gap of 40. Only NO gets a listener here,
  // since what YES does depends on the message.
  zx::GameObject& yesNoGroup = Group(world, frame, "YesNoGroup");
  popup.yesBtn = CreateButton(world, yesNoGroup, "YesButton", "YES", -140, kButtonRowY, 240, kButtonHeight, kPrimary, 30);
  popup.noBtn = CreateButton(world, yesNoGroup, "NoButton", "NO", 140, kButtonRowY, 240, kButtonHeight, kSecondary, 30);
  popup.noBtn->AddSceneListener(popup, "OnClosePopUP");
  popup.yesNoGroup = yesNoGroup;

  // Sits exactly where OK does, so the two must not be shown at once. It belongs to neither group
  // and is switched on its own.
  zx::Button& retry = CreateButton(world, frame, "RetryButton", "RETRY", 0, kButtonRowY, 240, kButtonHeight, kPrimary, 30);
  retry.gameObject().SetActive(false);
  popup.retryBtn = retry;

  // Centred at (290, 180), inside the header strip, with 20 left to the frame's right edge.
  CreateButton(world, frame, "ShareButton", "SHARE", kFrameWidth / 2 - 90, kFrameHeight / 2 - 40, 140, kButtonHeight, kGood, 30)
      .AddSceneListener(popup, "OnShare");
  return popup;
}

VideoPopUp& BuildVideoPopUp(zx::World& world, zx::GameObject& canvas, const std::vector<int>& videosPerHero) {
  zx::GameObject& root = world.CreateObject("VideoPopUp", &canvas);
  root.transform().localScale = zx::Vec3::Zero();
  VideoPopUp& popup = root.AddComponent<VideoPopUp>();
  popup.upgradeUnlockStr = "Watch XTIME videos to unlock this hero";
  popup.nVideosToWatch = videosPerHero;

  CreatePanel(world, root, "Dim", zx::Canvas::kReferenceWidth, zx::Canvas::kReferenceHeight, kDim);
  zx::GameObject& frame = CardPanel(world, root, 640, 360);
  Line(world, frame, "TitleText", 40, 140, kTitle, true).text = "FREE HERO";
  zx::Text& message = Line(world, frame, "MessageText", 30, 45, kBody);
  // Replaces the 700 that Line gives, which would overrun this 640 wide card; 580 leaves 30 on
  // either side.
  message.width = 580;
  popup.msg = message;
  Line(world, frame, "HintText", 22, -10, kMuted).text = "Videos you watch stay counted if you stop early.";
  CreateButton(world, frame, "VideoOkButton", "WATCH", -130, -110, 220, kButtonHeight, kPrimary, 30)
      .AddSceneListener(popup, "Ok");
  CreateButton(world, frame, "VideoCloseButton", "LATER", 130, -110, 220, kButtonHeight, kQuiet, 30)
      .AddSceneListener(popup, "Close");
  return popup;
}
