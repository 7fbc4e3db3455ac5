#pragma once
#include <compare>
#include <cstdint>
#include <memory>

#include "platform/core/Math.h"
#include "platform/render/FigureGeometry.h"
#include "platform/render/LruCache.h"
#include "platform/render/SdlHandles.h"

namespace zx {

// Pictures of posed figures, made the first time a pose is drawn at a size
// and facing and copied from then on: a figure's limbs are many small
// triangles, which the software renderer fills slowly, while a copy of a
// picture is quick. A pose is known by its rig and the poser's frame key.
class FigureSprites {
public:
  static constexpr std::size_t kCapacity = 400;

  explicit FigureSprites(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Draws the posed figure through its picture, tinted by `light` and faded
  // by the pose's alpha. False when no picture can be made (the caller then
  // fills the triangles itself).
  bool Draw(const std::shared_ptr<const FigureRig>& rig, const FigurePose& pose, const FigureGeometry::Placement& at,
            Color light);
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
  };
  Sprite* Make(const Key& key, const std::shared_ptr<const FigureRig>& rig, const FigurePose& pose, float scale,
               float facing);

  SDL_Renderer* renderer_;
  LruCache<Key, Sprite> sprites_{kCapacity};
  ShapeMesh mesh_;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace zx
