#pragma once
#include <compare>
#include <cstdint>
#include <functional>

#include "platform/core/Math.h"
#include "platform/render/LruCache.h"
#include "platform/render/ScreenRect.h"
#include "platform/render/SdlHandles.h"

namespace zx {

class SdlPainter;

// Interface pictures kept as textures, so that a rounded, shaded button or a
// drawn skyline costs one copy a frame instead of dozens or hundreds of
// fills. A picture is made the second time it is asked for with the same
// key: a part that grows in over a few frames, at a new size each frame, is
// drawn straight and leaves nothing behind. Without render targets, or
// while the interface is colour-graded, everything is drawn straight.
class UiPictures {
public:
  // The kinds of kept pictures.
  enum Kind : int { kButton = 1, kRounded, kPanel, kShadow, kSkyline };

  // What a picture shows, at which pixel size and in which colour (its
  // channels in 0..255); `variant` tells looks of one kind apart.
  struct Key {
    int kind = 0, variant = 0;
    int width = 0, height = 0;
    std::uint32_t color = 0;
    auto operator<=>(const Key&) const = default;
  };

  // A colour's red, green and blue as 0..255 channels in one number, for a key.
  static std::uint32_t Packed(Color color);

  explicit UiPictures(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Draws at (x, y) what `paint` draws into the box {0, 0, key.width,
  // key.height}, faded by `opacity`: through the kept picture of `key` once
  // there is one (painted at opacity 1 and copied faded), straight otherwise.
  // `paint` draws only inside the box, every colour faded by the opacity it
  // is given and, where it leaves the box clear, translucent only in
  // `clear`'s colour (a picture is blended over that colour at no opacity).
  // Rows `solid` of the box that `paint` covers wholly in opaque colours
  // are copied without blending when not faded, several times quicker in
  // software; only the rows above and below them are blended.
  struct Rows {
    int from, to;
  };
  void Draw(SdlPainter& painter, const Key& key, float x, float y, float opacity,
            const std::function<void(const ScreenRect& box, float opacity)>& paint, Color clear = {0, 0, 0, 0},
            Rows solid = {0, 0});

  std::size_t kept() const { return pictures_.size(); }

private:
  static void Copy(SdlPainter& painter, SDL_Texture* picture, const ScreenRect& at, float opacity, Rows solid);
  SDL_Texture* Make(SdlPainter& painter, const Key& key,
                    const std::function<void(const ScreenRect& box, float opacity)>& paint, Color clear);

  SDL_Renderer* renderer_;
  LruCache<Key, SdlPtr<SDL_Texture>> pictures_{96};
  LruCache<Key, bool> seen_{192};
};

}  // namespace zx
