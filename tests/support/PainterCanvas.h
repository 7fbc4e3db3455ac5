#pragma once
// A painter on SDL's software renderer drawing into a surface that a test
// reads back pixel by pixel.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/render/SdlHandles.h"
#include "platform/render/SdlPainter.h"

namespace zx::testsupport {

class PainterCanvas {
public:
  PainterCanvas(int width, int height)
      : width_(width),
        height_(height),
        surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr) {
    if (renderer_) painter_ = std::make_unique<SdlPainter>(renderer_.get(), "");
  }
  bool ok() const { return painter_ != nullptr; }
  SdlPainter& painter() { return *painter_; }

  // The pixel at (x, y) as 0xAARRGGBB, once everything drawn so far has landed.
  Uint32 Pixel(int x, int y) {
    SDL_RenderFlush(renderer_.get());
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
  }
  // The largest difference of any colour channel of any pixel from `other`'s.
  int MostDifferentFrom(PainterCanvas& other) {
    int most = 0;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        for (int shift : {0, 8, 16})
          most = std::max(most, std::abs(static_cast<int>((Pixel(x, y) >> shift) & 0xFF) -
                                         static_cast<int>((other.Pixel(x, y) >> shift) & 0xFF)));
    return most;
  }

private:
  int width_, height_;
  SdlPtr<SDL_Surface> surface_;
  SdlPtr<SDL_Renderer> renderer_;
  std::unique_ptr<SdlPainter> painter_;
};

}  // namespace zx::testsupport
