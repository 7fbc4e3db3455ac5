#include "platform/render/SdlSession.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/render/LeakCheckPause.h"

namespace zx {

SdlSession::SdlSession() {
  const LeakCheckPause systemLibraries;
  video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!video_) {
    error_ = std::string("SDL video could not start: ") + SDL_GetError();
    return;
  }
  // Loading works without this; it only loads the codecs up front. IMG_Quit is
  // never called, as it is not counted and would pull them from under another session.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlSession::~SdlSession() {
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace zx
