#include "platform/render/TranslucentShapes.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace zx {
namespace {

constexpr int kTextureStep = 64;  // the copy's texture grows in steps of this many pixels
constexpr int kTileWidth = 16, kTileHeight = 8;

bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// `top` blended over `under` (both 0xAARRGGBB, not premultiplied): what
// blending `under` and then `top` onto any target leaves, as one texel.
Uint32 Over(Uint32 top, Uint32 under) {
  const float ta = static_cast<float>(top >> 24), ua = static_cast<float>(under >> 24);
  const float topShare = ta * 255, underShare = ua * (255 - ta);  // of 255 * 255
  const float total = topShare + underShare, perTotal = 1 / total;
  const auto channel = [&](int shift) {
    const float t = static_cast<float>((top >> shift) & 0xFF), u = static_cast<float>((under >> shift) & 0xFF);
    return static_cast<Uint32>((t * topShare + u * underShare) * perTotal + 0.5f) << shift;
  };
  return static_cast<Uint32>(total * (1 / 255.0f) + 0.5f) << 24 | channel(16) | channel(8) | channel(0);
}

// Corners are far inside this (the target is far smaller), so the sums below stay exact.
constexpr float kFarthest = 1 << 20;

TranslucentShapes::Corner Snapped(SDL_FPoint p) {
  const auto whole = [](float v) { return static_cast<std::int64_t>(std::floor(std::clamp(v, -kFarthest, kFarthest))); };
  return {whole(p.x), whole(p.y)};
}

// On the row `row` (its centre at row + 0.5), the first pixel whose centre
// lies at or right of the edge from `from` to `to` (which spans that row).
std::int64_t FirstCentreRightOf(const TranslucentShapes::Corner& from, const TranslucentShapes::Corner& to,
                                std::int64_t row) {
  // The edge's x at the centre, doubled: 2 * from.x + (to.x - from.x) * (2 * row + 1 - 2 * from.y) / (to.y - from.y).
  const std::int64_t d = to.y - from.y;
  const std::int64_t n = 2 * from.x * d + (to.x - from.x) * (2 * row + 1 - 2 * from.y);
  // The least x with (2x + 1) * d >= n (d > 0): estimated in floating point,
  // then settled exactly, for a centre on the edge decides which side has it.
  auto x = static_cast<std::int64_t>(std::ceil((static_cast<double>(n) / static_cast<double>(d) - 1) / 2));
  while ((2 * x + 1) * d < n) ++x;
  while ((2 * x - 1) * d >= n) --x;
  return x;
}

// Turns the same way (or not at all) at every corner and goes down once and
// up once (not round twice, as a star drawn as a fan would): every row then
// crosses it on two edges.
bool IsConvex(const std::vector<TranslucentShapes::Corner>& outline) {
  const std::size_t n = outline.size();
  if (n <= 3) return true;
  int turn = 0, lastRise = 0, rises = 0;
  for (std::size_t i = 0; i < n + 1; ++i) {
    const TranslucentShapes::Corner &a = outline[i % n], &b = outline[(i + 1) % n], &c = outline[(i + 2) % n];
    const std::int64_t cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    const int sign = (cross > 0) - (cross < 0);
    if (sign != 0 && turn != 0 && sign != turn) return false;
    if (sign != 0) turn = sign;
    const int rise = (b.y > a.y) - (b.y < a.y);
    if (rise == 0) continue;
    if (lastRise != 0 && rise != lastRise) ++rises;
    lastRise = rise;
  }
  return rises <= 2;
}

// The vertex at `indices[i]`, or null when the index is out of range.
const SDL_Vertex* Corner3(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, std::size_t i) {
  const int index = indices[i];
  return index >= 0 && static_cast<std::size_t>(index) < vertices.size() ? &vertices[static_cast<std::size_t>(index)]
                                                                         : nullptr;
}

}  // namespace

bool TranslucentShapes::Bounds(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                               float out[4]) const {
  out[0] = out[1] = 1e30f;
  out[2] = out[3] = -1e30f;
  for (std::size_t t = 0; t < indices.size() / 3; ++t) {
    const SDL_Vertex *a = Corner3(vertices, indices, 3 * t), *b = Corner3(vertices, indices, 3 * t + 1),
                     *c = Corner3(vertices, indices, 3 * t + 2);
    if (!a || !b || !c || !SameColor(a->color, b->color) || !SameColor(a->color, c->color)) return false;
    for (const SDL_Vertex* v : {a, b, c}) {
      if (!std::isfinite(v->position.x) || !std::isfinite(v->position.y)) return false;
      out[0] = std::min(out[0], v->position.x), out[2] = std::max(out[2], v->position.x);
      out[1] = std::min(out[1], v->position.y), out[3] = std::max(out[3], v->position.y);
    }
  }
  return true;
}

bool TranslucentShapes::Fill(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
  float bounds[4];
  if (!Bounds(vertices, indices, bounds)) return false;
  int targetW = 0, targetH = 0;
  if (SDL_GetRendererOutputSize(renderer_, &targetW, &targetH) != 0) return false;
  SDL_Rect area{0, 0, targetW, targetH};
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    if (!SDL_IntersectRect(&area, &clip, &area)) return true;
  }
  if (bounds[2] < bounds[0]) return true;
  // Every pixel whose centre any triangle can hold, inside the target and its clip.
  const Corner low = Snapped({bounds[0], bounds[1]}), high = Snapped({bounds[2], bounds[3]});
  const int left = static_cast<int>(std::max<std::int64_t>(area.x, low.x));
  const int top = static_cast<int>(std::max<std::int64_t>(area.y, low.y));
  const int width = static_cast<int>(std::min<std::int64_t>(area.x + area.w, high.x) - left);
  const int height = static_cast<int>(std::min<std::int64_t>(area.y + area.h, high.y) - top);
  if (width <= 0 || height <= 0) return true;
  ComposeAll(vertices, indices, left, top, width, height);
  return Show();
}

bool TranslucentShapes::Paint(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, int width,
                              int height) {
  float bounds[4];
  if (width <= 0 || height <= 0 || !Bounds(vertices, indices, bounds)) return false;
  ComposeAll(vertices, indices, 0, 0, width, height);
  return true;
}

void TranslucentShapes::ComposeAll(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, int left,
                                   int top, int width, int height) {
  left_ = left, top_ = top, width_ = width, height_ = height;
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
  tilesAcross_ = (width_ + kTileWidth - 1) / kTileWidth;
  touched_.assign(static_cast<std::size_t>(tilesAcross_) * static_cast<std::size_t>((height_ + kTileHeight - 1) / kTileHeight), 0);
  const auto corner = [&](std::size_t i) { return Corner3(vertices, indices, i); };
  const std::size_t triangles = indices.size() / 3;
  // A fan of triangles of one colour (each sharing the first corner and the
  // last edge of the one before) is one polygon: when it is convex its rows
  // are filled once, which covers the pixels its triangles would.
  for (std::size_t t = 0; t < triangles;) {
    const SDL_Color color = corner(3 * t)->color;
    outline_.assign({Snapped(corner(3 * t)->position), Snapped(corner(3 * t + 1)->position),
                     Snapped(corner(3 * t + 2)->position)});
    std::size_t next = t + 1;
    while (next < triangles && indices[3 * next] == indices[3 * t] && indices[3 * next + 1] == indices[3 * next - 1] &&
           SameColor(corner(3 * next)->color, color))
      outline_.push_back(Snapped(corner(3 * next + 2)->position)), ++next;
    if (IsConvex(outline_)) {
      Compose(outline_.data(), static_cast<int>(outline_.size()), color);
    } else {
      for (std::size_t i = t; i < next; ++i) {
        const Corner triangle[3] = {outline_[0], outline_[i - t + 1], outline_[i - t + 2]};
        Compose(triangle, 3, color);
      }
    }
    t = next;
  }
}

void TranslucentShapes::Compose(const Corner* corners, int count, SDL_Color color) {
  if (color.a == 0 || count < 3) return;
  const Uint32 texel = static_cast<Uint32>(color.a) << 24 | static_cast<Uint32>(color.r) << 16 |
                       static_cast<Uint32>(color.g) << 8 | color.b;
  std::int64_t top = corners[0].y, bottom = corners[0].y;
  for (int i = 1; i < count; ++i) top = std::min(top, corners[i].y), bottom = std::max(bottom, corners[i].y);
  // Rows whose centres lie from the top corner down to (not including) the bottom one.
  const int firstRow = static_cast<int>(std::max<std::int64_t>(top_, top));
  const int endRow = static_cast<int>(std::min<std::int64_t>(top_ + height_, bottom));
  for (int row = firstRow; row < endRow; ++row) {
    // A convex outline crosses the row on two edges; the pixels between are its.
    std::int64_t from = INT64_MAX, to = INT64_MIN;
    for (int i = 0; i < count; ++i) {
      const Corner& a = corners[i];
      const Corner& b = corners[(i + 1) % count];
      if (a.y == b.y || row < std::min(a.y, b.y) || row >= std::max(a.y, b.y)) continue;
      const std::int64_t x = a.y < b.y ? FirstCentreRightOf(a, b, row) : FirstCentreRightOf(b, a, row);
      from = std::min(from, x), to = std::max(to, x);
    }
    // Centres on the left edge are in, those on the right edge out.
    const int first = static_cast<int>(std::max<std::int64_t>(left_, from));
    const int end = static_cast<int>(std::min<std::int64_t>(left_ + width_, to));
    if (first >= end) continue;
    Uint32* out = pixels_.data() + static_cast<std::size_t>(row - top_) * static_cast<std::size_t>(width_);
    // Overlaps are runs of one colour too: each run is blended once.
    Uint32 lastUnder = 0, lastBlend = texel;
    for (int x = first; x < end; ++x) {
      Uint32& under = out[x - left_];
      if (under != lastUnder) lastUnder = under, lastBlend = under >> 24 == 0 || color.a == 255 ? texel : Over(texel, under);
      under = lastBlend;
    }
    MarkTiles(row, first, end);
  }
}

void TranslucentShapes::MarkTiles(int row, int first, int end) {
  char* tiles = touched_.data() + static_cast<std::size_t>((row - top_) / kTileHeight) * static_cast<std::size_t>(tilesAcross_);
  for (int tile = (first - left_) / kTileWidth; tile <= (end - 1 - left_) / kTileWidth; ++tile) tiles[tile] = 1;
}

bool TranslucentShapes::Show() {
  if (!texture_ || textureWidth_ < width_ || textureHeight_ < height_) {
    const int w = std::max(textureWidth_, (width_ + kTextureStep - 1) / kTextureStep * kTextureStep);
    const int h = std::max(textureHeight_, (height_ + kTextureStep - 1) / kTextureStep * kTextureStep);
    texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h));
    if (!texture_) {
      textureWidth_ = textureHeight_ = 0;
      return false;
    }
    textureWidth_ = w, textureHeight_ = h;
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
  }
  const SDL_Rect whole{0, 0, width_, height_};
  if (SDL_UpdateTexture(texture_.get(), &whole, pixels_.data(), width_ * 4) != 0) return false;
  // Only the tiles something fell in, each row's runs of them as one copy:
  // blending a clear pixel costs a copy nearly what blending any other does.
  const int tileRows = (height_ + kTileHeight - 1) / kTileHeight;
  for (int tileRow = 0; tileRow < tileRows; ++tileRow) {
    const char* tiles = touched_.data() + static_cast<std::size_t>(tileRow) * static_cast<std::size_t>(tilesAcross_);
    for (int tile = 0; tile < tilesAcross_;) {
      if (!tiles[tile]) {
        ++tile;
        continue;
      }
      int end = tile + 1;
      while (end < tilesAcross_ && tiles[end]) ++end;
      const int x = tile * kTileWidth, y = tileRow * kTileHeight;
      const SDL_Rect source{x, y, std::min(width_, end * kTileWidth) - x, std::min(height_, y + kTileHeight) - y};
      const SDL_Rect at{left_ + source.x, top_ + source.y, source.w, source.h};
      if (SDL_RenderCopy(renderer_, texture_.get(), &source, &at) != 0) return false;
      tile = end;
    }
  }
  return true;
}

}  // namespace zx
