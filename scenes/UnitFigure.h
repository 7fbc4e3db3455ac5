#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"

// The parts every fighter is built from, the hero and each enemy: a body
// (a rigidbody with an upright capsule standing on the object's origin) and
// its looks (a sprite of its colour with a darker fist that shows the way it
// faces; the body looks towards local -x).
class UnitFigure {
public:
  static constexpr float kRadius = 0.35f;

  static void AddBody(zx::GameObject& unit, float height);
  // `fist` is the fist's local position.
  static void AddLooks(zx::World& world, zx::GameObject& unit, zx::Color colour, float width, float height,
                       zx::Vec3 fist);
};
