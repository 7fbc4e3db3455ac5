#pragma once
#include <string>

#include "combat/INPUTACTION.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class TouchJoystick;

// Turns the keyboard, a joypad and the on-screen touch controls into the
// fight's input: a movement direction raised every frame (x right, y up, each
// -1 to 1, z unused), discrete combat actions, and the held defend flag.
//
// The first frame switches touch on and the keyboard off, as on a phone. A
// desktop has no touch screen, so `keyboardAlongsideTouch` (on by default)
// reads the keyboard as well whatever UseKeyboardInput says; turn it off to
// get the phone's behaviour exactly.
class InputManager : public zx::Component {
public:
  static inline zx::Ref<InputManager> instance;
  static inline zx::Event<zx::Vec3> onInputEvent;
  static inline zx::Event<INPUTACTION> onCombatInputEvent;
  static inline bool defendKeyDown = false;

  bool UseKeyboardInput = false;
  bool UseJoypadInput = false;
  bool UseTouchScreenInput = true;
  bool keyboardAlongsideTouch = true;

  std::string Left = "left", Right = "right", Up = "up", Down = "down";
  std::string PunchKey = "z", KickKey = "x", DefendKey = "c", JumpKey = "space";
  std::string JoypadPunch = "joystick button 2", JoypadKick = "joystick button 3";
  std::string JoypadDefend = "joystick button 1", JoypadJump = "joystick button 0";
  std::string JoypadHorizontalAxis = "Joypad Left-Right", JoypadVerticalAxis = "Joypad Up-Down";

  zx::Vec3 dir{};
  bool TouchScreenActive = false;
  zx::Ref<TouchJoystick> touchJoystick;  // the on-screen joystick; found in the scene when empty

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The on-screen buttons.
  void CombatInputEvent(INPUTACTION action);
  void OnDefendButtonPress(bool state);
  static bool isDefendKeyDown() { return defendKeyDown; }

  bool ReadsKeyboard() const { return UseKeyboardInput || keyboardAlongsideTouch; }

private:
  void KeyboardControls(bool& defendHeld);
  void JoypadControls(bool& defendHeld);
  void TouchScreenControls();
  void ShowTouchScreenControls(bool show);

  bool touchDefendHeld_ = false;
};
