#pragma once

namespace zx {

// The mouse (or the first finger) as the game reads it each frame: where it
// is in canvas units (1280 x 720, origin at the screen centre, y up), whether
// it is held, and whether it went down or up in this frame. The window feeds
// it; on-screen controls read it.
class Pointer {
public:
  static float x();
  static float y();
  static bool held();
  static bool wentDown();
  static bool wentUp();

  // Feeding, for the window and the driver. A press and its release within
  // one frame still report wentDown and wentUp for that frame.
  static void MoveTo(float canvasX, float canvasY);
  static void Press();
  static void Release();

  // Starts a frame: clears wentDown and wentUp, keeps position and held.
  static void BeginFrame();
  static void Reset();

private:
  struct State {
    float x = 0, y = 0;
    bool held = false, down = false, up = false;
  };
  static State& S();
};

}  // namespace zx
