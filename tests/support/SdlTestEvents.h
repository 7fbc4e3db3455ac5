#pragma once
// Input events pushed onto SDL's queue as a window would receive them, for
// the window tests that press buttons without a real pointer.
#include <SDL.h>

namespace zx::testsupport {

// A left mouse button going down or up (SDL_MOUSEBUTTONDOWN / SDL_MOUSEBUTTONUP)
// at a point of the window.
inline void PushMouseButton(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

}  // namespace zx::testsupport
