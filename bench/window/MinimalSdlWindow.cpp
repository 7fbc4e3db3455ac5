// The least a program can do to show its first frame the way `zentharox play
// --screenshot FILE --after 0` does: start SDL's video, open a 1280x720
// window, create a renderer, draw one frame into a target texture, show it
// (and say so on standard error, as the game's log does), read it back into
// a PNG and quit. scripts/window-start-bench.sh times both to that line.
//   minimal_sdl_window software|accelerated FILE.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: minimal_sdl_window software|accelerated FILE.png\n");
    return 2;
  }
  const bool software = std::strcmp(argv[1], "software") == 0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  const Uint32 kind = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, kind | SDL_RENDERER_TARGETTEXTURE) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Texture* frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1280, 720);
  SDL_SetRenderTarget(renderer, frame);
  SDL_SetRenderDrawColor(renderer, 40, 60, 90, 255);
  SDL_RenderClear(renderer);
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderCopy(renderer, frame, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  std::fputs("First frame shown\n", stderr);  // the game logs the same line

  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 24, SDL_PIXELFORMAT_RGB24);
  SDL_SetRenderTarget(renderer, frame);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch);
  const int saved = IMG_SavePNG(shot, argv[2]);
  SDL_FreeSurface(shot);
  SDL_DestroyTexture(frame);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return saved == 0 ? 0 : 1;
}
