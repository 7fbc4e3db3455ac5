#include "platform/render/KeyNames.h"

namespace zx {

std::string KeyNameOf(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  // ASCII only: the bytes of a non-Latin key name must stay whole.
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return name;
}

}  // namespace zx
