/*
 * Loads a picture into tightly packed RGB bytes and answers questions about its colours. Load
 * converts whatever format SDL_image delivers, At reads single pixels from that copy, and
 * CountNear tests pixels through At and Within.
 */
#include "tests/support/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>

namespace zx::testsupport {

Screenshot Screenshot::Load(const std::string& path) {
  Screenshot shot;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return shot;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  if (!rgb) return shot;
  shot.width_ = rgb->w;
  shot.height_ = rgb->h;
  shot.rgb_.resize(static_cast<std::size_t>(rgb->w) * rgb->h * 3);
  for (int y = 0; y < rgb->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgb->pixels) + static_cast<std::ptrdiff_t>(y) * rgb->pitch;
    // SDL may pad rows, so pitch can exceed w * 3; copying row by row drops the padding, which the
    // index in At does not allow for.
    std::copy(row, row + rgb->w * 3, shot.rgb_.begin() + static_cast<std::ptrdiff_t>(y) * rgb->w * 3);
  }
  SDL_FreeSurface(rgb);
  return shot;
}

Rgb Screenshot::At(int x, int y) const {
  // No stored channel is negative, so -1 marks a point outside the picture, as is every point of
  // an empty one.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {-1, -1, -1};
  const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
  return {rgb_[i], rgb_[i + 1], rgb_[i + 2]};
}

int Screenshot::CountNear(int x0, int y0, int x1, int y1, Rgb color, int tolerance) const {
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (Within(At(x, y), color, tolerance)) ++count;
  return count;
}

Rgb ToRgb(float r, float g, float b) {
  // Rounds to nearest: 0.5 gives 127.5 and so 128.
  auto c = [](float v) { return static_cast<int>(std::lround(v * 255)); };
  return {c(r), c(g), c(b)};
}

bool Near(Rgb a, Rgb b) { return Within(a, b, 12); }

bool Within(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace zx::testsupport
