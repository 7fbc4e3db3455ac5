#include "platform/render/FontCache.h"

#include "platform/core/Log.h"
#include "platform/core/Math.h"

namespace zx {

FontCache::FontCache(std::string regularPath, std::string boldPath, std::size_t capacity)
    : regularPath_(std::move(regularPath)), boldPath_(std::move(boldPath)), fonts_(capacity) {}

TTF_Font* FontCache::Get(int pixelSize, bool bold) {
  const std::pair key{Clamp(pixelSize, kMinSize, kMaxSize), bold};
  if (auto* font = fonts_.Find(key)) return font->get();
  return fonts_.Put(key, Open(key.first, bold)).get();
}

SdlPtr<TTF_Font> FontCache::Open(int pixelSize, bool bold) {
  if (bold) {
    if (auto font = OpenFile(boldPath_, pixelSize)) return font;
  }
  auto font = OpenFile(regularPath_, pixelSize);
  // Without the bold face, the regular one made heavier stands in.
  if (font && bold) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
  return font;
}

SdlPtr<TTF_Font> FontCache::OpenFile(const std::string& path, int pixelSize) {
  SdlPtr<TTF_Font> font(TTF_OpenFont(path.c_str(), pixelSize));
  if (!font && reported_.insert(path).second)
    Log::Write("Font " + path + " could not be opened: " + TTF_GetError());
  return font;
}

}  // namespace zx
