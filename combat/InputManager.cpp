/*
 * Rebuilds the movement direction and the held defend flag from nothing on every frame and raises
 * the direction to its listeners. The sources are read in the order keyboard, joypad, touch, and a
 * later one replaces the direction only when its stick is outside the dead zone. Actions are
 * raised at once, while the sources are being read, so their listeners run before that frame's
 * direction is raised.
 */
#include "combat/InputManager.h"

#include <cmath>

#include "combat/TouchJoystick.h"
#include "combat/UIManager.h"
#include "platform/core/ClassDB.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace {
constexpr float kStickDeadZone = 0.1f;

bool Moved(zx::Vec3 direction) { return std::fabs(direction.x) > kStickDeadZone || std::fabs(direction.y) > kStickDeadZone; }
}  // namespace

void InputManager::Awake() { instance = this; }

void InputManager::Start() {
  // As on a phone: the on-screen controls, no keyboard. The joypad stays as set.
  UseTouchScreenInput = true;
  UseKeyboardInput = false;
  if (!touchJoystick) touchJoystick = gameObject().world().FindObjectOfType<TouchJoystick>(true);
}

void InputManager::OnDestroy() {
  // defendKeyDown is shared by all instances, so one that has been replaced must not clear it for
  // its successor.
  if (instance.get() == this) defendKeyDown = false;
}

void InputManager::Update() {
  dir = {};
  bool defendHeld = false;
  if (ReadsKeyboard()) KeyboardControls(defendHeld);
  if (UseJoypadInput) JoypadControls(defendHeld);
  if (UseTouchScreenInput) TouchScreenControls();
  // TouchScreenActive changes only once a UIManager was there to obey, so this is tried again each
  // frame until the screen matches the setting.
  if (TouchScreenActive != UseTouchScreenInput) ShowTouchScreenControls(UseTouchScreenInput);
  // The on-screen button reports only its press and release, so its held state is kept in
  // touchDefendHeld_ and merged in here; without that the next frame would drop the defence.
  defendKeyDown = defendHeld || (UseTouchScreenInput && touchDefendHeld_);
  onInputEvent.Raise(dir);
}

void InputManager::KeyboardControls(bool& defendHeld) {
  // Checked in this order so that right wins over left and down over up.
  if (zx::Input::GetKey(Left)) dir.x = -1;
  if (zx::Input::GetKey(Right)) dir.x = 1;
  if (zx::Input::GetKey(Up)) dir.y = 1;
  if (zx::Input::GetKey(Down)) dir.y = -1;
  if (zx::Input::GetKeyDown(PunchKey)) CombatInputEvent(INPUTACTION::PUNCH);
  if (zx::Input::GetKeyDown(KickKey)) CombatInputEvent(INPUTACTION::KICK);
  if (zx::Input::GetKeyDown(JumpKey)) CombatInputEvent(INPUTACTION::JUMP);
  defendHeld = defendHeld || zx::Input::GetKey(DefendKey);
}

void InputManager::JoypadControls(bool& defendHeld) {
  const zx::Vec3 stick{zx::Input::GetAxis(JoypadHorizontalAxis), zx::Input::GetAxis(JoypadVerticalAxis), 0};
  if (Moved(stick)) dir = stick;
  if (zx::Input::GetButtonDown(JoypadPunch)) CombatInputEvent(INPUTACTION::PUNCH);
  if (zx::Input::GetButtonDown(JoypadKick)) CombatInputEvent(INPUTACTION::KICK);
  if (zx::Input::GetButton(JoypadJump)) CombatInputEvent(INPUTACTION::JUMP);
  defendHeld = defendHeld || zx::Input::GetButton(JoypadDefend);
}

void InputManager::TouchScreenControls() {
  const TouchJoystick* stick = touchJoystick.get();
  if (stick && Moved(stick->direction)) dir = stick->direction;
}

void InputManager::ShowTouchScreenControls(bool show) {
  UIManager* ui = UIManager::instance.get();
  if (!ui) return;
  if (show)
    ui->ShowMenu(UIManager::kTouchControlsScreen);
  else
    ui->CloseMenu(UIManager::kTouchControlsScreen);
  TouchScreenActive = show;
}

void InputManager::CombatInputEvent(INPUTACTION action) { onCombatInputEvent.Raise(action); }

void InputManager::OnDefendButtonPress(bool state) {
  touchDefendHeld_ = state;
  // A press counts at once, for readers that run before the next Update. A release waits for that
  // Update, since a key or joypad button may still hold the defence.
  if (state) defendKeyDown = true;
}

ZX_REGISTER(InputManager) {
  ZX_INSTANCE(InputManager);
  ZX_FIELD(InputManager, UseKeyboardInput);
  ZX_FIELD(InputManager, UseJoypadInput);
  ZX_FIELD(InputManager, UseTouchScreenInput);
  ZX_FIELD(InputManager, keyboardAlongsideTouch);
  ZX_FIELD(InputManager, Left);
  ZX_FIELD(InputManager, Right);
  ZX_FIELD(InputManager, Up);
  ZX_FIELD(InputManager, Down);
  ZX_FIELD(InputManager, PunchKey);
  ZX_FIELD(InputManager, KickKey);
  ZX_FIELD(InputManager, DefendKey);
  ZX_FIELD(InputManager, JumpKey);
  ZX_FIELD(InputManager, JoypadPunch);
  ZX_FIELD(InputManager, JoypadKick);
  ZX_FIELD(InputManager, JoypadDefend);
  ZX_FIELD(InputManager, JoypadJump);
  ZX_FIELD(InputManager, dir);
  ZX_FIELD(InputManager, TouchScreenActive);
  ZX_FIELD(InputManager, touchJoystick);
  ZX_STATIC_FIELD(InputManager, defendKeyDown);
  ZX_METHOD(InputManager, CombatInputEvent);
  ZX_METHOD(InputManager, OnDefendButtonPress);
  ZX_METHOD(InputManager, isDefendKeyDown);
}
