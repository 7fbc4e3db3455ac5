#include "platform/render/FigureSprites.h"

#include <cmath>

namespace zx {
namespace {
// Sizes are drawn in steps of this ratio and the pictures stretched to the exact size.
constexpr float kScaleStep = 1.04f;
constexpr float kMargin = 2;  // pixels around the figure's bounds
constexpr float kSameSize = 0.004f;

Uint8 Channel(float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); }

// The fade and the light, to 1/255 steps, as 0xAARRGGBB.
Uint32 PackedLight(Color light, float alpha) {
  return static_cast<Uint32>(Channel(alpha)) << 24 | static_cast<Uint32>(Channel(light.r)) << 16 |
         static_cast<Uint32>(Channel(light.g)) << 8 | Channel(light.b);
}

// One ARGB texel lit and faded by `light` (0xAARRGGBB), washed towards
// white by `flash` (of 255) and graded, as the figure's triangles are shaded.
Uint32 TonedTexel(Uint32 texel, Uint32 light, int flash, const ColorGrade& grade) {
  const float wash = static_cast<float>(flash) / 255.0f;
  const auto lit = [&](int shift) {
    const float c = static_cast<float>((texel >> shift) & 0xFF) * static_cast<float>((light >> shift) & 0xFF) /
                    (255.0f * 255.0f);
    return c + (1 - c) * wash;
  };
  const Color c = grade.Apply({lit(16), lit(8), lit(0), 1});
  const Uint32 alpha = ((texel >> 24) * (light >> 24) + 127) / 255;
  return alpha << 24 | static_cast<Uint32>(Channel(c.r)) << 16 | static_cast<Uint32>(Channel(c.g)) << 8 | Channel(c.b);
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
  // The ground point on a whole pixel: corners are filled at whole pixels, so
  // a copy at a whole pixel shows what filling the figure there would.
  at.x = std::ceil(-bounds[0] + kMargin);
  at.y = std::ceil(-bounds[1] + kMargin);
  const int w = static_cast<int>(std::ceil(at.x + bounds[2] + kMargin));
  const int h = static_cast<int>(std::ceil(at.y + bounds[3] + kMargin));
  mesh_.Clear();
  FigureGeometry::AddFigure(*rig, still, at, {1, 1, 1, 1}, mesh_);
  vertices_.resize(mesh_.vertices.size());
  for (std::size_t i = 0; i < mesh_.vertices.size(); ++i) {
    const ShapeVertex& v = mesh_.vertices[i];
    vertices_[i] = {{v.x, v.y}, {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)}, {0, 0}};
  }
  // Painted in memory, the pixels the renderer would fill: no switch of
  // target and no read back, and the texels are at hand for toning.
  if (!raster_.Paint(vertices_, mesh_.indices, w, h)) return nullptr;
  Sprite sprite;
  sprite.rig = rig;
  sprite.width = static_cast<float>(w);
  sprite.height = static_cast<float>(h);
  sprite.groundX = at.x;
  sprite.groundY = at.y;
  sprite.scale = scale;
  sprite.plain = raster_.pixels();
  ++made_;
  sprite.outline = static_cast<Uint32>(Channel(rig->outline.r)) << 16 | static_cast<Uint32>(Channel(rig->outline.g)) << 8 |
                   Channel(rig->outline.b);
  return &sprites_.Put(key, std::move(sprite));
}

SDL_Texture* FigureSprites::Tone(Sprite& sprite, const Look& look) {
  const int w = static_cast<int>(sprite.width), h = static_cast<int>(sprite.height);
  if (look == Look{}) {
    // Made only when asked for: under a level's grade every copy is toned.
    if (!sprite.texture) {
      SdlPtr<SDL_Texture> plain(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h));
      if (!plain || SDL_UpdateTexture(plain.get(), nullptr, sprite.plain.data(), w * 4) != 0) return nullptr;
      SDL_SetTextureBlendMode(plain.get(), SDL_BLENDMODE_BLEND);
      sprite.texture = std::move(plain);
    }
    return sprite.texture.get();
  }
  Toned* slot = &sprite.toned[0];
  for (Toned& toned : sprite.toned) {
    if (toned.texture && toned.look == look) {
      toned.used = draws_;
      return toned.texture.get();
    }
    if (toned.used < slot->used) slot = &toned;
  }
  // The least lately used is toned afresh.
  if (!slot->texture) {
    slot->texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h));
    if (!slot->texture) return nullptr;
    SDL_SetTextureBlendMode(slot->texture.get(), SDL_BLENDMODE_BLEND);
  }
  toning_.resize(sprite.plain.size());
  // A figure is a few flat colours: each is toned once, remembered by a
  // small table that its texel picks a place in. The outline is drawn
  // unlit and never flashes: it is only faded and graded.
  const Uint32 unlit = look.light | 0xFFFFFF;
  std::array<Uint32, 64> memoFrom{}, memoTo{};  // texel 0 is clear, never looked up
  for (std::size_t i = 0; i < sprite.plain.size(); ++i) {
    const Uint32 texel = sprite.plain[i];
    if (texel >> 24 == 0) {
      toning_[i] = 0;
      continue;
    }
    const std::size_t place = (texel * 2654435761u) >> 26;
    if (memoFrom[place] != texel) {
      const bool outline = (texel & 0xFFFFFF) == sprite.outline;
      memoFrom[place] = texel;
      memoTo[place] = TonedTexel(texel, outline ? unlit : look.light, outline ? 0 : look.flash, look.grade);
    }
    toning_[i] = memoTo[place];
  }
  if (SDL_UpdateTexture(slot->texture.get(), nullptr, toning_.data(), w * 4) != 0) {
    slot->texture.reset();
    return nullptr;
  }
  ++tonings_;
  slot->look = look;
  slot->used = draws_;
  return slot->texture.get();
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
  ++draws_;
  const Look look{PackedLight(light, pose.alpha), Channel(Clamp01(pose.flash)), grade};
  SDL_Texture* texture = Tone(*sprite, look);
  if (!texture) return false;
  SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
  return true;
}

}  // namespace zx
