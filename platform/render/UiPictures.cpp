/*
 * Decides, for each request to draw a piece of interface, whether to run its paint function on the
 * target or to copy a texture that holds the result. Draw looks the key up among the kept
 * textures, then among the keys met before; a first meeting is only remembered, a later one goes
 * to Make, whose texture Copy then puts on screen. When Make fails, the same call falls back to
 * painting directly.
 */
#include "platform/render/UiPictures.h"

#include <algorithm>
#include <cmath>

#include "platform/render/SdlPainter.h"

namespace zx {

std::uint32_t UiPictures::Packed(Color c) {
  // Adding a half before the cast rounds to nearest: 0.5 gives 127.5, then 128. Alpha stays out,
  // so all fades of one colour share a key.
  auto channel = [](float v) { return static_cast<std::uint32_t>(Clamp01(v) * 255.0f + 0.5f); };
  return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

void UiPictures::Draw(SdlPainter& painter, const Key& key, float x, float y, float opacity,
                      const std::function<void(const ScreenRect& box, float opacity)>& paint, Color clear,
                      Rows solid) {
  if (key.width <= 0 || key.height <= 0 || opacity <= 0) return;
  const ScreenRect at{std::round(x), std::round(y), static_cast<float>(key.width), static_cast<float>(key.height)};
  SDL_Texture* picture = nullptr;
  if (SdlPtr<SDL_Texture>* kept = pictures_.Find(key)) {
    picture = kept->get();
  } else if (seen_.Find(key) && painter.colorGrade().IsIdentity()) {
    picture = Make(painter, key, paint, clear);
  } else {
    seen_.Put(key, true);
  }
  if (picture) {
    Copy(painter, picture, at, opacity, solid);
    return;
  }
  // Straight onto the target: the box moved to where the picture would go,
  // each layer faded on its own (so overlapping faded layers show a little
  // darker than the picture will).
  paint(at, opacity);
}

void UiPictures::Copy(SdlPainter& painter, SDL_Texture* picture, const ScreenRect& at, float opacity, Rows solid) {
  const int w = static_cast<int>(at.w), h = static_cast<int>(at.h);
  // A look too low for its corners gives crossed rows: {3, 1} in a height of 4 becomes {3, 3},
  // which is empty, so the whole picture is blended.
  solid.from = std::clamp(solid.from, 0, h);
  solid.to = std::clamp(solid.to, solid.from, h);
  if (opacity < 1 || solid.to <= solid.from) {
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    painter.DrawTexture(picture, at, opacity);
    return;
  }
  // Each copy is queued with the blend mode the texture has at that moment.
  const auto band = [&](int from, int to, SDL_BlendMode mode) {
    if (to <= from) return;
    SDL_SetTextureBlendMode(picture, mode);
    const SDL_Rect source{0, from, w, to - from};
    painter.DrawTexture(picture, {at.x, at.y + from, at.w, static_cast<float>(to - from)}, opacity, &source);
  };
  band(0, solid.from, SDL_BLENDMODE_BLEND);
  band(solid.from, solid.to, SDL_BLENDMODE_NONE);
  band(solid.to, h, SDL_BLENDMODE_BLEND);
}

SDL_Texture* UiPictures::Make(SdlPainter& painter, const Key& key,
                              const std::function<void(const ScreenRect& box, float opacity)>& paint, Color clear) {
  if (!renderer_ || !SDL_RenderTargetSupported(renderer_)) return nullptr;
  SdlPtr<SDL_Texture> texture(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.width, key.height));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  const ScreenRect box{0, 0, static_cast<float>(key.width), static_cast<float>(key.height)};
  if (!painter.PaintInto(texture.get(), [&] { paint(box, 1); }, clear)) return nullptr;
  // Draw tests only that the key is present, not its value; while it lasts here, a picture dropped
  // from the other cache is made again at its next request.
  seen_.Put(key, false);
  return pictures_.Put(key, std::move(texture)).get();
}

}  // namespace zx
