#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/core/Math.h"

class EnemyActions;

// Personal space in a crowd: a walking enemy is pushed away from the other
// living enemies closer than `kPersonalSpace` on the floor (the nearest
// `kMostNeighbours` of them), harder the closer each is, so that bodies stop merging into one block while each still walks
// to its own place around the hero.
//
// The neighbours come from a CrowdGrid of the listed enemies, taken in list
// order, so the push is the same, to the bit, as that of a walk over the
// whole list (`PushByFullWalk`, kept to check it against).
class CrowdSpacing {
public:
  static constexpr float kPersonalSpace = 0.9f;
  // Depth counts this much more than distance along the street: the view
  // squeezes depth, so the same gap there looks smaller.
  static constexpr float kDepthWeight = 1.6f;
  // At most this many neighbours push one enemy: the nearest ones (by
  // distance, then by list place). No level reaches it: the largest wave has
  // four enemies, so a walker has at most three others near it. It keeps a
  // crowd of thousands packed round one spot from costing each walker the
  // push of dozens of bodies.
  static constexpr std::size_t kMostNeighbours = 8;

  // A floor direction (y 0) of length 0 to 1: the share of its walking speed
  // with which `self` steps away from its neighbours.
  static zx::Vec3 Push(const EnemyActions& self);
  // The same from every listed enemy in turn.
  static zx::Vec3 PushByFullWalk(const EnemyActions& self);
  // Whether `other` keeps others at a distance: alive and active.
  static bool TakesSpace(const EnemyActions& other);
  // Counts every change that can change TakesSpace for any enemy (a death or
  // a return to life, any object switched on or off in the hierarchy): while
  // it stands still, what TakesSpace answered still holds.
  static std::uint64_t SpaceChanges();
};
