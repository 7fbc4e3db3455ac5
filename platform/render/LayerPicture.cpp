/*
 * Keeps a layer in a target texture and copies stacks of such layers with as little blending as it
 * can. Make draws everything at once, while Begin and repeated DrawStrip calls spread the work;
 * both go through Prepare, then Settle, which notes per tile what is shown and opaque, and
 * JoinRuns, which turns the notes into runs. CopyAll takes ready pictures, lets SeeBand cut their
 * runs into visible pieces band by band, then sorts, merges and copies those.
 */
#include "platform/render/LayerPicture.h"

#include <algorithm>

namespace zx {
namespace {

Uint32 Alpha(Uint32 pixel) { return pixel >> 24; }

// Blending onto a transparent target leaves colour times alpha in a pixel's
// channels; copying it blended again wants the colour itself.
Uint32 Straight(Uint32 pixel) {
  // Alpha 0 has nothing to divide by and alpha 255 changes nothing. Otherwise the division is
  // rounded: a channel of 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128. The cap at 255
  // keeps a channel larger than its alpha from spilling into its neighbour.
  const Uint32 a = Alpha(pixel);
  if (a == 0 || a == 255) return pixel;
  const auto channel = [&](int shift) { return std::min<Uint32>(255, (((pixel >> shift) & 0xFF) * 255 + a / 2) / a); };
  return (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

}  // namespace

// Resets the progress and the tile notes, and makes a new texture only when the size changed. A
// reused texture still holds its old pixels, so the callers clear it before drawing.
bool LayerPicture::Prepare(SDL_Renderer* renderer, int width, int height) {
  stripsDrawn_ = 0;
  begun_ = false;
  if (!texture_ || width_ != width || height_ != height) {
    texture_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    width_ = texture_ ? width : 0;
    height_ = texture_ ? height : 0;
    if (!texture_) return false;
  }
  // Partial tiles at the right and bottom edges count as whole ones: a width of 100 needs 7
  // columns.
  const std::size_t cells = static_cast<std::size_t>((height_ + kTileHeight - 1) / kTileHeight) *
                            static_cast<std::size_t>((width_ + kTileWidth - 1) / kTileWidth);
  // Settle ORs into shown_ and ANDs into opaque_ row by row, hence the starting values 0 and 1.
  shown_.assign(cells, 0);
  opaque_.assign(cells, 1);
  return true;
}

// Once the texture has become the target, the previous target is put back whether or not Settle
// succeeds. A failure drops the texture, so ready() stays false.
bool LayerPicture::Make(SDL_Renderer* renderer, int width, int height, const std::function<void()>& draw) {
  if (!Prepare(renderer, width, height)) return false;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  if (SDL_SetRenderTarget(renderer, texture_.get()) != 0) {
    texture_.reset();
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  draw();
  // Must run before the target is switched back, because SDL_RenderReadPixels reads the current
  // target.
  const bool settled = Settle(renderer, 0, width_);
  SDL_SetRenderTarget(renderer, previous);
  if (!settled) {
    texture_.reset();
    return false;
  }
  JoinRuns();
  stripsDrawn_ = kStrips;
  return true;
}

bool LayerPicture::Begin(SDL_Renderer* renderer, int width, int height) {
  begun_ = Prepare(renderer, width, height);
  return begun_;
}

// Shares the tiles out by integer division. A width of 800 has 50 tiles, so strip 0 covers columns
// 0 to 48, strip 1 covers 48 to 96 and strip 15 covers 736 to 800. With fewer tiles than strips
// some strips are empty. Starting on a tile boundary matters to Settle, whose row offsets would
// turn negative otherwise.
SDL_Rect LayerPicture::StripColumns(int index) const {
  const int tiles = (width_ + kTileWidth - 1) / kTileWidth;
  const int from = std::min(width_, tiles * index / kStrips * kTileWidth);
  const int to = index + 1 == kStrips ? width_ : std::min(width_, tiles * (index + 1) / kStrips * kTileWidth);
  return {from, 0, to - from, height_};
}

// Draws the next strip in order. It also returns false when no picture is being built, as after
// the last strip, and then leaves a finished picture untouched.
bool LayerPicture::DrawStrip(SDL_Renderer* renderer, const std::function<void(const SDL_Rect& clip)>& draw) {
  if (!building()) return false;
  const SDL_Rect strip = StripColumns(stripsDrawn_);
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  if (SDL_SetRenderTarget(renderer, texture_.get()) != 0) {
    texture_.reset();
    return false;
  }
  // A clip left on this target could keep the fill below from reaching the whole strip.
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  // SDL_RenderClear would wipe the whole texture, finished strips included, so only this strip is
  // filled with transparent pixels.
  SDL_RenderFillRect(renderer, &strip);
  draw(strip);
  const bool settled = Settle(renderer, strip.x, strip.x + strip.w);
  SDL_SetRenderTarget(renderer, previous);
  if (!settled) {
    texture_.reset();
    return false;
  }
  // Runs can join across strip borders, so they are built only once every strip has left its
  // notes.
  if (++stripsDrawn_ == kStrips) {
    JoinRuns();
    begun_ = false;
  }
  return true;
}

// An empty strip succeeds at once. Otherwise the columns are read into pixels_, noted tile by tile
// and written back if straightening changed them. Each column must pass through here once per
// drawing, since straightening a translucent pixel twice would brighten it again.
bool LayerPicture::Settle(SDL_Renderer* renderer, int from, int to) {
  const int width = to - from;
  if (width <= 0) return true;
  pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height_));
  const int pitch = width * static_cast<int>(sizeof(Uint32));
  const SDL_Rect area{from, 0, width, height_};
  if (SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), pitch) != 0) return false;
  const int columns = (width_ + kTileWidth - 1) / kTileWidth;
  const int firstTile = from / kTileWidth, endTile = (to + kTileWidth - 1) / kTileWidth;
  bool translucent = false;
  const int bands = (height_ + kTileHeight - 1) / kTileHeight;
  for (int band = 0; band < bands; ++band) {
    char* shown = shown_.data() + static_cast<std::size_t>(band) * static_cast<std::size_t>(columns);
    char* opaque = opaque_.data() + static_cast<std::size_t>(band) * static_cast<std::size_t>(columns);
    const int top = band * kTileHeight, bottom = std::min(height_, top + kTileHeight);
    for (int y = top; y < bottom; ++y) {
      Uint32* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
      for (int tile = firstTile; tile < endTile; ++tile) {
        Uint32* first = row + (tile * kTileWidth - from);
        Uint32* last = row + (std::min(to, (tile + 1) * kTileWidth) - from);
        // All bits of the alphas at once: any set, and all set.
        Uint32 any = 0, all = ~Uint32{0};
        for (const Uint32* p = first; p != last; ++p) any |= *p, all &= *p;
        const bool rowShown = Alpha(any) != 0, rowOpaque = Alpha(all) == 255;
        // One visible pixel in any row marks the tile as shown; one pixel below full alpha in any
        // row ends its being opaque.
        shown[tile] |= rowShown;
        opaque[tile] &= rowOpaque;
        // Rows of a tile that are fully transparent or fully opaque come out of Straight
        // unchanged.
        if (!rowShown || rowOpaque) continue;
        for (Uint32* p = first; p != last; ++p) {
          const Uint32 straight = Straight(*p);
          translucent = translucent || straight != *p;
          *p = straight;
        }
      }
    }
  }
  // The upload is skipped when no pixel changed.
  if (translucent && SDL_UpdateTexture(texture_.get(), &area, pixels_.data(), pitch) != 0) return false;
  SDL_SetTextureColorMod(texture_.get(), 255, 255, 255);
  SDL_SetTextureAlphaMod(texture_.get(), 255);
  return true;
}

// Joins neighbouring shown tiles of the same opacity. With tiles 0 and 1 opaque, 2 empty and 3
// translucent, the band gets an opaque run at 0, 32 wide, and a blended one at 48, 16 wide. An
// empty tile breaks a run because the next x no longer meets its end.
void LayerPicture::JoinRuns() {
  const int columns = (width_ + kTileWidth - 1) / kTileWidth;
  bands_.assign(static_cast<std::size_t>((height_ + kTileHeight - 1) / kTileHeight), {});
  for (std::size_t band = 0; band < bands_.size(); ++band) {
    const char* shown = shown_.data() + band * static_cast<std::size_t>(columns);
    const char* opaque = opaque_.data() + band * static_cast<std::size_t>(columns);
    std::vector<Run>& runs = bands_[band];
    for (int tile = 0; tile < columns; ++tile) {
      if (!shown[tile]) continue;
      const int x = tile * kTileWidth, right = std::min(width_, x + kTileWidth);
      const bool isOpaque = opaque[tile];
      if (!runs.empty() && runs.back().opaque == isOpaque && runs.back().x + runs.back().width == x)
        runs.back().width += right - x;
      else
        runs.push_back({x, right - x, isOpaque});
    }
  }
}

void LayerPicture::CopyAll(SDL_Renderer* renderer, const std::vector<Placed>& pictures) {
  if (pictures.empty()) return;
  int targetWidth = 0, targetHeight = 0;
  SDL_GetRendererOutputSize(renderer, &targetWidth, &targetHeight);
  std::size_t bands = 0;
  for (const Placed& p : pictures)
    if (p.picture->ready()) bands = std::max(bands, p.picture->bands_.size());
  // The layers never move up or down against each other, so their bands line up.
  static thread_local std::vector<Piece> pieces;
  pieces.clear();
  for (std::size_t band = 0; band < bands; ++band) SeeBand(pictures, band, targetWidth, targetHeight, pieces);
  // No two opaque pieces overlap and nothing farther lies over one, so they go
  // first, in any order: one copy for the same columns of bands one under
  // another. The blended pieces follow far to near, each onto what it hides.
  std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
    if (a.opaque != b.opaque) return a.opaque;
    if (a.layer != b.layer) return a.layer < b.layer;
    return a.opaque && (a.from != b.from ? a.from < b.from : a.to < b.to);
  });
  std::size_t kept = 0;
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    Piece& last = pieces[kept];
    const Piece& next = pieces[i];
    // Pieces of rows 0 to 8 and 8 to 16 over the same columns become one copy 16 rows high.
    if (next.opaque && last.opaque && next.layer == last.layer && next.from == last.from && next.to == last.to &&
        next.top == last.bottom)
      last.bottom = next.bottom;
    else
      pieces[++kept] = next;
  }
  if (!pieces.empty()) pieces.resize(kept + 1);
  for (const Piece& piece : pieces) {
    const Placed& placed = pictures[piece.layer];
    SDL_Texture* texture = placed.picture->texture_.get();
    // Pieces are in target columns, so the picture's offset is taken off for the source: with
    // `left` at -100, target column 0 reads picture column 100.
    const SDL_Rect source{piece.from - placed.left, piece.top, piece.to - piece.from, piece.bottom - piece.top};
    const SDL_Rect target{piece.from, piece.top, piece.to - piece.from, piece.bottom - piece.top};
    // Set for every copy, as one texture can supply both opaque and blended pieces.
    SDL_SetTextureBlendMode(texture, piece.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer, texture, &source, &target);
  }
}

void LayerPicture::SeeBand(const std::vector<Placed>& pictures, std::size_t band, int targetWidth, int targetHeight,
                           std::vector<Piece>& pieces) {
  const int top = static_cast<int>(band) * kTileHeight;
  if (top >= targetHeight) return;
  // Nearest first: columns that an opaque run covers are taken for the layers behind.
  static thread_local std::vector<std::pair<int, int>> covered, newlyCovered;
  covered.clear();
  for (std::size_t layer = pictures.size(); layer-- > 0;) {
    const Placed& p = pictures[layer];
    const LayerPicture& picture = *p.picture;
    if (!picture.ready() || band >= picture.bands_.size()) continue;
    const int bottom = std::min({top + kTileHeight, picture.height_, targetHeight});
    newlyCovered.clear();
    for (const Run& run : picture.bands_[band]) {
      const int from = std::max(0, p.left + run.x), to = std::min(targetWidth, p.left + run.x + run.width);
      if (to <= from) continue;
      int cursor = from;
      // Walks the covered spans, sorted and apart from each other, and emits the gaps. A run from
      // 50 to 250 behind a span from 100 to 200 gives pieces 50 to 100 and 200 to 250.
      for (const auto& [coveredFrom, coveredTo] : covered) {
        if (coveredTo <= cursor) continue;
        if (coveredFrom >= to) break;
        if (coveredFrom > cursor) pieces.push_back({layer, cursor, coveredFrom, top, bottom, run.opaque});
        cursor = std::max(cursor, coveredTo);
        if (cursor >= to) break;
      }
      if (cursor < to) pieces.push_back({layer, cursor, to, top, bottom, run.opaque});
      // Blended runs cover nothing, so the layers behind them are still drawn.
      if (run.opaque) newlyCovered.emplace_back(from, to);
    }
    if (newlyCovered.empty()) continue;
    covered.insert(covered.end(), newlyCovered.begin(), newlyCovered.end());
    std::sort(covered.begin(), covered.end());
    // Joins overlapping or touching spans, so 0 to 100 and 100 to 150 become 0 to 150. The walk
    // above relies on this order for its early exits.
    std::size_t kept = 0;
    for (std::size_t i = 1; i < covered.size(); ++i) {
      if (covered[i].first <= covered[kept].second)
        covered[kept].second = std::max(covered[kept].second, covered[i].second);
      else
        covered[++kept] = covered[i];
    }
    covered.resize(kept + 1);
  }
}

}  // namespace zx
