#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zx {

// Keyboard, joypad and touch state as the game reads it each frame. Events
// are queued by the window or the driver and take effect at the start of the
// next frame, so "went down this frame" is true for exactly one frame.
class Input {
public:
  // Key names as the keyboard's: "escape", "space", "a".."z", "0".."9",
  // "left", "right", "up", "down", "return", "left shift", ...
  static bool GetKey(const std::string& key);
  static bool GetKeyDown(const std::string& key);
  static bool GetKeyUp(const std::string& key);
  static bool AnyKeyDown();

  // Named axes in -1..1 ("Horizontal", "Vertical"), from keys, joypad and touch.
  static float GetAxis(const std::string& axis);
  static float GetAxisRaw(const std::string& axis);
  static void SetAxisSource(const std::string& source, const std::string& axis, float value);

  // Named virtual buttons (joypad or on-screen): held state.
  static bool GetButton(const std::string& button);
  static bool GetButtonDown(const std::string& button);
  static void SetButton(const std::string& button, bool down);

  // Queueing, for the window and the driver.
  static void QueueKeyDown(const std::string& key);
  static void QueueKeyUp(const std::string& key);
  // Down at the next frame and up at the one after.
  static void QueueKeyPress(const std::string& key);

  // Frame loop only.
  static void BeginFrame();
  static void Reset();

private:
  struct Event {
    std::string key;
    bool down;
    int delayFrames;
  };
  struct State {
    std::set<std::string> held, down, up;
    std::vector<Event> queue;
    std::map<std::string, std::map<std::string, float>> axisSources;  // axis -> source -> value
    std::set<std::string> buttonsHeld, buttonsDown, buttonsQueuedDown;
  };
  static State& S();
};

}  // namespace zx
