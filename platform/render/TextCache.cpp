/*
 * Renders texts to textures and keeps them for reuse. Get looks a text up by everything that
 * shapes its picture and calls Render on a miss; Render measures the text to choose between one
 * line and wrapping. The cache entry owns the texture, and callers get a bare pointer to it.
 */
#include "platform/render/TextCache.h"

#include "platform/core/Log.h"

namespace zx {
namespace {

int WrapAlignOf(Text::Align align) {
  switch (align) {
    case Text::Align::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case Text::Align::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case Text::Align::Center: break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

// A line break always needs the wrapped path, even with no wrap width. A text exactly as wide as
// the limit still fits; one that can't be measured counts as not fitting.
bool FitsOnOneLine(const TtfApi& ttf, TTF_Font* font, const std::string& text, int wrapWidth) {
  if (text.find('\n') != std::string::npos) return false;
  if (wrapWidth <= 0) return true;
  int w = 0, h = 0;
  return ttf.size_utf8(font, text.c_str(), &w, &h) == 0 && w <= wrapWidth;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontCache& fonts, std::size_t capacity)
    : renderer_(renderer), fonts_(fonts), cache_(capacity) {}

TextCache::Rendered TextCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                   Text::Align align) {
  if (text.empty()) return {};
  // Negative widths become 0, so all unwrapped requests share one entry. Colour is not in the key
  // because texts are rendered white.
  const Key key{text, pixelSize, bold, wrapWidth < 0 ? 0 : wrapWidth, static_cast<int>(align)};
  Entry* entry = cache_.Find(key);
  // A failed render is stored too, as an entry with a null texture, so it is not tried again while
  // that entry stays.
  if (!entry) entry = &cache_.Put(key, Render(text, pixelSize, bold, std::get<3>(key), align));
  return {entry->texture.get(), entry->width, entry->height};
}

TextCache::Entry TextCache::Render(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                   Text::Align align) {
  TTF_Font* font = fonts_.Get(pixelSize, bold);
  if (!font) return {};
  const TtfApi& ttf = *fonts_.api();
  const SDL_Color white{255, 255, 255, 255};
  SdlPtr<SDL_Surface> surface;
  if (FitsOnOneLine(ttf, font, text, wrapWidth)) {
    surface.reset(ttf.render_utf8_blended(font, text.c_str(), white));
  } else {
    // A wrapped text comes out as wide as the wrap width, its lines aligned within that.
    ttf.set_font_wrapped_align(font, WrapAlignOf(align));
    surface.reset(ttf.render_utf8_blended_wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapWidth)));
  }
  SdlPtr<SDL_Texture> texture(surface ? SDL_CreateTextureFromSurface(renderer_, surface.get()) : nullptr);
  if (!texture) {
    // Logs only the first failure of this cache, whichever text it was.
    if (!reportedFailure_) Log::Write("Text \"" + text + "\" could not be drawn: " + SDL_GetError());
    reportedFailure_ = true;
    return {};
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return {std::move(texture), surface->w, surface->h};
}

}  // namespace zx
