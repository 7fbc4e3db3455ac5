#pragma once
#include <tuple>

#include "platform/render/LruCache.h"
#include "platform/render/SdlHandles.h"

namespace zx {

// Pictures of soft discs, as a stack of `rings` equal translucent circles
// one inside the other would blend (each a ring's width smaller than the one
// around it, so the middle is brightest): the light's halo, made once per
// size and colour and then copied in one blended copy instead of filled ring
// by ring, row by row.
class HaloPictures {
public:
  explicit HaloPictures(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The disc `diameter` pixels across in `color` (each ring's alpha in
  // `color.a`), or null when the renderer can't make it.
  SDL_Texture* Get(int diameter, SDL_Color color, int rings);

private:
  using Key = std::tuple<int, int, Uint32>;  // diameter, rings, colour as 0xAARRGGBB
  SdlPtr<SDL_Texture> Make(int diameter, SDL_Color color, int rings) const;

  SDL_Renderer* renderer_;
  LruCache<Key, SdlPtr<SDL_Texture>> pictures_{16};
};

}  // namespace zx
