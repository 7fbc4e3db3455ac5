/*
 * Creates child objects that carry one coloured sprite each. Add and AddLocal differ only in how
 * the position is set and share Dress for the sprite.
 */
#include "scenes/levels/SpritePiece.h"

#include "platform/core/Transform.h"

namespace {
zx::WorldSprite& Dress(zx::GameObject& object, zx::Color colour, float width, float height, float sortOffset) {
  auto& sprite = object.AddComponent<zx::WorldSprite>();
  sprite.color = colour;
  sprite.width = width;
  sprite.height = height;
  sprite.sortOffset = sortOffset;
  return sprite;
}
}  // namespace

zx::WorldSprite& SpritePiece::Add(zx::World& world, zx::GameObject& parent, const std::string& name,
                                  zx::Vec3 position, zx::Color colour, float width, float height, float sortOffset) {
  zx::GameObject& object = world.CreateObject(name, &parent);
  object.transform().SetPosition(position);
  return Dress(object, colour, width, height, sortOffset);
}

zx::WorldSprite& SpritePiece::AddLocal(zx::World& world, zx::GameObject& parent, const std::string& name,
                                       zx::Vec3 local, zx::Color colour, float width, float height,
                                       float sortOffset) {
  zx::GameObject& object = world.CreateObject(name, &parent);
  object.transform().localPosition = local;
  return Dress(object, colour, width, height, sortOffset);
}

// The sprite's existing colour serves as the top shade. Returning the same sprite lets the call
// wrap a builder.
zx::WorldSprite& SpritePiece::Gradient(zx::WorldSprite& sprite, zx::Color bottom) {
  sprite.gradient = true;
  sprite.colorBottom = bottom;
  return sprite;
}

// Works in unsigned numbers, so negative inputs and overflowing products wrap in a defined way.
// The constant added to `b` keeps Hash(0, 0) from being 0.
unsigned SpritePiece::Hash(int a, int b) {
  unsigned h = static_cast<unsigned>(a) * 0x9E3779B1u ^ (static_cast<unsigned>(b) + 0x7F4A7C15u) * 0x85EBCA77u;
  // The shifts fold high bits into the low ones, which helps callers that use only a few low bits.
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return h;
}
