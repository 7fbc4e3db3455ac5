/*
 * Gives SDL objects single owners: one deleter, overloaded by pointer type, lets a unique_ptr
 * release each of these four with the matching SDL call.
 */
#pragma once
#include <SDL.h>

#include <memory>

namespace zx {

// Releases SDL objects owned through SdlPtr.
struct SdlDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

}  // namespace zx
