#pragma once
#include <array>
#include <compare>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/ColorGrade.h"
#include "platform/render/FigureGeometry.h"
#include "platform/render/LruCache.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/TranslucentShapes.h"

namespace zx {

// Pictures of posed figures, made the first time a pose is drawn at a size
// and facing and copied from then on: a figure's limbs are many small
// triangles, which the software renderer fills slowly, while a copy of a
// picture is quick. A pose is known by its rig and the poser's frame key.
//
// The picture holds the figure under white light. A copy that the renderer
// tints or fades (colour or alpha modulation) takes it several times longer
// than a plain one, and neither a grade (it adds and mixes channels) nor a
// flash (a wash towards white) is a tint, so a figure under another light,
// a grade, flashing or fading is copied from a toned picture instead: the
// plain texels recoloured as the figure's triangles are shaded (the outline
// unlit and unflashed), texel by texel. Each picture keeps a few toned ones,
// by light, fade and flash (to 1/255 steps) and grade, so that figures
// sharing a pose under different lights don't recolour it by turns.
class FigureSprites {
public:
  static constexpr std::size_t kCapacity = 400;
  static constexpr std::size_t kTonesPerPicture = 3;

  explicit FigureSprites(SDL_Renderer* renderer) : renderer_(renderer), raster_(renderer) {}

  // Draws the posed figure through its picture, lit by `light`, graded by
  // `grade`, flashed and faded by the pose's flash and alpha. False when no picture can be made
  // (the caller then fills the triangles itself).
  bool Draw(const std::shared_ptr<const FigureRig>& rig, const FigurePose& pose, const FigureGeometry::Placement& at,
            Color light, const ColorGrade& grade = {});
  std::size_t size() const { return sprites_.size(); }
  // Figures drawn through a picture so far, pictures made for them, and
  // toned pictures made or recoloured.
  std::size_t draws() const { return static_cast<std::size_t>(draws_); }
  std::size_t made() const { return made_; }
  std::size_t tonings() const { return tonings_; }

private:
  struct Key {
    const FigureRig* rig;
    std::uint64_t frame;
    int scaleStep;
    int facing;
    auto operator<=>(const Key&) const = default;
  };
  // How a copy is toned: unfaded and unflashed under white light, ungraded, by default.
  struct Look {
    Uint32 light = 0xFFFFFFFFu;  // the fade and the light as 0xAARRGGBB
    int flash = 0;               // of 255
    ColorGrade grade;
    bool operator==(const Look&) const = default;
  };
  struct Toned {
    SdlPtr<SDL_Texture> texture;
    Look look;
    std::uint64_t used = 0;
  };
  struct Sprite {
    std::weak_ptr<const FigureRig> rig;  // a rig made anew at a freed one's address must not reuse its pictures
    SdlPtr<SDL_Texture> texture;         // the plain picture, made the first time it is copied as it is
    float width = 0, height = 0;
    float groundX = 0, groundY = 0;  // the figure's ground point in the picture
    float scale = 0;
    std::vector<Uint32> plain;  // ARGB texels under white light, ungraded: what toning starts from
    Uint32 outline = 0;         // the rig's outline as 0xRRGGBB, which no light reaches
    std::array<Toned, kTonesPerPicture> toned;
  };
  Sprite* Make(const Key& key, const std::shared_ptr<const FigureRig>& rig, const FigurePose& pose, float scale,
               float facing);
  // The texture to copy for `look`; null when there is none.
  SDL_Texture* Tone(Sprite& sprite, const Look& look);

  SDL_Renderer* renderer_;
  TranslucentShapes raster_;  // paints the plain pictures in memory
  LruCache<Key, Sprite> sprites_{kCapacity};
  ShapeMesh mesh_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<Uint32> toning_;  // reused from one recolouring to the next
  std::uint64_t draws_ = 0;
  std::size_t made_ = 0;
  std::size_t tonings_ = 0;
};

}  // namespace zx
