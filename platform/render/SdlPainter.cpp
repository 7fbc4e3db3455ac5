#include "platform/render/SdlPainter.h"

#include <algorithm>
#include <cmath>

namespace zx {
namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); }

SDL_FRect ToSdl(const ScreenRect& r) { return {r.x, r.y, r.w, r.h}; }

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
    : renderer_(renderer), texts_(renderer, fonts_), pictures_(renderer, std::move(pictureDirectory)), figures_(renderer) {}

void SdlPainter::Clear(Color color) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  color = grade_.Apply(color);
  SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), 255);
  SDL_RenderClear(renderer_);
}

void SdlPainter::FillRect(const ScreenRect& rect, Color color) {
  if (rect.IsEmpty() || color.a <= 0 || ClippedAway()) return;
  // An opaque fill blends to its own colour: the software renderer fills it
  // several times faster without blending.
  SDL_SetRenderDrawBlendMode(renderer_, Channel(color.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
  const SDL_FRect r = ToSdl(rect);
  SDL_RenderFillRectF(renderer_, &r);
}

void SdlPainter::FillRoundedRect(const ScreenRect& rect, float radius, Color color) {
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
  if (mesh.indices.empty() || ClippedAway()) return;
  shapeVertices_.resize(mesh.vertices.size());
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const ShapeVertex& v = mesh.vertices[i];
    const Color c = grade_.Apply(v.color);
    shapeVertices_[i] = {{v.x, v.y}, {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}, {0, 0}};
  }
  // Blending costs the software renderer most of a fill: opaque meshes go without.
  SDL_SetRenderDrawBlendMode(renderer_, mesh.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, shapeVertices_.data(), static_cast<int>(shapeVertices_.size()),
                     mesh.indices.data(), static_cast<int>(mesh.indices.size()));
}

void SdlPainter::DrawFigure(const std::shared_ptr<const FigureRig>& rig, const FigurePose& pose,
                            const FigureGeometry::Placement& at, Color light) {
  if (!rig || pose.alpha <= 0 || ClippedAway()) return;
  const bool keepable = pose.frameKey != 0 && pose.flash <= 0 && std::abs(at.facing) >= 1;
  if (keepable && figures_.Draw(rig, pose, at, light)) return;
  figureMesh_.Clear();
  FigureGeometry::AddFigure(*rig, pose, at, light, figureMesh_);
  FillShapes(figureMesh_);
}

void SdlPainter::FillOutline(const std::vector<ShapeOutline::Point>& outline, Color top, Color bottom) {
  if (outline.size() < 3 || (top.a <= 0 && bottom.a <= 0) || ClippedAway()) return;
  const auto vertex = [&](float x, float y, float share) {
    const float t = Clamp01(share);
    const Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
                  top.a + (bottom.a - top.a) * t};
    return SDL_Vertex{{x, y}, {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}, {0, 0}};
  };
  float cx = 0, cy = 0, cshare = 0;
  for (const ShapeOutline::Point& p : outline) cx += p.x, cy += p.y, cshare += p.share;
  const float n = static_cast<float>(outline.size());
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(outline.size() + 1);
  vertices.push_back(vertex(cx / n, cy / n, cshare / n));
  for (const ShapeOutline::Point& p : outline) vertices.push_back(vertex(p.x, p.y, p.share));
  std::vector<int> indices;
  indices.reserve(outline.size() * 3);
  for (int i = 0; i < static_cast<int>(outline.size()); ++i)
    indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % static_cast<int>(outline.size())});
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void SdlPainter::DrawPicture(const std::string& name, const ScreenRect& rect, Color tint, bool mirrored) {
  if (rect.IsEmpty() || ClippedAway()) return;
  SDL_Texture* texture = pictures_.Get(name);
  if (!texture) {
    DrawMissingPicture(name, rect, tint);
    return;
  }
  tint = grade_.Apply(tint);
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
  if (sketch_ || text.empty() || look.color.a <= 0 || look.scaleX <= 0 || look.scaleY <= 0 || ClippedAway()) return;
  const TextCache::Rendered rendered = texts_.Get(text, look.pixelSize, look.bold, look.wrapWidth, look.align);
  if (!rendered.texture) return;
  const float w = rendered.width * look.scaleX, h = rendered.height * look.scaleY;
  float x = box.x + (box.w - w) / 2;
  if (look.align == Text::Align::Left) x = box.x;
  if (look.align == Text::Align::Right) x = box.x + box.w - w;
  const SDL_FRect r{x, box.y + (box.h - h) / 2, w, h};
  const Color color = grade_.Apply(look.color);
  SDL_SetTextureColorMod(rendered.texture, Channel(color.r), Channel(color.g), Channel(color.b));
  SDL_SetTextureAlphaMod(rendered.texture, Channel(color.a));
  SDL_RenderCopyF(renderer_, rendered.texture, nullptr, &r);
}

SdlPainter::Size SdlPainter::MeasureText(const std::string& text, const TextLook& look) {
  if (sketch_) return {};
  const TextCache::Rendered rendered = texts_.Get(text, look.pixelSize, look.bold, look.wrapWidth, look.align);
  if (!rendered.texture) return {};
  return {rendered.width * look.scaleX, rendered.height * look.scaleY};
}

void SdlPainter::PushClip(const ScreenRect& rect) {
  SDL_Rect r{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
             static_cast<int>(std::ceil(rect.w)), static_cast<int>(std::ceil(rect.h))};
  if (r.w < 0) r.w = 0;
  if (r.h < 0) r.h = 0;
  clips_.push_back(clips_.empty() ? r : Intersect(clips_.back(), r));
  ApplyClip();
}

void SdlPainter::PopClip() {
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

}  // namespace zx
