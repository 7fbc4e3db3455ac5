#pragma once
#include <compare>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/ColorGrade.h"
#include "platform/render/FigureGeometry.h"
#include "platform/render/LruCache.h"
#include "platform/render/SdlHandles.h"

namespace zx {

// Pictures of posed figures, made the first time a pose is drawn at a size
// and facing and copied from then on: a figure's limbs are many small
// triangles, which the software renderer fills slowly, while a copy of a
// picture is quick. A pose is known by its rig and the poser's frame key.
//
// Without a grade the picture holds the figure under white light and the
// copy is tinted by the figure's light. A grade is no tint (it adds and mixes
// channels), so under one the picture is recoloured from its plain pixels,
// texel by texel, to the graded lit colours, whenever the light (to a 1/255
// step) or the grade differs from the last time it was drawn.
class FigureSprites {
public:
  static constexpr std::size_t kCapacity = 400;

  explicit FigureSprites(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Draws the posed figure through its picture, lit by `light`, graded by
  // `grade` and faded by the pose's alpha. False when no picture can be made
  // (the caller then fills the triangles itself).
  bool Draw(const std::shared_ptr<const FigureRig>& rig, const FigurePose& pose, const FigureGeometry::Placement& at,
            Color light, const ColorGrade& grade = {});
  std::size_t size() const { return sprites_.size(); }

private:
  struct Key {
    const FigureRig* rig;
    std::uint64_t frame;
    int scaleStep;
    int facing;
    auto operator<=>(const Key&) const = default;
  };
  struct Sprite {
    std::weak_ptr<const FigureRig> rig;  // a rig made anew at a freed one's address must not reuse its pictures
    SdlPtr<SDL_Texture> texture;
    float width = 0, height = 0;
    float groundX = 0, groundY = 0;  // the figure's ground point in the picture
    float scale = 0;
    std::vector<Uint32> plain;  // ARGB texels under white light, ungraded: what recolouring starts from
    bool graded = false;        // the texture holds graded texels for `toneLight` and `toneGrade`
    ColorGrade toneGrade;
    Uint32 toneLight = 0;
  };
  Sprite* Make(const Key& key, const std::shared_ptr<const FigureRig>& rig, const FigurePose& pose, float scale,
               float facing);
  // Brings the texture's texels to what `light` and `grade` ask; false when it can't.
  bool Tone(Sprite& sprite, Color light, const ColorGrade& grade);

  SDL_Renderer* renderer_;
  LruCache<Key, Sprite> sprites_{kCapacity};
  ShapeMesh mesh_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<Uint32> toned_;  // reused from one recolouring to the next
};

}  // namespace zx
