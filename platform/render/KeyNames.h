#pragma once
#include <SDL.h>

#include <string>

namespace zx {

// The name Input uses for an SDL key: SDL's own name in lower case
// ("escape", "space", "left", "a", "left shift"); empty for unknown keys.
std::string KeyNameOf(SDL_Keycode key);

}  // namespace zx
