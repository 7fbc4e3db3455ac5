#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

class EnemyActions;

// The listed enemies' floor positions, binned in square cells a little wider
// than personal space, so that a walker's neighbours come from the 3x3 cells
// around it instead of from the whole crowd.
//
// Enemies move only in physics steps (a unit hands its velocity to the next
// one), and join or leave only through EnemyManager's list: so one build
// serves every query of a frame phase. It is built again when a frame or a
// physics step has passed since, when the list changed, or when the asking
// enemy is no longer where it was binned (a teleport); `Forget` drops it for
// any other change made by hand. Being dead or inactive is read at each
// query, so binning ignores it.
class CrowdGrid {
public:
  // One listed enemy as it stood at the build.
  struct Entry {
    std::int64_t cell;
    std::uint32_t index;  // its place in EnemyManager::enemyList
    float x, z;
    const EnemyActions* enemy;
  };
  static constexpr std::uint32_t kNotListed = UINT32_MAX;

  // The grid for a query from `self` now (built again if it is stale).
  static CrowdGrid& For(const EnemyActions& self);
  // Drops the current build: the next query makes a new one.
  static void Forget();

  // `self`'s first place in the list at the build, or kNotListed.
  std::uint32_t IndexOf(const EnemyActions& self) const;
  // The entries in the 3x3 cells around `here`, and every entry with a
  // position that is not finite, in list order. The span lives until the
  // next query.
  const std::vector<const Entry*>& Around(zx::Vec3 here);

private:
  bool StaleFor(const EnemyActions& self) const;
  void Build();
  void AddRow(std::int64_t row, std::int64_t column);

  std::vector<Entry> cells_;      // sorted by cell, then list place
  std::vector<Entry> unplaced_;   // positions that are not finite, in list order
  std::vector<Entry> byEnemy_;    // sorted by enemy, then list place
  std::vector<const Entry*> around_;
  std::uint64_t frame_ = 0, step_ = 0, listVersion_ = 0;
  std::size_t listSize_ = 0;
  const void* listData_ = nullptr;
  bool built_ = false;
};
