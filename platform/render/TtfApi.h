#pragma once
#include <SDL_ttf.h>

#include <string>

namespace zx {

// The part of SDL2_ttf the window's texts and the balance chart use, loaded
// when the first text is drawn rather than linked: SDL2_ttf brings FreeType,
// HarfBuzz, GLib and a handful more, whose loading and set-up would
// otherwise come before every start's first frame, which draws no text.
struct TtfApi {
  decltype(&TTF_Init) init = nullptr;
  decltype(&TTF_OpenFont) open_font = nullptr;
  decltype(&TTF_CloseFont) close_font = nullptr;
  decltype(&TTF_SetFontStyle) set_font_style = nullptr;
  decltype(&TTF_SetFontWrappedAlign) set_font_wrapped_align = nullptr;
  decltype(&TTF_SizeUTF8) size_utf8 = nullptr;
  decltype(&TTF_RenderUTF8_Blended) render_utf8_blended = nullptr;
  decltype(&TTF_RenderUTF8_Blended_Wrapped) render_utf8_blended_wrapped = nullptr;

  // The process's one table, loaded and initialised on the first call (from
  // any thread) and kept for the rest of the process, so fonts opened from
  // it stay valid; null, with `error` saying why, when SDL2_ttf, one of these
  // functions or its start is missing. Later calls answer the same.
  static const TtfApi* Get(std::string& error);
  // Loads the table from the library `name` (not initialised, not kept).
  static bool Load(const std::string& name, TtfApi& api, std::string& error);
};

}  // namespace zx
