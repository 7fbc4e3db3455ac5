#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace zx {

// One part of a jointed figure: a rounded segment (a capsule; a ball when its
// length is 0) that starts on its parent and points along its angle.
// Figure space: x runs the way the figure faces, y up, units of the world.
// Angles are degrees: 0 points up, 90 forward, 180 down.
struct FigureLimb {
  int parent = -1;     // an earlier limb this one hangs from; -1 hangs it from the root point
  float attachAt = 1;  // where along the parent it starts: 0 at its start, 1 at its end
  float length = 0;
  float startRadius = 0.1f, endRadius = 0.1f;
  Color color{1, 1, 1, 1};
  // Added to the pose's angle: for parts that keep their set (hair, a cap's peak).
  float restAngle = 0;
  // Drawing order: lower first, equal layers in rig order.
  int layer = 0;
  // An invisible limb is only a joint: others hang from it, nothing is drawn.
  bool visible = true;
};

// How a figure is built: made once per look and shared by every unit that
// wears it.
struct FigureRig {
  std::vector<FigureLimb> limbs;
  Color outline{0.07f, 0.07f, 0.09f, 1};
  float outlineWidth = 0.035f;

  // Limb indices in drawing order (layer, then rig order).
  std::vector<int> DrawOrder() const;
};

// Where the limbs of a rig point now. Angles are relative to the parent's
// direction (0 carries on straight), or for a root limb to `rootAngle`.
struct FigurePose {
  std::vector<float> angles;  // per limb; missing ones are 0
  float rootX = 0, rootY = 1;  // the root point, from the figure's ground point
  float rootAngle = 0;         // tips the whole figure forward (positive) or back
  std::uint32_t hidden = 0;    // a bit per limb (the first 32) not drawn
  float flash = 0;             // 0 to 1: how far every colour is washed to white
  float alpha = 1;
  // Not 0: names this pose among the rig's poses (the same key always gives
  // the same limbs, whatever the flash and alpha), so that a picture of it
  // may be kept and drawn again.
  std::uint64_t frameKey = 0;

  float Angle(std::size_t limb) const { return limb < angles.size() ? angles[limb] : 0; }
  bool IsHidden(std::size_t limb) const { return limb < 32 && ((hidden >> limb) & 1u) != 0; }
};

}  // namespace zx
