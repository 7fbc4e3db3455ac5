/*
 * Makes picture files for tests without storing any in the source tree: a gradient is drawn into
 * an SDL surface, saved by SDL_image to a scratch folder, and read back as raw bytes.
 */
#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zx::testsupport {

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A PNG or JPEG of a w x h picture (a diagonal gradient), encoded by SDL_image.
inline std::string EncodedPicture(int w, int h, bool png, const std::filesystem::path& scratch) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  auto* pixels = static_cast<std::uint8_t*>(s->pixels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Rows are pitch bytes apart, which can be more than w * 4.
      std::uint8_t* p = pixels + y * s->pitch + x * 4;
      // Runs from 0 at the left edge to 255 at the right. The max keeps a picture one pixel wide
      // from dividing by zero.
      p[0] = static_cast<std::uint8_t>(x * 255 / std::max(1, w - 1));
      p[1] = static_cast<std::uint8_t>(y * 255 / std::max(1, h - 1));
      p[2] = 128;
      p[3] = 255;
    }
  const std::filesystem::path file = scratch / (png ? "picture.png" : "picture.jpg");
  if (png)
    IMG_SavePNG(s, file.c_str());
  else
    IMG_SaveJPG(s, file.c_str(), 90);
  SDL_FreeSurface(s);
  return ReadBytes(file);
}

}  // namespace zx::testsupport
