/*
 * Draws soft discs into textures and keeps them for reuse. Get looks up size, ring count and
 * colour in an LRU cache and calls Make only on a miss; a failed Make isn't stored, so the next
 * call tries again. The cache owns the textures, so a returned pointer holds only until newer
 * entries push its picture out.
 */
#include "platform/render/HaloPictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zx {

SDL_Texture* HaloPictures::Get(int diameter, SDL_Color color, int rings) {
  if (diameter <= 0 || rings <= 0) return nullptr;
  const Key key{diameter, rings,
                (Uint32{color.a} << 24) | (Uint32{color.r} << 16) | (Uint32{color.g} << 8) | color.b};
  if (SdlPtr<SDL_Texture>* kept = pictures_.Find(key)) return kept->get();
  SdlPtr<SDL_Texture> made = Make(diameter, color, rings);
  if (!made) return nullptr;
  return pictures_.Put(key, std::move(made)).get();
}

SdlPtr<SDL_Texture> HaloPictures::Make(int diameter, SDL_Color color, int rings) const {
  SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, diameter, diameter, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  const float radius = diameter / 2.0f, ringAlpha = color.a / 255.0f;
  // A pixel inside k rings shows the colour as k blends of it would: 1 - (1 - a)^k of it.
  std::vector<Uint32> alphaOf(static_cast<std::size_t>(rings) + 1);
  // With a ring alpha of 51 (0.2), two rings give 1 - 0.8 * 0.8 = 0.36, stored as 92.
  for (int k = 0; k <= rings; ++k)
    alphaOf[static_cast<std::size_t>(k)] =
        static_cast<Uint32>(std::lround(255.0f * (1.0f - std::pow(1.0f - ringAlpha, static_cast<float>(k)))));
  const Uint32 rgb = (Uint32{color.r} << 16) | (Uint32{color.g} << 8) | color.b;
  for (int y = 0; y < diameter; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < diameter; ++x) {
      // Distances run from pixel centres. The min matters at d = 0, where the formula gives rings
      // + 1, one past the end of alphaOf.
      const float d = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
      // Ring i reaches radius * (1 - i / rings).
      const int inside =
          d > radius ? 0 : std::min(rings, static_cast<int>(std::floor(rings * (1.0f - d / radius))) + 1);
      row[x] = (alphaOf[static_cast<std::size_t>(inside)] << 24) | rgb;
    }
  }
  SdlPtr<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace zx
