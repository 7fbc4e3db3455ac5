#include "scenes/UnitFigure.h"

#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/WorldSprite.h"

namespace {
constexpr float kFistWidth = 0.3f;
constexpr float kFistHeight = 0.25f;

zx::Color Darker(zx::Color c) { return {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a}; }
}  // namespace

void UnitFigure::AddBody(zx::GameObject& unit, float height) {
  unit.AddComponent<zx::Rigidbody>();
  auto& capsule = unit.AddComponent<zx::CapsuleCollider>();
  capsule.radius = kRadius;
  capsule.height = height;
  capsule.center = {0, height / 2, 0};
}

void UnitFigure::AddLooks(zx::World& world, zx::GameObject& unit, zx::Color colour, float width, float height,
                          zx::Vec3 fist) {
  auto& sprite = unit.AddComponent<zx::WorldSprite>();
  sprite.color = colour;
  sprite.width = width;
  sprite.height = height;
  zx::GameObject& fistObject = world.CreateObject("Fist", &unit);
  fistObject.transform().localPosition = fist;
  auto& fistSprite = fistObject.AddComponent<zx::WorldSprite>();
  fistSprite.color = Darker(colour);
  fistSprite.width = kFistWidth;
  fistSprite.height = kFistHeight;
  fistSprite.sortOffset = 0.01f;
}
