#pragma once
#include <set>
#include <string>
#include <utility>

#include "platform/render/LruCache.h"
#include "platform/render/SdlHandles.h"

namespace zx {

// Opened fonts by pixel size and weight, a bounded number at a time. Fonts
// that can't be opened are reported once and give null.
class FontCache {
public:
  static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr int kMinSize = 4;
  static constexpr int kMaxSize = 400;

  explicit FontCache(std::string regularPath = kRegularPath, std::string boldPath = kBoldPath,
                     std::size_t capacity = 16);

  // `pixelSize` is clamped to the sizes above.
  TTF_Font* Get(int pixelSize, bool bold);

private:
  SdlPtr<TTF_Font> Open(int pixelSize, bool bold);
  SdlPtr<TTF_Font> OpenFile(const std::string& path, int pixelSize);

  std::string regularPath_, boldPath_;
  LruCache<std::pair<int, bool>, SdlPtr<TTF_Font>> fonts_;
  std::set<std::string> reported_;
};

}  // namespace zx
