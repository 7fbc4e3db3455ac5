#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/ScreenRect.h"

namespace zx {

class DrawRecord;
class World;
class WorldProjection;
class WorldView;

// How the level is lit for one picture: the view's ambient light (times the
// scene's three ambient colours: RenderSettings' sky colour for the sky,
// equator colour for what stands in the street, ground colour for the floor),
// plus every enabled light on an active object, then the scene's linear fog
// by distance from the eye. Kept apart from drawing so the window and tests
// read the same answer.
class WorldLighting {
public:
  // A piece of a soft spot, filled with a translucent colour: a halo ring
  // (a circle: the rounded rectangle as round as it is small) or a strip of
  // a ground pool (a rectangle). A spot is several rings, one inside the
  // other, so it is brightest in the middle.
  struct Glow {
    ScreenRect rect;
    Color color;
    bool onGround = false;  // a strip of a pool on the floor: a plain rectangle kept to the floor band
  };
  static constexpr int kGlowRings = 8;

  // The lights of `world` as seen through `view` (null: full daylight).
  WorldLighting(const World& world, const WorldView* view);

  // `base` as lit at `position`: times the ambient light plus the lights'
  // share there (by distance on the ground plane), each channel at most 1.
  Color Lit(Color base, Vec3 position) const;
  // `base` under the ambient light alone.
  Color Ambient(Color base) const;
  // The sky's colour `base` under the sky's ambient light (fog leaves the sky clear).
  Color Sky(Color base) const;
  // The floor's colour `base` under the ground's ambient light, fogged as at the view's centre.
  Color Ground(Color base) const;
  // `base` seen through the fog from `position`.
  Color Fogged(Color base, Vec3 position) const;
  // The halos and ground pools of the lights, outermost ring first.
  std::vector<Glow> Glows(const WorldProjection& projection) const;
  std::size_t LightCount() const { return lights_.size(); }
  // Notes all that the light gives a colour or a glow: the ambient colours,
  // the lamps, the eye's depth and the scene's fog and sky.
  void Note(DrawRecord& record) const;

private:
  struct Lamp {
    Vec3 position;
    Color color;
    float intensity, range, haloSize;
  };
  Color ambient_{1, 1, 1, 1};
  Color skyAmbient_{1, 1, 1, 1}, groundAmbient_{1, 1, 1, 1};
  float eyeZ_ = 0, centreZ_ = 0;
  std::vector<Lamp> lights_;
};

}  // namespace zx
