#pragma once
#include <string>
#include <tuple>

#include "platform/render/FontCache.h"
#include "platform/render/LruCache.h"
#include "platform/render/SdlHandles.h"
#include "platform/ui/Text.h"

namespace zx {

// Rendered texts as textures, a bounded number at a time. Texts are rendered
// white and tinted when drawn, so a label whose colour changes (a fade, a
// blink) reuses one texture.
class TextCache {
public:
  struct Rendered {
    SDL_Texture* texture = nullptr;  // null when the text can't be drawn
    int width = 0, height = 0;
  };

  TextCache(SDL_Renderer* renderer, FontCache& fonts, std::size_t capacity = 256);

  // `wrapWidth` in pixels; 0 breaks lines only at newlines. The texture lives
  // until later calls push it out, so draw it before asking for more.
  Rendered Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, Text::Align align);

private:
  struct Entry {
    SdlPtr<SDL_Texture> texture;
    int width = 0, height = 0;
  };
  using Key = std::tuple<std::string, int, bool, int, int>;

  Entry Render(const std::string& text, int pixelSize, bool bold, int wrapWidth, Text::Align align);

  SDL_Renderer* renderer_;
  FontCache& fonts_;
  LruCache<Key, Entry> cache_;
  bool reportedFailure_ = false;
};

}  // namespace zx
