#include "platform/render/FigureSprites.h"

#include <cmath>

namespace zx {
namespace {
// Sizes are drawn in steps of this ratio and the pictures stretched to the exact size.
constexpr float kScaleStep = 1.04f;
constexpr float kMargin = 2;  // pixels around the figure's bounds
constexpr float kSameSize = 0.004f;

Uint8 Channel(float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); }
}  // namespace

FigureSprites::Sprite* FigureSprites::Make(const Key& key, const std::shared_ptr<const FigureRig>& rig,
                                           const FigurePose& pose, float scale, float facing) {
  FigurePose plain = pose;
  plain.flash = 0;
  plain.alpha = 1;
  FigureGeometry::Placement at;
  at.scale = scale;
  at.facing = facing;
  float bounds[4];
  FigureGeometry::Bounds(*rig, plain, at, bounds);
  if (bounds[2] < bounds[0] || bounds[3] < bounds[1]) return nullptr;
  at.x = -bounds[0] + kMargin;
  at.y = -bounds[1] + kMargin;
  const int w = static_cast<int>(std::ceil(bounds[2] - bounds[0] + 2 * kMargin));
  const int h = static_cast<int>(std::ceil(bounds[3] - bounds[1] + 2 * kMargin));
  SdlPtr<SDL_Texture> texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
  if (!texture) return nullptr;
  mesh_.Clear();
  FigureGeometry::AddFigure(*rig, plain, at, {1, 1, 1, 1}, mesh_);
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
  return &sprites_.Put(key, std::move(sprite));
}

bool FigureSprites::Draw(const std::shared_ptr<const FigureRig>& rig, const FigurePose& pose,
                         const FigureGeometry::Placement& at, Color light) {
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
  SDL_SetTextureColorMod(sprite->texture.get(), Channel(light.r), Channel(light.g), Channel(light.b));
  SDL_SetTextureAlphaMod(sprite->texture.get(), Channel(pose.alpha));
  SDL_RenderCopyF(renderer_, sprite->texture.get(), nullptr, &dst);
  return true;
}

}  // namespace zx
