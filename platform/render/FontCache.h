#pragma once
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "platform/render/LruCache.h"
#include "platform/render/TtfApi.h"

namespace zx {

// Opened fonts by pixel size and weight, a bounded number at a time. Fonts
// that can't be opened are reported once and give null. SDL_ttf is loaded
// with the first font asked for; without it every font is null, said once.
class FontCache {
public:
  static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr int kMinSize = 4;
  static constexpr int kMaxSize = 400;

  using Loader = const TtfApi* (*)(std::string& error);

  explicit FontCache(std::string regularPath = kRegularPath, std::string boldPath = kBoldPath,
                     std::size_t capacity = 16, Loader loader = &TtfApi::Get);

  // `pixelSize` is clamped to the sizes above.
  TTF_Font* Get(int pixelSize, bool bold);
  // The library the fonts came from: non-null once Get gave a font.
  const TtfApi* api() const { return api_; }

private:
  struct Closer {
    const TtfApi* api = nullptr;
    void operator()(TTF_Font* font) const { api->close_font(font); }
  };
  using FontPtr = std::unique_ptr<TTF_Font, Closer>;

  bool Ready();
  FontPtr Open(int pixelSize, bool bold);
  FontPtr OpenFile(const std::string& path, int pixelSize);

  std::string regularPath_, boldPath_;
  Loader loader_;
  const TtfApi* api_ = nullptr;
  bool triedLoading_ = false;
  LruCache<std::pair<int, bool>, FontPtr> fonts_;
  std::set<std::string> reported_;
};

}  // namespace zx
