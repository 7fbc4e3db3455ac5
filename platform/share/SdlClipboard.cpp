/*
 * Gives ShareSheet a clipboard writer that reports success when SDL_SetClipboardText returns 0.
 */
#include "platform/share/SdlClipboard.h"

#include <SDL.h>

#include "platform/share/ShareSheet.h"

namespace zx {

void SdlClipboard::Install() {
  ShareSheet::SetClipboardWriter([](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
}

}  // namespace zx
