/*
 * Builds the objects through which a fight is played and shown: input manager, UI manager, one
 * canvas holding three screens, and a fader on a canvas of its own. BuildFightInterface creates
 * the two managers first, because the helpers wire their widgets to them: the pause button calls
 * the UI manager, and the joystick is handed to the input manager. The finished screens are then
 * registered with the UI manager by name, and the fader is attached last.
 */
#include "scenes/heroes/FightInterface.h"

#include <string>

#include "combat/HealthBar.h"
#include "combat/InputManager.h"
#include "combat/TouchButton.h"
#include "combat/TouchJoystick.h"
#include "combat/UIFader.h"
#include "combat/UIManager.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FillBar.h"
#include "scenes/SceneWidgets.h"

namespace {
constexpr int kFightCanvasOrder = 10;
constexpr int kFaderCanvasOrder = 100;
constexpr zx::Color kControlColour{1, 1, 1, 0.25f};
constexpr zx::Color kKnobColour{1, 1, 1, 0.5f};
constexpr float kButtonSize = 100;

struct ControlButton {
  const char* name;
  const char* label;
  INPUTACTION action;
  float x, y;
};
// Positions are relative to the touch screen object. Kick and Jump share x 560 and lie 120 apart
// in y, so buttons 100 in size leave a gap of 20; the columns at 320, 440 and 560 keep the same
// step. A new row here is enough to get a button, as BuildTouchControls loops over the table.
constexpr ControlButton kButtons[] = {
    {"PunchButton", "Punch", INPUTACTION::PUNCH, 440, -250},
    {"KickButton", "Kick", INPUTACTION::KICK, 560, -170},
    {"JumpButton", "Jump", INPUTACTION::JUMP, 560, -290},
    {"DefendButton", "Defend", INPUTACTION::DEFEND, 320, -290},
};

// A screen is an empty parent under the canvas, so one SetActive call on it shows or hides all its
// widgets together.
zx::GameObject& CreateScreen(zx::World& world, zx::GameObject& canvas, const std::string& name, bool shown) {
  zx::GameObject& screen = world.CreateObject(name, &canvas);
  screen.SetActive(shown);
  return screen;
}

void PlaceAt(zx::Component& c, float x, float y) { c.transform().localPosition = {x, y, 0}; }

// Frame and bar share one position and differ only in size: 376 by 42 against 360 by 28 leaves a
// border of 8 at the sides and 7 above and below. Move or resize them together.
void BuildHud(zx::World& world, zx::GameObject& screen, zx::GameObject* hero, UIManager& ui) {
  // The hero's health in a dark rounded frame, the health lost showing as a deep red groove.
  zx::Image& frame = CreatePanel(world, screen, "HealthFrame", 376, 42, {0.06f, 0.07f, 0.1f, 0.85f});
  frame.look = zx::Image::Look::Panel;
  PlaceAt(frame, -420, 320);
  zx::GameObject& barObject = world.CreateObject("HealthBar", &screen);
  auto& bar = barObject.AddComponent<zx::FillBar>();
  bar.width = 360;
  bar.height = 28;
  bar.color = {0.85f, 0.15f, 0.15f, 1};
  bar.backColor = {0.3f, 0.05f, 0.05f, 0.9f};
  bar.look = zx::Image::Look::Rounded;
  PlaceAt(bar, -420, 320);
  auto& healthBar = barObject.AddComponent<HealthBar>();
  // The hero pointer is passed on unchecked, so it may be null here as well.
  healthBar.unit = hero;
  healthBar.bar = &bar;

  zx::Image& pause = CreatePanel(world, screen, "PauseButton", 70, 70, kControlColour);
  pause.look = zx::Image::Look::Rounded;
  PlaceAt(pause, 580, 310);
  // The handler is given by name as a string, so the compiler does not notice if it stops matching
  // the UI manager's method.
  pause.gameObject().AddComponent<zx::Button>().AddSceneListener(ui, "OnPauseClick");
  CreateLabel(world, pause.gameObject(), "Label", "II", 32).width = 70;
}

void BuildTouchControls(zx::World& world, zx::GameObject& screen, InputManager& input) {
  zx::Image& pad = CreatePanel(world, screen, "Joystick", 180, 180, kControlColour);
  pad.look = zx::Image::Look::Rounded;
  PlaceAt(pad, -480, -220);
  // The knob is a child of the pad, so its position is relative to the pad and starts at the pad's
  // own.
  zx::Image& knob = CreatePanel(world, pad.gameObject(), "Knob", 70, 70, kKnobColour);
  knob.look = zx::Image::Look::Rounded;
  auto& stick = pad.gameObject().AddComponent<TouchJoystick>();
  stick.knob = &knob;
  // The input manager receives a plain pointer to the stick, so the joystick object has to exist
  // for as long as the manager uses it.
  input.touchJoystick = &stick;
  for (const ControlButton& control : kButtons) {
    zx::Image& image = CreatePanel(world, screen, control.name, kButtonSize, kButtonSize, kControlColour);
    image.look = zx::Image::Look::Rounded;
    PlaceAt(image, control.x, control.y);
    // Unlike the stick, the buttons are not handed to the input manager; each one just carries the
    // action it stands for.
    image.gameObject().AddComponent<TouchButton>().action = control.action;
    CreateLabel(world, image.gameObject(), "Label", control.label, 22).width = kButtonSize;
  }
}

void BuildGameOver(zx::World& world, zx::GameObject& screen) {
  CreatePanel(world, screen, "Background", zx::Canvas::kReferenceWidth, zx::Canvas::kReferenceHeight,
              {0.05f, 0.02f, 0.02f, 0.9f});
  CreateLabel(world, screen, "Title", "Game Over", 64).bold = true;
}

// The cover starts fully transparent and inactive. The UIFader component sits on the owner, not on
// the cover, so switching the cover off does not switch the fader off with it.
UIFader& BuildFader(zx::World& world, zx::GameObject& owner) {
  zx::GameObject& canvas = CreateCanvasObject(world, "FaderCanvas", kFaderCanvasOrder);
  zx::Image& cover = CreatePanel(world, canvas, "FaderCover", zx::Canvas::kReferenceWidth,
                                 zx::Canvas::kReferenceHeight, {0, 0, 0, 0});
  cover.gameObject().SetActive(false);
  auto& fader = owner.AddComponent<UIFader>();
  fader.image = &cover;
  return fader;
}
}  // namespace

void BuildFightInterface(zx::World& world, zx::GameObject* hero) {
  // The batch lives until the function returns, so it spans every object created below, including
  // those made by the helpers.
  zx::World::Batch batch(world);
  auto& input = world.CreateObject("InputManager").AddComponent<InputManager>();
  zx::GameObject& uiObject = world.CreateObject("UIManager");
  auto& ui = uiObject.AddComponent<UIManager>();
  zx::GameObject& canvas = CreateCanvasObject(world, "FightCanvas", kFightCanvasOrder);
  ui.UI_Canvas = &canvas;

  zx::GameObject& hud = CreateScreen(world, canvas, UIManager::kHudScreen, true);
  BuildHud(world, hud, hero, ui);
  zx::GameObject& touch = CreateScreen(world, canvas, UIManager::kTouchControlsScreen, false);
  BuildTouchControls(world, touch, input);
  zx::GameObject& gameOver = CreateScreen(world, canvas, UIManager::kGameOverScreen, false);
  BuildGameOver(world, gameOver);
  // The same constants name the screen objects and these entries, which keeps lookup by name in
  // step with the scene.
  ui.UIMenus = {{UIManager::kHudScreen, &hud},
                {UIManager::kTouchControlsScreen, &touch},
                {UIManager::kGameOverScreen, &gameOver}};
  ui.UI_fader = &BuildFader(world, uiObject);
}
