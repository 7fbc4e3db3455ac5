#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/render/SdlHandles.h"

namespace zx {

// Translucent triangles of one colour each, blended in memory over one
// another in their order and put on the target with a single blended copy.
// The software renderer blends a filled triangle through a scratch picture
// of its own, which costs some microseconds a triangle even when it is a
// few pixels; here the triangles' pixels are composed together (each
// blended over what the ones before it left, as the target would blend
// them), so the copy shows what blending each onto the target shows.
// Pixels are those the renderer fills: corners are taken to whole pixels,
// then every pixel whose centre lies inside, on a left edge included, on a
// right one not. The same composing paints a picture in memory (Paint), as
// the kept pictures of figures are.
class TranslucentShapes {
public:
  // A corner in whole pixels.
  struct Corner {
    std::int64_t x, y;
  };

  explicit TranslucentShapes(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Fills the triangles (each three `indices` into `vertices`, the target's
  // pixels); false, and nothing drawn, when a triangle's corners differ in
  // colour or the renderer can't make the copy: the caller fills them itself.
  bool Fill(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);

  // Composes the triangles into a picture `width` x `height` (its corner at
  // the window's origin), read from pixels() after; false as Fill is, and
  // nothing composed. Opaque triangles cover what is under them, as filled.
  bool Paint(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, int width, int height);

  // The composed pixels of the last Fill or Paint, as 0xAARRGGBB rows of
  // `width()`, the first at the target's (left(), top()).
  const std::vector<Uint32>& pixels() const { return pixels_; }
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }

private:
  // False when a triangle's corners differ in colour or lie nowhere; else
  // the corners' left, top, right and bottom.
  bool Bounds(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, float out[4]) const;
  void ComposeAll(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, int left, int top,
                  int width, int height);
  // Blends a convex outline's pixels over what is there.
  void Compose(const Corner* corners, int count, SDL_Color color);
  void MarkTiles(int row, int first, int end);
  bool Show();

  SDL_Renderer* renderer_;
  SdlPtr<SDL_Texture> texture_;
  int textureWidth_ = 0, textureHeight_ = 0;
  std::vector<Uint32> pixels_;
  std::vector<Corner> outline_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  std::vector<char> touched_;  // per tile of the composed box, row by row: whether any triangle fell in it
  int tilesAcross_ = 0;
};

}  // namespace zx
