// SDL2_ttf is opened with the first font asked for: a library that is
// missing, or that lacks SDL_ttf's functions, leaves texts undrawn with one
// log line, and the real one gives fonts.
#include "platform/render/FontCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Records.h"

namespace zx {
namespace {

TEST(TtfApiTest, ALibraryWithoutSdlTtfIsRefusedByName) {
  struct Case {
    const char* library;
    const char* errorNames;
  };
  for (const Case c : {Case{"libzx-absent.so.0", "libzx-absent.so.0"}, Case{"libc.so.6", "TTF_Init"}}) {
    TtfApi api;
    std::string error;
    EXPECT_FALSE(TtfApi::Load(c.library, api, error)) << c.library;
    EXPECT_EQ(error.rfind("SDL_ttf could not be loaded: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.errorNames), std::string::npos) << error;
  }
}

const TtfApi* AbsentTtf(std::string& error) {
  static TtfApi api;
  return TtfApi::Load("libzx-absent.so.0", api, error) ? &api : nullptr;
}

TEST(FontCacheTest, WithoutSdlTtfEveryFontIsNullAndSaidOnce) {
  Log::Clear();
  Records::Clear();
  FontCache fonts(FontCache::kRegularPath, FontCache::kBoldPath, 4, &AbsentTtf);
  EXPECT_EQ(fonts.Get(20, false), nullptr);
  EXPECT_EQ(fonts.Get(32, true), nullptr);
  EXPECT_EQ(fonts.api(), nullptr);
  ASSERT_EQ(Log::Total(), 1u);
  const std::string& line = Log::Entries().back().text;
  EXPECT_EQ(line.rfind("Texts are not drawn: SDL_ttf could not be loaded: ", 0), 0u) << line;
}

TEST(FontCacheTest, OpensFontsThroughTheLoadedLibrary) {
  if (!std::filesystem::exists(FontCache::kRegularPath)) GTEST_SKIP() << "no " << FontCache::kRegularPath;
  std::string error;
  ASSERT_NE(TtfApi::Get(error), nullptr) << error;
  FontCache fonts;
  TTF_Font* regular = fonts.Get(20, false);
  ASSERT_NE(regular, nullptr);
  EXPECT_EQ(fonts.Get(20, false), regular);  // kept, not opened again
  EXPECT_NE(fonts.Get(20, true), nullptr);
  EXPECT_EQ(fonts.api(), TtfApi::Get(error));
  int w = 0, h = 0;
  EXPECT_EQ(fonts.api()->size_utf8(regular, "Loading...", &w, &h), 0);
  EXPECT_GT(w, 0);
  EXPECT_GT(h, 0);
}

}  // namespace
}  // namespace zx
