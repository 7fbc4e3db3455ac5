#pragma once
#include <functional>
#include <vector>

#include "platform/render/SdlHandles.h"

namespace zx {

// One backdrop layer drawn once into a picture of its own (transparent where
// the layer draws nothing) and copied onto the target each frame at any
// horizontal offset. After drawing, the picture is read back once and cut
// into tiles: tiles the layer leaves empty are never copied, fully opaque
// ones are copied without blending, and only the tiles at the layer's edges
// blend, which keeps a stack of full-width layers cheap in software.
class LayerPicture {
public:
  // Draws the picture anew, `width` x `height`, by `draw` onto a transparent
  // target; false (and no picture) when the renderer can't.
  bool Make(SDL_Renderer* renderer, int width, int height, const std::function<void()>& draw);
  // A picture with its left edge at target column `left`.
  struct Placed {
    const LayerPicture* picture = nullptr;
    int left = 0;
  };
  // Copies the pictures far to near (the first lies farthest), each only
  // where no nearer picture's opaque tiles hide it.
  static void CopyAll(SDL_Renderer* renderer, const std::vector<Placed>& pictures);
  bool ready() const { return texture_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }

  static constexpr int kTileWidth = 16, kTileHeight = 8;

private:
  // Reads the picture back: makes translucent pixels straight (not
  // premultiplied, as blending onto transparent leaves them) and notes its tiles.
  bool Settle(SDL_Renderer* renderer);

  // Target columns [from, to) of rows [top, bottom) that a picture shows.
  struct Piece {
    std::size_t layer;  // its place among the pictures copied
    int from, to, top, bottom;
    bool opaque;
  };
  // The pieces of one band of rows that nearer pictures leave in sight.
  static void SeeBand(const std::vector<Placed>& pictures, std::size_t band, int targetWidth, int targetHeight,
                      std::vector<Piece>& pieces);

  struct Run {
    int x = 0, width = 0;
    bool opaque = false;
  };
  SdlPtr<SDL_Texture> texture_;
  int width_ = 0, height_ = 0;
  std::vector<std::vector<Run>> bands_;  // per band of kTileHeight rows: its non-empty runs of tiles
  std::vector<Uint32> pixels_;           // reused by Settle
};

}  // namespace zx
