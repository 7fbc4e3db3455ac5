/*
 * Turns drawing calls in window pixels into SDL calls, and keeps backdrop layers as textures to
 * spare repainting them. Most primitives share one shape: while noting_ is set they write their
 * arguments to noted_ and draw nothing; otherwise they drop what cannot show, apply the grade and
 * draw. PaintLayers hands each layer to PrepareLayer, which uses that noting, or the layer's
 * declared inputs, to tell whether a kept picture still holds. clips_ and the render target are
 * shared by all of this, so code that switches the target must call ApplyClip afterwards.
 */
#include "platform/render/SdlPainter.h"

#include <algorithm>
#include <cmath>

namespace zx {
namespace {

// Rounds to the nearest step, so 0.5 gives 128. Clamping first keeps the cast in range: 1 becomes
// 255.5 and truncates to 255.
Uint8 Channel(float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); }

SDL_FRect ToSdl(const ScreenRect& r) { return {r.x, r.y, r.w, r.h}; }

// Rectangles that do not meet give a zero size at a's corner, which ClippedAway then recognises as
// a clip that lets nothing through.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{};
  if (!SDL_IntersectRect(&a, &b, &out)) return {a.x, a.y, 0, 0};
  return out;
}

// Black on light fills, white on dark ones.
Color LabelColorOn(Color fill) {
  const float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
  return luminance > 0.55f ? Color{0, 0, 0, 1} : Color{1, 1, 1, 1};
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, std::string pictureDirectory)
    : renderer_(renderer), texts_(renderer, fonts_), pictures_(renderer, std::move(pictureDirectory)), figures_(renderer),
      translucent_(renderer), halos_(renderer), uiPictures_(renderer) {}

void SdlPainter::Clear(Color color) {
  if (noting_) {
    noted_.Add('C'), noted_.Add(color);
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  color = grade_.Apply(color);
  SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), 255);
  SDL_RenderClear(renderer_);
}

void SdlPainter::FillRect(const ScreenRect& rect, Color color) {
  if (noting_) {
    noted_.Add('R'), noted_.Add(rect), noted_.Add(color);
    return;
  }
  if (rect.IsEmpty() || color.a <= 0 || ClippedAway()) return;
  FillGraded(rect, grade_.Apply(color));
}

void SdlPainter::FillGraded(const ScreenRect& rect, Color color) {
  // An opaque fill blends to its own colour: the software renderer fills it
  // several times faster without blending.
  SDL_SetRenderDrawBlendMode(renderer_, Channel(color.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
  const SDL_FRect r = ToSdl(rect);
  SDL_RenderFillRectF(renderer_, &r);
}

void SdlPainter::FillRoundedRect(const ScreenRect& rect, float radius, Color color) {
  // Rounded up to whole rows and limited to half the shorter side. With radius 24 the outermost
  // row has dy 23.5 and an inset of 24 - sqrt(576 - 552.25), about 19.1, while the row next to the
  // middle block is inset by almost nothing. Noting needs no branch here, because each FillRect
  // notes itself.
  const int rows = static_cast<int>(std::ceil(std::clamp(radius, 0.0f, std::min(rect.w, rect.h) / 2)));
  FillRect({rect.x, rect.y + rows, rect.w, rect.h - 2.0f * rows}, color);
  // The corner rows, each inset to follow a quarter circle; none overlap, so blending stays even.
  for (int i = 0; i < rows; ++i) {
    const float dy = rows - i - 0.5f;
    const float inset = rows - std::sqrt(std::max(0.0f, static_cast<float>(rows * rows) - dy * dy));
    FillRect({rect.x + inset, rect.y + i, rect.w - 2 * inset, 1}, color);
    FillRect({rect.x + inset, rect.y + rect.h - 1 - i, rect.w - 2 * inset, 1}, color);
  }
}

void SdlPainter::FillShapes(const ShapeMesh& mesh) {
  if (noting_) {
    noted_.Add('S'), noted_.Add(mesh.opaque), noted_.Add(mesh.vertices.size()), noted_.Add(mesh.indices.size());
    for (const ShapeVertex& v : mesh.vertices) noted_.Add(v.x), noted_.Add(v.y), noted_.Add(v.color);
    for (int i : mesh.indices) noted_.Add(i);
    return;
  }
  if (mesh.indices.empty() || ClippedAway()) return;
  shapeVertices_.resize(mesh.vertices.size());
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const ShapeVertex& v = mesh.vertices[i];
    const Color c = grade_.Apply(v.color);
    shapeVertices_[i] = {{v.x, v.y}, {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}, {0, 0}};
  }
  // Blending costs the software renderer most of a fill: opaque meshes go
  // without, translucent ones are composed in memory and copied at once.
  if (!mesh.opaque && translucent_.Fill(shapeVertices_, mesh.indices)) return;
  SDL_SetRenderDrawBlendMode(renderer_, mesh.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, shapeVertices_.data(), static_cast<int>(shapeVertices_.size()),
                     mesh.indices.data(), static_cast<int>(mesh.indices.size()));
}

void SdlPainter::DrawFigure(const std::shared_ptr<const FigureRig>& rig, const FigurePose& pose,
                            const FigureGeometry::Placement& at, Color light) {
  if (noting_) {
    noted_.MarkUnkeepable();  // a figure's picture is its rig's and pose's, not its arguments'
    return;
  }
  if (!rig || pose.alpha <= 0 || ClippedAway()) return;
  const bool keepable = pose.frameKey != 0 && std::abs(at.facing) >= 1;
  if (keepable && figures_.Draw(rig, pose, at, light, grade_)) return;
  figureMesh_.Clear();
  // Reached also when figures_ could not draw the pose. The mesh takes the light but not the
  // grade, since FillShapes grades its vertices.
  FigureGeometry::AddFigure(*rig, pose, at, light, figureMesh_);
  FillShapes(figureMesh_);
}

void SdlPainter::FillHalo(const ScreenRect& outer, Color color, int rings) {
  if (noting_) {
    noted_.Add('H'), noted_.Add(outer), noted_.Add(color), noted_.Add(rings);
    return;
  }
  if (outer.IsEmpty() || color.a <= 0 || rings <= 0 || ClippedAway()) return;
  // The graded colour is only for the kept picture. The fallback below passes the original, since
  // FillRoundedRect grades through FillRect.
  const Color c = grade_.Apply(color);
  const int diameter = static_cast<int>(std::lround(outer.w));
  SDL_Texture* halo = halos_.Get(diameter, {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}, rings);
  if (!halo) {
    for (int ring = 0; ring < rings; ++ring) {
      // With a width of 80 and 4 rings the insets are 0, 10, 20 and 30, giving discs 80, 60, 40
      // and 20 wide. A translucent colour therefore builds up towards the middle.
      const float inset = outer.w / 2 * ring / rings;
      const ScreenRect r{outer.x + inset, outer.y + inset, outer.w - 2 * inset, outer.h - 2 * inset};
      FillRoundedRect(r, r.w / 2, color);
    }
    return;
  }
  const float cx = outer.x + outer.w / 2, cy = outer.y + outer.h / 2;
  const SDL_Rect at{static_cast<int>(std::lround(cx - diameter / 2.0f)), static_cast<int>(std::lround(cy - diameter / 2.0f)),
                    diameter, diameter};
  SDL_RenderCopy(renderer_, halo, nullptr, &at);
}

void SdlPainter::FillOutline(const std::vector<ShapeOutline::Point>& outline, Color top, Color bottom) {
  if (noting_) {
    noted_.Add('O'), noted_.Add(top), noted_.Add(bottom), noted_.Add(outline.size());
    for (const ShapeOutline::Point& p : outline) noted_.Add(p);
    return;
  }
  if (outline.size() < 3 || (top.a <= 0 && bottom.a <= 0) || ClippedAway()) return;
  // The grade is a straight-line map of the colour, so grading the ends grades every shade between.
  top = grade_.Apply(top);
  bottom = grade_.Apply(bottom);
  const auto vertex = [&](float x, float y, float share) {
    const float t = Clamp01(share);
    const Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
                  top.a + (bottom.a - top.a) * t};
    return SDL_Vertex{{x, y}, {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}, {0, 0}};
  };
  float cx = 0, cy = 0, cshare = 0;
  for (const ShapeOutline::Point& p : outline) cx += p.x, cy += p.y, cshare += p.share;
  const float n = static_cast<float>(outline.size());
  shapeVertices_.clear();
  // Vertex 0 is the mean of the points, with the mean share, and the outline's points follow from
  // 1. The triangles fan out from it, which is sure to cover the shape without overlap only
  // because the outline is convex.
  shapeVertices_.push_back(vertex(cx / n, cy / n, cshare / n));
  for (const ShapeOutline::Point& p : outline) shapeVertices_.push_back(vertex(p.x, p.y, p.share));
  outlineIndices_.clear();
  // The modulo closes the fan: four points give 0-1-2, 0-2-3, 0-3-4 and 0-4-1.
  for (int i = 0; i < static_cast<int>(outline.size()); ++i)
    outlineIndices_.insert(outlineIndices_.end(), {0, 1 + i, 1 + (i + 1) % static_cast<int>(outline.size())});
  const bool opaque = Channel(top.a) == 255 && Channel(bottom.a) == 255;
  SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, shapeVertices_.data(), static_cast<int>(shapeVertices_.size()),
                     outlineIndices_.data(), static_cast<int>(outlineIndices_.size()));
}

void SdlPainter::FillGradientRect(const ScreenRect& rect, Color top, Color bottom) {
  if (noting_) {
    noted_.Add('G'), noted_.Add(rect), noted_.Add(top), noted_.Add(bottom);
    return;
  }
  if (rect.IsEmpty() || (top.a <= 0 && bottom.a <= 0) || ClippedAway()) return;
  top = grade_.Apply(top);
  bottom = grade_.Apply(bottom);
  int targetW = 0, targetH = 0;
  SDL_GetRendererOutputSize(renderer_, &targetW, &targetH);
  // The pixels the triangles' fill takes: it drops the corners' fractions.
  const int left = static_cast<int>(std::floor(rect.x)), right = static_cast<int>(std::floor(rect.x + rect.w));
  const int firstRow = std::max(0, static_cast<int>(std::floor(rect.y)));
  const int endRow = std::min(targetH, static_cast<int>(std::floor(rect.y + rect.h)));
  // Measured from the rectangle's own top rather than the first visible row, so one that starts
  // above the target keeps its shading: with y -20 and height 100, row 0 takes t = 20.5 / 100.
  const float top0 = std::floor(rect.y), height = std::floor(rect.y + rect.h) - top0;
  // Flooring can leave a thin rectangle without a column or row; stopping here also keeps rowColor
  // from dividing by a zero height.
  if (right <= left || height <= 0) return;
  // Each row in the colour at its centre; rows of one colour go as one fill.
  const auto rowColor = [&](int row) {
    const float t = Clamp01((static_cast<float>(row) + 0.5f - top0) / height);
    return SDL_Color{Channel(top.r + (bottom.r - top.r) * t), Channel(top.g + (bottom.g - top.g) * t),
                     Channel(top.b + (bottom.b - top.b) * t), Channel(top.a + (bottom.a - top.a) * t)};
  };
  const auto same = [](SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
  // Each pass fills the longest run of rows with equal 8-bit colour and continues at its end. Runs
  // with no opacity are stepped over.
  for (int row = firstRow; row < endRow;) {
    const SDL_Color c = rowColor(row);
    int end = row + 1;
    while (end < endRow && same(rowColor(end), c)) ++end;
    if (c.a > 0) {
      SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      const SDL_Rect r{left, row, right - left, end - row};
      SDL_RenderFillRect(renderer_, &r);
    }
    row = end;
  }
}

void SdlPainter::DrawPicture(const std::string& name, const ScreenRect& rect, Color tint, bool mirrored) {
  if (noting_) {
    noted_.Add('P'), noted_.Add(name), noted_.Add(rect), noted_.Add(tint), noted_.Add(mirrored);
    return;
  }
  if (rect.IsEmpty() || ClippedAway()) return;
  SDL_Texture* texture = pictures_.Get(name);
  if (!texture) {
    DrawMissingPicture(name, rect, tint);
    return;
  }
  tint = grade_.Apply(tint);
  // The modulation stays on the texture after the copy, so it is set again for each draw or the
  // last tint would carry over.
  SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
  SDL_SetTextureAlphaMod(texture, Channel(tint.a));
  const SDL_FRect r = ToSdl(rect);
  SDL_RenderCopyExF(renderer_, texture, nullptr, &r, 0, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlPainter::DrawMissingPicture(const std::string& name, const ScreenRect& rect, Color color) {
  FillRect(rect, color);
  TextLook look;
  look.pixelSize = static_cast<int>(std::clamp(rect.h * 0.25f, 10.0f, 16.0f));
  look.color = LabelColorOn(color);
  look.color.a = color.a;
  look.wrapWidth = static_cast<int>(rect.w);
  PushClip(rect);
  DrawText(name, look, rect);
  PopClip();
}

void SdlPainter::DrawText(const std::string& text, const TextLook& look, const ScreenRect& box) {
  if (noting_) {
    noted_.Add('T'), noted_.Add(text), noted_.Add(look.pixelSize), noted_.Add(look.bold), noted_.Add(look.color);
    noted_.Add(look.align), noted_.Add(look.scaleX), noted_.Add(look.scaleY), noted_.Add(look.wrapWidth), noted_.Add(box);
    return;
  }
  if (sketch_ || text.empty() || look.color.a <= 0 || look.scaleX <= 0 || look.scaleY <= 0 || ClippedAway()) return;
  // Colour is not part of the request: it is applied below as modulation, so one rendering can
  // serve different colours. scaleX and scaleY are left out too and only stretch the copy.
  const TextCache::Rendered rendered = texts_.Get(text, look.pixelSize, look.bold, look.wrapWidth, look.align);
  if (!rendered.texture) return;
  const float w = rendered.width * look.scaleX, h = rendered.height * look.scaleY;
  // In a box 200 wide, text 80 wide starts 60 in when centred, 0 when left-aligned and 120 when
  // right-aligned. Text wider than the box is not cut here; it runs past the edges.
  float x = box.x + (box.w - w) / 2;
  if (look.align == Text::Align::Left) x = box.x;
  if (look.align == Text::Align::Right) x = box.x + box.w - w;
  const SDL_FRect r{x, box.y + (box.h - h) / 2, w, h};
  const Color color = grade_.Apply(look.color);
  SDL_SetTextureColorMod(rendered.texture, Channel(color.r), Channel(color.g), Channel(color.b));
  SDL_SetTextureAlphaMod(rendered.texture, Channel(color.a));
  SDL_RenderCopyF(renderer_, rendered.texture, nullptr, &r);
}

// Measures for real even while noting, and notes nothing itself; its effect on a record shows only
// through the calls that use the size.
SdlPainter::Size SdlPainter::MeasureText(const std::string& text, const TextLook& look) {
  if (sketch_) return {};
  const TextCache::Rendered rendered = texts_.Get(text, look.pixelSize, look.bold, look.wrapWidth, look.align);
  if (!rendered.texture) return {};
  return {rendered.width * look.scaleX, rendered.height * look.scaleY};
}

bool SdlPainter::PaintInto(SDL_Texture* target, const std::function<void()>& paint, Color clear) {
  if (noting_) return false;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, target) != 0) return false;
  // The clips belong to the outer target's coordinates, so they are set aside. Swapping them back
  // afterwards also discards clips that paint left open.
  std::vector<SDL_Rect> outerClips;
  outerClips.swap(clips_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, Channel(clear.r), Channel(clear.g), Channel(clear.b), 0);
  SDL_RenderClear(renderer_);
  paint();
  clips_.swap(outerClips);
  SDL_SetRenderTarget(renderer_, previous);
  // After the target is back, since the SDL clip belongs to whichever target is current.
  ApplyClip();
  return true;
}

void SdlPainter::DrawTexture(SDL_Texture* texture, const ScreenRect& rect, float opacity, const SDL_Rect* source) {
  if (noting_) {
    noted_.MarkUnkeepable();  // the texture's pixels are not in the arguments
    return;
  }
  if (!texture || rect.IsEmpty() || opacity <= 0 || ClippedAway()) return;
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, Channel(opacity));
  const SDL_FRect r = ToSdl(rect);
  SDL_RenderCopyF(renderer_, texture, source, &r);
}

void SdlPainter::PushClip(const ScreenRect& rect) {
  if (noting_) {
    noted_.Add('['), noted_.Add(rect);
    return;
  }
  SDL_Rect r{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
             static_cast<int>(std::ceil(rect.w)), static_cast<int>(std::ceil(rect.h))};
  if (r.w < 0) r.w = 0;
  if (r.h < 0) r.h = 0;
  // Each entry is already cut to the one below it, so the last alone is the clip in force and a
  // pop brings the outer one back exactly.
  clips_.push_back(clips_.empty() ? r : Intersect(clips_.back(), r));
  ApplyClip();
}

bool SdlPainter::OutsideClip(const ScreenRect& rect) const {
  if (noting_ || clips_.empty()) return false;
  const SDL_Rect& clip = clips_.back();
  return rect.x >= clip.x + clip.w || rect.x + rect.w <= clip.x || rect.y >= clip.y + clip.h || rect.y + rect.h <= clip.y;
}

void SdlPainter::PopClip() {
  if (noting_) {
    noted_.Add(']');
    return;
  }
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void SdlPainter::ApplyClip() {
  if (clips_.empty() || ClippedAway()) {
    SDL_RenderSetClipRect(renderer_, nullptr);  // an empty clip draws nothing: ClippedAway stops it first
    return;
  }
  SDL_RenderSetClipRect(renderer_, &clips_.back());
}

void SdlPainter::PaintLayers(const std::vector<Layer>& layers) {
  // Grows but never shrinks, so a layer missing for a frame finds its picture again when it
  // returns to its place in the list. Growing happens before pointers into layers_ are gathered
  // below, which would otherwise dangle.
  if (layers_.size() < layers.size()) layers_.resize(layers.size());
  layerCopies_.clear();
  placing_.clear();
  layerKept_.assign(layers.size(), 0);
  stripDue_ = true;
  bool allKept = clips_.empty();
  for (std::size_t i = 0; i < layers.size(); ++i) {
    int left = 0;
    layerKept_[i] = PrepareLayer(layers_[i], layers[i], left);
    allKept = allKept && layerKept_[i];
    // An equal offset and version mean the same picture at the same place, which is what lets
    // whole frames be compared.
    placing_.emplace_back(left, layers_[i].version);
    if (layerKept_[i]) layerCopies_.push_back({&layers_[i].picture, left});
  }
  // A composite pays for itself over frames: it is made once the view has
  // stood still for two frames running, not for a camera that dithers.
  stillFrames_ = allKept && placing_ == previousPlacing_ ? stillFrames_ + 1 : 0;
  // From here previousPlacing_ holds this frame's placing. The count above is 0 for a new
  // placement, then 1 and 2, so the composite is made on the third such frame.
  previousPlacing_.swap(placing_);
  // The composite shows these very pictures at these places: copied, however the view got back there.
  const bool composed = allKept && !layers.empty() && composite_ && previousPlacing_ == compositePlacing_;
  // If the composite cannot be made, the frame falls through to the straight path. layerCopies_
  // has to be filled still, since CopyComposite makes the composite from it.
  if ((composed || (allKept && !layers.empty() && stillFrames_ >= 2)) && CopyComposite(!composed)) {
    compositePlacing_ = previousPlacing_;
    layerCopies_.clear();
    return;
  }
  // Drawn straight, a layer goes down once what lies behind it has.
  layerCopies_.clear();
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (layerKept_[i]) {
      layerCopies_.push_back({&layers_[i].picture, previousPlacing_[i].first});
      continue;
    }
    LayerPicture::CopyAll(renderer_, layerCopies_);
    layerCopies_.clear();
    layers[i].paint(layers[i].position, 0);
  }
  LayerPicture::CopyAll(renderer_, layerCopies_);
  layerCopies_.clear();
}

bool SdlPainter::CopyComposite(bool make) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  if (make || !composite_ || compositeWidth_ != width || compositeHeight_ != height) {
    if (!composite_ || compositeWidth_ != width || compositeHeight_ != height) {
      composite_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
      compositeWidth_ = composite_ ? width : 0;
      compositeHeight_ = composite_ ? height : 0;
      if (!composite_) return false;
      // Copied without blending: the first layer covers the target, so there is nothing underneath
      // to keep.
      SDL_SetTextureBlendMode(composite_.get(), SDL_BLENDMODE_NONE);
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, composite_.get()) != 0) return false;
    LayerPicture::CopyAll(renderer_, layerCopies_);
    SDL_SetRenderTarget(renderer_, previous);
    ApplyClip();
  }
  SDL_RenderCopy(renderer_, composite_.get(), nullptr, nullptr);
  return true;
}

bool SdlPainter::PrepareLayer(KeptLayer& kept, const Layer& layer, int& left) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // Half a window each side: a layer moving with the level is drawn again
  // after the camera has gone half a window along.
  const int margin = layer.pixelsPerUnit != 0 ? (width + 1) / 2 : 0;
  // How far, in whole pixels, the layer has slid since it stood at the anchor. At 20 pixels a
  // unit, going from 10 to 12 gives 40; in a window 1280 wide the margin is 640 and left becomes
  // -600.
  const auto slidFrom = [&](float anchor) {
    return static_cast<int>(std::lround(static_cast<double>(layer.pixelsPerUnit) * (layer.position - anchor)));
  };
  const bool moved = kept.anchored && layer.position != kept.lastPosition;
  // The sign is that of the movement on screen, so a negative pixelsPerUnit reverses it.
  if (moved) kept.heading = (layer.pixelsPerUnit * (layer.position - kept.lastPosition)) > 0 ? 1 : -1;
  kept.lastPosition = layer.position;
  // What the layer draws from, when it says: the same inputs at the same anchor draw the same calls.
  const bool withInputs = layer.inputs && layer.inputs->keepable() && clips_.empty();
  if (withInputs) {
    inputs_.Clear();
    inputs_.Add(width), inputs_.Add(height), inputs_.Add(margin), inputs_.Add(grade_), inputs_.Add(sketch_);
    inputs_.Append(*layer.inputs);
    // Before the anchor check, since taking the next picture moves the anchor and can save a fresh
    // one.
    TakeNextPicture(kept, layer, margin, width, height);
  }
  // A slide of exactly the margin is still covered: the picture is two margins wider than the
  // window, so its edge just meets the window's.
  if (!kept.anchored || std::abs(slidFrom(kept.anchor)) > margin) {
    kept.anchor = layer.position;
    kept.anchored = true;
  }
  left = slidFrom(kept.anchor) - margin;
  const bool sameInputs = withInputs && kept.inputsKnown && inputs_.SameAs(kept.keptInputs);
  // The short path: equal inputs and anchor mean paint need not run for this frame, not even to
  // note.
  if (sameInputs && kept.picture.ready() && kept.pictureAnchor == kept.anchor) {
    if (moved) DrawAhead(kept, layer, margin, width, height);
    return true;
  }
  noted_.Clear();
  noted_.Add(width), noted_.Add(height), noted_.Add(margin), noted_.Add(grade_), noted_.Add(sketch_);
  if (!clips_.empty()) noted_.MarkUnkeepable();
  noting_ = true;
  // A dry run: paint's calls land in noted_, for the anchor and margin the picture would be made
  // with.
  layer.paint(kept.anchor, margin);
  noting_ = false;
  // A steady layer without inputs is noted and drawn straight in one frame, matches previous and
  // gets its picture in the next, then is copied while its record holds.
  bool copy = kept.picture.ready() && kept.pictureAnchor == kept.anchor && noted_.SameAs(kept.kept);
  // A layer whose inputs held since its last picture only moved on: it is
  // kept afresh at once rather than after two frames that note alike.
  if (!copy && (noted_.SameAs(kept.previous) || (sameInputs && noted_.keepable()))) {
    copy = kept.picture.Make(renderer_, width + 2 * margin, height, [&] { layer.paint(kept.anchor, margin); });
    // The picture drawn ahead gets its texture now, with this frame's cost, not in the midst of a walk.
    if (copy && withInputs && margin > 0 && kept.next.width() != width + 2 * margin) {
      kept.next.Begin(renderer_, width + 2 * margin, height);
      kept.next.Drop();
    }
    // versions_ counts for all the layers together, and a new number stops an older composite from
    // passing as current.
    kept.version = ++versions_;
    kept.kept = noted_;
    kept.pictureAnchor = kept.anchor;
    ApplyClip();
  }
  kept.inputsKnown = copy && withInputs;
  if (kept.inputsKnown) kept.keptInputs.Swap(inputs_);
  // Swapped only after kept.kept was copied, because noted_ holds the old record from here on.
  kept.previous.Swap(noted_);
  return copy;
}

void SdlPainter::TakeNextPicture(KeptLayer& kept, const Layer& layer, int margin, int width, int height) {
  if (!kept.next.ready()) return;
  const auto slid = [&](float anchor) {
    return std::abs(static_cast<double>(layer.pixelsPerUnit) * (layer.position - anchor));
  };
  const bool fits = kept.next.width() == width + 2 * margin && kept.next.height() == height;
  if (!fits || !inputs_.SameAs(kept.nextInputs) || slid(kept.nextAnchor) > margin - 1) {
    kept.next.Drop();  // stale, or out of its margin: it would never be taken
    return;
  }
  // Taken once the layer is nearer its middle than the kept picture's.
  if (kept.picture.ready() && slid(kept.nextAnchor) >= slid(kept.anchor)) return;
  std::swap(kept.picture, kept.next);
  kept.next.Drop();
  // Both anchors move together, so PrepareLayer sees the picture as current and can take its short
  // path this same frame.
  kept.anchor = kept.pictureAnchor = kept.nextAnchor;
  kept.anchored = true;
  kept.keptInputs = kept.nextInputs;
  kept.inputsKnown = true;
  kept.kept.Clear();
  kept.kept.MarkUnkeepable();  // its calls were never noted: only its inputs vouch for it
  kept.version = ++versions_;
}

// Called once the kept picture has been accepted, with inputs_ holding this frame's inputs.
// Spreads the cost of the next picture over several frames, so that re-anchoring need not repaint
// the whole of it in one.
void SdlPainter::DrawAhead(KeptLayer& kept, const Layer& layer, int margin, int width, int height) {
  if (margin <= 0 || kept.heading == 0) return;
  if (kept.next.building() && !inputs_.SameAs(kept.nextInputs)) kept.next.Drop();
  if (kept.next.ready()) return;  // waiting to be taken
  if (!kept.next.building()) {
    // Begun once the layer has gone a quarter of its margin on from its
    // picture's middle, for three quarters of a margin further on again: it
    // is taken half way there, and the strips have that long to be drawn.
    const double slid = static_cast<double>(layer.pixelsPerUnit) * (layer.position - kept.anchor);
    if (slid * kept.heading <= margin / 4.0 || !stripDue_) return;
    if (!kept.next.Begin(renderer_, width + 2 * margin, height)) return;
    // With a margin of 640 at 20 pixels a unit, this starts past 160 pixels of slide and anchors
    // 480 pixels, 24 units, further on. Dividing by pixelsPerUnit turns pixels back into position,
    // with the sign right for layers that slide either way.
    kept.nextAnchor = layer.position + kept.heading * (margin * 0.75f) / layer.pixelsPerUnit;
    kept.nextInputs = inputs_;
  }
  if (!stripDue_) return;
  stripDue_ = false;
  // One anchor for all the strips, though the layer moves on between them; otherwise they would
  // not join.
  const float anchor = kept.nextAnchor;
  std::vector<SDL_Rect> outerClips;
  outerClips.swap(clips_);
  kept.next.DrawStrip(renderer_, [&](const SDL_Rect& strip) {
    // paint is run for the whole layer each time, and the clip lets only this strip through.
    PushClip({static_cast<float>(strip.x), static_cast<float>(strip.y), static_cast<float>(strip.w),
              static_cast<float>(strip.h)});
    layer.paint(anchor, margin);
    PopClip();
  });
  clips_.swap(outerClips);
  ApplyClip();
}

}  // namespace zx
