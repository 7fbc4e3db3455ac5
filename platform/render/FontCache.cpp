/*
 * Opens fonts on demand and keeps them by clamped size and weight. Get first makes sure the font
 * library is loaded, then looks in the cache, and only on a miss goes through Open to OpenFile,
 * which both rely on api_ being set.
 */
#include "platform/render/FontCache.h"

#include "platform/core/Log.h"
#include "platform/core/Math.h"

namespace zx {

FontCache::FontCache(std::string regularPath, std::string boldPath, std::size_t capacity, Loader loader)
    : regularPath_(std::move(regularPath)), boldPath_(std::move(boldPath)), loader_(loader), fonts_(capacity) {}

// Loading is tried once; a failure is remembered and logged a single time.
bool FontCache::Ready() {
  if (!triedLoading_) {
    triedLoading_ = true;
    std::string error;
    api_ = loader_(error);
    if (!api_) Log::Write("Texts are not drawn: " + error);
  }
  return api_ != nullptr;
}

TTF_Font* FontCache::Get(int pixelSize, bool bold) {
  if (!Ready()) return nullptr;
  const std::pair key{Clamp(pixelSize, kMinSize, kMaxSize), bold};
  if (auto* font = fonts_.Find(key)) return font->get();
  // A null font is stored too, so a failed open is not repeated while its entry stays.
  return fonts_.Put(key, Open(key.first, bold)).get();
}

FontCache::FontPtr FontCache::Open(int pixelSize, bool bold) {
  if (bold) {
    if (auto font = OpenFile(boldPath_, pixelSize)) return font;
  }
  auto font = OpenFile(regularPath_, pixelSize);
  // Without the bold face, the regular one made heavier stands in.
  if (font && bold) api_->set_font_style(font.get(), TTF_STYLE_BOLD);
  return font;
}

FontCache::FontPtr FontCache::OpenFile(const std::string& path, int pixelSize) {
  FontPtr font(api_->open_font(path.c_str(), pixelSize), Closer{api_});
  // The insert succeeds only for a new path, so each path is logged once, whatever sizes fail.
  if (!font && reported_.insert(path).second)
    Log::Write("Font " + path + " could not be opened: " + SDL_GetError());
  return font;
}

}  // namespace zx
