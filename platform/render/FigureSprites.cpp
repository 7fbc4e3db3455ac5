#include "platform/render/FigureSprites.h"

#include <cmath>

namespace zx {
namespace {
// Sizes are drawn in steps of this ratio and the pictures stretched to the exact size.
constexpr float kScaleStep = 1.04f;
constexpr float kMargin = 2;  // pixels around the figure's bounds
constexpr float kSameSize = 0.004f;

Uint8 Channel(float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); }

Uint32 PackedLight(Color light) {
  return static_cast<Uint32>(Channel(light.r)) << 16 | static_cast<Uint32>(Channel(light.g)) << 8 | Channel(light.b);
}

// One ARGB texel lit by the 8-bit `light` (0xRRGGBB) and graded, its alpha kept.
Uint32 GradedTexel(Uint32 texel, Uint32 light, const ColorGrade& grade) {
  const auto lit = [&](int shift) {
    return static_cast<float>((texel >> shift) & 0xFF) * static_cast<float>((light >> shift) & 0xFF) / (255.0f * 255.0f);
  };
  const Color c = grade.Apply({lit(16), lit(8), lit(0), 1});
  return (texel & 0xFF000000u) | static_cast<Uint32>(Channel(c.r)) << 16 | static_cast<Uint32>(Channel(c.g)) << 8 |
         Channel(c.b);
}
}  // namespace

FigureSprites::Sprite* FigureSprites::Make(const Key& key, const std::shared_ptr<const FigureRig>& rig,
                                           const FigurePose& pose, float scale, float facing) {
  FigurePose still = pose;
  still.flash = 0;
  still.alpha = 1;
  FigureGeometry::Placement at;
  at.scale = scale;
  at.facing = facing;
  float bounds[4];
  FigureGeometry::Bounds(*rig, still, at, bounds);
  if (bounds[2] < bounds[0] || bounds[3] < bounds[1]) return nullptr;
  at.x = -bounds[0] + kMargin;
  at.y = -bounds[1] + kMargin;
  const int w = static_cast<int>(std::ceil(bounds[2] - bounds[0] + 2 * kMargin));
  const int h = static_cast<int>(std::ceil(bounds[3] - bounds[1] + 2 * kMargin));
  SdlPtr<SDL_Texture> texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
  if (!texture) return nullptr;
  mesh_.Clear();
  FigureGeometry::AddFigure(*rig, still, at, {1, 1, 1, 1}, mesh_);
  vertices_.resize(mesh_.vertices.size());
  for (std::size_t i = 0; i < mesh_.vertices.size(); ++i) {
    const ShapeVertex& v = mesh_.vertices[i];
    vertices_[i] = {{v.x, v.y}, {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)}, {0, 0}};
  }
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_Rect clip;
  const bool clipped = SDL_RenderIsClipEnabled(renderer_);
  SDL_RenderGetClipRect(renderer_, &clip);
  if (SDL_SetRenderTarget(renderer_, texture.get()) != 0) return nullptr;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), mesh_.indices.data(),
                     static_cast<int>(mesh_.indices.size()));
  std::vector<Uint32> plain(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  // Kept for recolouring under a grade; without them a graded figure goes back to its triangles.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, plain.data(), w * 4) != 0) plain.clear();
  SDL_SetRenderTarget(renderer_, previous);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  Sprite sprite;
  sprite.rig = rig;
  sprite.texture = std::move(texture);
  sprite.width = static_cast<float>(w);
  sprite.height = static_cast<float>(h);
  sprite.groundX = at.x;
  sprite.groundY = at.y;
  sprite.scale = scale;
  sprite.plain = std::move(plain);
  return &sprites_.Put(key, std::move(sprite));
}

bool FigureSprites::Tone(Sprite& sprite, Color light, const ColorGrade& grade) {
  SDL_Texture* texture = sprite.texture.get();
  if (grade.IsIdentity()) {
    if (sprite.graded) {
      if (sprite.plain.empty()) return false;
      SDL_UpdateTexture(texture, nullptr, sprite.plain.data(), static_cast<int>(sprite.width) * 4);
      sprite.graded = false;
    }
    SDL_SetTextureColorMod(texture, Channel(light.r), Channel(light.g), Channel(light.b));
    return true;
  }
  if (sprite.plain.empty()) return false;
  const Uint32 packed = PackedLight(light);
  if (!sprite.graded || sprite.toneLight != packed || !(sprite.toneGrade == grade)) {
    toned_.resize(sprite.plain.size());
    // A figure is a few flat colours in long runs: each run is graded once.
    Uint32 from = 0, to = 0;
    for (std::size_t i = 0; i < sprite.plain.size(); ++i) {
      const Uint32 texel = sprite.plain[i];
      if (texel >> 24 == 0) {
        toned_[i] = 0;
        continue;
      }
      if (texel != from) from = texel, to = GradedTexel(texel, packed, grade);
      toned_[i] = to;
    }
    if (SDL_UpdateTexture(texture, nullptr, toned_.data(), static_cast<int>(sprite.width) * 4) != 0) return false;
    sprite.graded = true;
    sprite.toneLight = packed;
    sprite.toneGrade = grade;
  }
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  return true;
}

bool FigureSprites::Draw(const std::shared_ptr<const FigureRig>& rig, const FigurePose& pose,
                         const FigureGeometry::Placement& at, Color light, const ColorGrade& grade) {
  if (!rig || at.scale <= 0) return false;
  const int step = static_cast<int>(std::lround(std::log(at.scale) / std::log(kScaleStep)));
  const Key key{rig.get(), pose.frameKey, step, at.facing < 0 ? -1 : 1};
  Sprite* sprite = sprites_.Find(key);
  if (sprite && sprite->rig.lock() != rig) sprite = nullptr;
  // Made at the size asked first; other sizes of its step stretch it.
  if (!sprite) sprite = Make(key, rig, pose, at.scale, key.facing);
  if (!sprite) return false;
  float stretch = at.scale / sprite->scale;
  // At its own size the copy is a plain blit, much quicker than a stretched one.
  if (std::abs(stretch - 1) < kSameSize) stretch = 1;
  const SDL_FRect dst{std::round(at.x - sprite->groundX * stretch), std::round(at.y - sprite->groundY * stretch),
                      sprite->width * stretch, sprite->height * stretch};
  if (!Tone(*sprite, light, grade)) return false;
  SDL_SetTextureAlphaMod(sprite->texture.get(), Channel(pose.alpha));
  SDL_RenderCopyF(renderer_, sprite->texture.get(), nullptr, &dst);
  return true;
}

}  // namespace zx
