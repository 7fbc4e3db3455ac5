#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/render/WorldSprite.h"

// One drawn piece of the street or of a prop: an object under `parent`
// carrying a sprite of `colour`, placed at a world position (Add) or at a
// position local to the parent (AddLocal).
class SpritePiece {
public:
  static zx::WorldSprite& Add(zx::World& world, zx::GameObject& parent, const std::string& name, zx::Vec3 position,
                              zx::Color colour, float width, float height, float sortOffset = 0);
  // The same placed by local position under `parent`.
  static zx::WorldSprite& AddLocal(zx::World& world, zx::GameObject& parent, const std::string& name, zx::Vec3 local,
                                   zx::Color colour, float width, float height, float sortOffset = 0);
  // Shades from `top` to `bottom`.
  static zx::WorldSprite& Gradient(zx::WorldSprite& sprite, zx::Color bottom);
  // A small integer hash, for variety that is the same on every run.
  static unsigned Hash(int a, int b = 0);
};
