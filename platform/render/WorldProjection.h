#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/ScreenRect.h"

namespace zx {

class World;
class WorldSprite;
class WorldView;

// Maps the level to window pixels for a side view: world x to the left,
// y up, depth towards negative z (into the screen) up the screen by the view's depth factor.
class WorldProjection {
public:
  // The view's projection, or the defaults centred on the origin when `view` is null.
  WorldProjection(const WorldView* view, int windowWidth, int windowHeight);

  float pixelsPerUnit() const { return pixelsPerUnit_; }
  float centreX() const { return centreX_; }
  // The same view as if its centre stood at `centreX` along the level, with
  // every column `shiftX` pixels to the right: how a backdrop layer is drawn
  // into a picture of its own, wider than the window.
  WorldProjection Anchored(float centreX, float shiftX) const;
  float ScreenX(float worldX) const;
  float ScreenY(float worldY, float worldZ) const;
  // A sprite standing on `position` (bottom centre), `width` x `height` world units.
  ScreenRect SpriteRect(Vec3 position, float width, float height) const;
  // The same on a backdrop layer that moves `parallax` as far as the view (see ParallaxLayer).
  ScreenRect SpriteRect(Vec3 position, float width, float height, float parallax) const;
  // Window row where the floor band starts.
  float GroundTop() const;

  // The active view of the world, or null.
  static const WorldView* FindView(const World& world);
  // Active, enabled sprites, far to near; equal depths keep scene order.
  static std::vector<const WorldSprite*> SpritesFarToNear(const World& world);

private:
  float centreX_, centreZ_, depthFactor_, groundDepth_;
  float pixelsPerUnit_;
  float originX_, originY_;  // window pixel of the view's centre at y = 0
};

}  // namespace zx
