#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include <memory>
#include <string>

#include "platform/render/FigureRig.h"
#include "platform/ui/FigureImage.h"
#include "scenes/FighterLook.h"

class PlayerCombat;

// The parts every fighter is built from, the hero and each enemy: a body
// (a rigidbody with an upright capsule standing on the object's origin) and
// its looks (a jointed figure posed by its animator, flashing when struck and
// showing the damage it takes; the body looks towards local -x).
class UnitFigure {
public:
  static constexpr float kRadius = 0.35f;

  static void AddBody(zx::GameObject& unit, float height);
  // The figure of `look`, built once per look and shared. `combat` shows the
  // hero's weapon in hand; enemies pass none and fade once dead.
  static void AddLooks(zx::GameObject& unit, const FighterLook& look, PlayerCombat* combat);
  // The same figure on the interface, in its guard: `height` canvas units tall
  // centred at (x, y) under `parent`, or its upper body only when `bust`.
  static zx::FigureImage& AddPortrait(zx::World& world, zx::GameObject& parent, const std::string& name,
                                      const FighterLook& look, float x, float y, float width, float height, bool bust);
  // The rig of a look, made once and shared by every unit and portrait that wears it.
  static std::shared_ptr<const zx::FigureRig> RigFor(const FighterLook& look);
};
