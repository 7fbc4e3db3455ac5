// The input manager: keyboard, joypad and touch into the fight's events.
#include <gtest/gtest.h>

#include <vector>

#include "combat/InputManager.h"
#include "combat/ScopedSubscription.h"
#include "combat/TouchButton.h"
#include "combat/TouchJoystick.h"
#include "combat/UIManager.h"
#include "platform/input/Input.h"
#include "platform/input/Pointer.h"
#include "tests/combat/FightFixture.h"

namespace combattest {
namespace {

// Feeds simulated keys, joypad values, pointer drags and on-screen buttons into InputManager and
// checks what comes out: the direction in dir, the actions raised through onCombatInputEvent, and
// the defend state. The hero is spawned before the manager is fetched from its static instance,
// and the subscription then collects actions in heard in order of arrival. Joypad and touch tests
// set an input and run frames before they read the result.
class InputManagerTest : public FightFixture {
protected:
  InputManagerTest() {
    SpawnHero();
    input = InputManager::instance.get();
    actions.Set(InputManager::onCombatInputEvent, [this](INPUTACTION a) { heard.push_back(a); });
  }
  zx::Vec3 Direction() { return input->dir; }

  InputManager* input = nullptr;
  ScopedSubscription<INPUTACTION> actions;
  std::vector<INPUTACTION> heard;
};

TEST_F(InputManagerTest, FirstFrameTurnsTouchOnAndShowsItsScreenButKeysStillWork) {
  ASSERT_NE(input, nullptr);
  EXPECT_TRUE(input->UseTouchScreenInput);
  EXPECT_FALSE(input->UseKeyboardInput);
  EXPECT_TRUE(input->TouchScreenActive);
  EXPECT_TRUE(UIManager::instance->IsShown(UIManager::kTouchControlsScreen));
  // Works although UseKeyboardInput is false, because keyboardAlongsideTouch lets keys count
  // beside touch; the test that clears that flag shows the opposite.
  Hold("left");
  EXPECT_EQ(Direction().x, -1);
}

TEST_F(InputManagerTest, OppositeArrowsHeldTogetherGiveRightAndDown) {
  struct Case {
    const char* first;
    const char* second;
    zx::Vec3 expected;
  };
  // Each pair is pressed in both orders to show that the result is a fixed priority and not the
  // key pressed last.
  for (const Case& c : {Case{"left", "right", {1, 0, 0}}, Case{"right", "left", {1, 0, 0}},
                        Case{"up", "down", {0, -1, 0}}, Case{"down", "up", {0, -1, 0}}}) {
    Hold(c.first);
    Hold(c.second);
    EXPECT_EQ(Direction(), c.expected) << c.first << " then " << c.second;
    Release(c.first);
    Release(c.second);
    EXPECT_EQ(Direction(), (zx::Vec3{})) << "all released";
  }
}

TEST_F(InputManagerTest, WithTheDesktopKeyboardOffOnlyTouchCounts) {
  input->keyboardAlongsideTouch = false;
  Hold("right");
  Press("z");
  EXPECT_EQ(Direction(), (zx::Vec3{}));
  EXPECT_TRUE(heard.empty());
}

TEST_F(InputManagerTest, KeysRaiseTheirActionOncePerPressAndDefendWhileHeld) {
  Press("z");
  Press("x");
  Press("space");
  // Extra frames after the presses would expose an action that repeats; each must appear in heard
  // just once.
  Frames(3);
  EXPECT_EQ(heard, (std::vector<INPUTACTION>{INPUTACTION::PUNCH, INPUTACTION::KICK, INPUTACTION::JUMP}));
  Hold("c");
  // Defend is a state to be polled: it stays true across frames until the key is released.
  EXPECT_TRUE(InputManager::isDefendKeyDown());
  Frames(5);
  EXPECT_TRUE(InputManager::isDefendKeyDown());
  Release("c");
  EXPECT_FALSE(InputManager::isDefendKeyDown());
}

TEST_F(InputManagerTest, JoypadStickButtonsAndHeldJump) {
  input->UseJoypadInput = true;
  // The axis values arrive unchanged: 0.5 and -1 give the direction (0.5, -1), with no scaling to
  // unit length.
  zx::Input::SetAxisSource("pad", "Joypad Left-Right", 0.5f);
  zx::Input::SetAxisSource("pad", "Joypad Up-Down", -1);
  zx::Input::SetButton("joystick button 2", true);
  zx::Input::SetButton("joystick button 1", true);
  zx::Input::SetButton("joystick button 0", true);
  Frames(3);
  EXPECT_EQ(Direction(), (zx::Vec3{0.5f, -1, 0}));
  EXPECT_TRUE(InputManager::isDefendKeyDown());
  // All buttons stay down for the three frames, so an action taken on the press counts once and
  // one taken while held counts at least once per frame.
  const auto count = [&](INPUTACTION a) { return std::count(heard.begin(), heard.end(), a); };
  EXPECT_EQ(count(INPUTACTION::PUNCH), 1) << "punch acts on the press";
  EXPECT_GE(count(INPUTACTION::JUMP), 3) << "jump acts while held";
}

TEST_F(InputManagerTest, TouchJoystickFollowsADragFromThePadAndTheButtonsAct) {
  TouchJoystick* stick = input->touchJoystick.get();
  ASSERT_NE(stick, nullptr);
  const zx::Vec3 centre = stick->transform().position();
  zx::Pointer::BeginFrame();
  // The pointer has to be over the pad before the press, since the drag starts there.
  zx::Pointer::MoveTo(centre.x, centre.y);
  zx::Pointer::Press();
  Frames(1);
  zx::Pointer::BeginFrame();
  // Two radii from the centre would be a tilt of 2; the expected 1 shows that it is clamped at the
  // rim.
  zx::Pointer::MoveTo(centre.x + 2 * stick->radius, centre.y);
  Frames(2);
  EXPECT_EQ(Direction(), (zx::Vec3{1, 0, 0})) << "a drag past the rim is full tilt";
  zx::Pointer::Release();
  Frames(2);
  EXPECT_EQ(Direction(), (zx::Vec3{}));

  std::vector<TouchButton*> buttons = world().FindObjectsOfType<TouchButton>();
  for (TouchButton* button : buttons) {
    button->Press();
    // A frame passes between press and release so that the press is noticed. Defend is pressed in
    // this loop too, yet adds nothing to heard.
    Frames(1);
    button->Release();
  }
  EXPECT_EQ(heard, (std::vector<INPUTACTION>{INPUTACTION::PUNCH, INPUTACTION::KICK, INPUTACTION::JUMP}));
  // Relies on the order in which the buttons are found, with defend last; the assertion below
  // stops the test if that order changes.
  TouchButton* defend = buttons.back();
  ASSERT_EQ(defend->action, INPUTACTION::DEFEND);
  defend->Press();
  Frames(2);
  EXPECT_TRUE(InputManager::isDefendKeyDown());
  defend->Release();
  Frames(1);
  EXPECT_FALSE(InputManager::isDefendKeyDown());
}

TEST_F(InputManagerTest, TurningTouchOffClosesItsScreen) {
  input->UseTouchScreenInput = false;
  // UseTouchScreenInput is the request and TouchScreenActive the resulting state, which is read
  // after a frame has run.
  Frames(1);
  EXPECT_FALSE(input->TouchScreenActive);
  EXPECT_FALSE(UIManager::instance->IsShown(UIManager::kTouchControlsScreen));
}

}  // namespace
}  // namespace combattest
