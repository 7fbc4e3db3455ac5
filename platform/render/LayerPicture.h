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
  // The same a strip at a time, so that no one frame pays for the whole
  // picture: `draw(clip)` draws the whole picture, kept inside `clip` (the
  // strip's columns) by the caller. Begin starts a picture of that size;
  // it is ready once every strip is drawn, and false in any step means no
  // picture.
  static constexpr int kStrips = 16;
  bool Begin(SDL_Renderer* renderer, int width, int height);
  bool DrawStrip(SDL_Renderer* renderer, const std::function<void(const SDL_Rect& clip)>& draw);
  bool building() const { return begun_ && texture_ && stripsDrawn_ < kStrips; }
  // No picture any more (its texture is kept for the next one).
  void Drop() { begun_ = false, stripsDrawn_ = 0; }
  int stripsDrawn() const { return stripsDrawn_; }
  // A picture with its left edge at target column `left`.
  struct Placed {
    const LayerPicture* picture = nullptr;
    int left = 0;
  };
  // Copies the pictures far to near (the first lies farthest), each only
  // where no nearer picture's opaque tiles hide it.
  static void CopyAll(SDL_Renderer* renderer, const std::vector<Placed>& pictures);
  bool ready() const { return texture_ != nullptr && stripsDrawn_ == kStrips; }
  int width() const { return width_; }
  int height() const { return height_; }

  static constexpr int kTileWidth = 16, kTileHeight = 8;

private:
  // Reads columns [from, to) of the picture back (whole tiles): makes
  // translucent pixels straight (not premultiplied, as blending onto
  // transparent leaves them) and notes which of their tiles are shown and
  // which are opaque.
  bool Settle(SDL_Renderer* renderer, int from, int to);
  // The bands' runs of tiles, from the tiles' notes.
  void JoinRuns();
  // The columns of strip `index`, whole tiles each but for the last.
  SDL_Rect StripColumns(int index) const;
  bool Prepare(SDL_Renderer* renderer, int width, int height);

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
  std::vector<char> shown_, opaque_;     // per band and tile column, as Settle found them
  std::vector<Uint32> pixels_;           // reused by Settle
  int stripsDrawn_ = 0;
  bool begun_ = false;  // Begin was called and the strips are not all drawn
};

}  // namespace zx
