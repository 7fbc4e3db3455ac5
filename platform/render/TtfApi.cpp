/*
 * Fills a table of SDL2_ttf function pointers at run time and starts the library. Get hands
 * LoadedOnce a loader that binds the names through Load and then calls init, so a table counts as
 * ready only when both steps succeed.
 */
#include "platform/render/TtfApi.h"

#include "platform/core/SharedLibrary.h"
#include "platform/render/LeakCheckPause.h"

#ifndef ZX_SDL2_TTF_LIBRARY
#define ZX_SDL2_TTF_LIBRARY "libSDL2_ttf-2.0.so.0"
#endif

namespace zx {
bool TtfApi::Load(const std::string& name, TtfApi& api, std::string& error) {
  SharedLibrary library = SharedLibrary::Open(name);
  // The chain stops at the first failure, so the functions after it stay unbound: on false the
  // table may be half filled and must not be used.
  const bool bound = library.loaded() && library.Bind("TTF_Init", api.init) &&
                     library.Bind("TTF_OpenFont", api.open_font) &&
                     library.Bind("TTF_CloseFont", api.close_font) &&
                     library.Bind("TTF_SetFontStyle", api.set_font_style) &&
                     library.Bind("TTF_SetFontWrappedAlign", api.set_font_wrapped_align) &&
                     library.Bind("TTF_SizeUTF8", api.size_utf8) &&
                     library.Bind("TTF_RenderUTF8_Blended", api.render_utf8_blended) &&
                     library.Bind("TTF_RenderUTF8_Blended_Wrapped", api.render_utf8_blended_wrapped);
  if (!bound) error = "SDL_ttf could not be loaded: " + library.error();
  return bound;
}

const TtfApi* TtfApi::Get(std::string& error) {
  return LoadedOnce<TtfApi>(error, [](TtfApi& api, std::string& failure) {
    // Lives to the end of the lambda, so it spans both the loading and init.
    const LeakCheckPause systemLibraries;
    if (!Load(ZX_SDL2_TTF_LIBRARY, api, failure)) return false;
    // Never quit: FreeType stays up for the fonts of every window and chart of the process.
    if (api.init() == 0) return true;
    failure = std::string("SDL_ttf could not start: ") + SDL_GetError();
    return false;
  });
}

}  // namespace zx
