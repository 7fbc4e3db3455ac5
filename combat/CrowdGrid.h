#pragma once
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

class EnemyActions;

// The listed enemies' floor positions in strips across the street, each half
// as deep as personal space and sorted along the street, so that a walker's
// neighbours come from a few short runs instead of from the whole crowd.
//
// Enemies move only in physics steps (a unit hands its velocity to the next
// one) and join or leave only through EnemyManager's list, so one build
// serves every query of a frame phase. It is built again when a frame or a
// physics step has passed since, when the list changed, or when the asking
// enemy is no longer where it was binned (a teleport); `Forget` drops it for
// any other change made by hand. Being dead or inactive is read by the caller
// at each query, so the build ignores it.
class CrowdGrid {
public:
  // One listed enemy as it stood at the build.
  struct Entry {
    float x, z;
    std::uint32_t index;  // its place in EnemyManager::enemyList
    const EnemyActions* enemy;
  };
  // What a build notes on each listed enemy (EnemyActions::crowdSlot): its
  // first place in the list and where it stood.
  struct Slot {
    std::uint64_t build = 0;
    std::uint32_t index = 0;
    float x = 0, z = 0;
  };
  static constexpr std::uint32_t kNotListed = UINT32_MAX;

  // The grid for a query from `self` now (built again if it is stale).
  static CrowdGrid& For(const EnemyActions& self);
  // Drops the current build: the next query makes a new one.
  static void Forget();

  // `self`'s first place in the list at the build, or kNotListed.
  std::uint32_t IndexOf(const EnemyActions& self) const;

  // Calls `visit(entry)` for every entry that may lie within personal space
  // of `here` (a finite spot), and for every entry whose position is not
  // finite, in no set order: the caller tests the distance.
  template <class Visit>
  void ForEachNear(zx::Vec3 here, Visit visit) const;

private:
  struct Window {
    std::int64_t firstStrip, lastStrip;
    float fromX, toX;
  };
  static Window WindowAround(zx::Vec3 here);
  static std::int64_t StripOf(double weightedZ);
  // The entries of one strip, as positions in entries_.
  std::pair<std::size_t, std::size_t> Strip(std::int64_t strip) const;
  bool StaleFor(const EnemyActions& self) const;
  void Build();
  void IndexStrips();

  // Sorted by strip, then along the street; xs_ and strips_ beside them.
  std::vector<Entry> entries_;
  std::vector<float> xs_;
  std::vector<std::int64_t> strips_;
  std::vector<Entry> unplaced_;  // positions that are not finite
  // Where each strip from firstStrip_ on begins in entries_, one past the
  // last; empty when the strips are too far apart for a table.
  std::vector<std::uint32_t> stripStarts_;
  std::int64_t firstStrip_ = 0;
  std::uint64_t build_ = 0;  // counts builds over the whole run: slots of an old one never match
  std::uint64_t frame_ = 0, step_ = 0, listVersion_ = 0;
  std::size_t listSize_ = 0;
  const void* listData_ = nullptr;
  bool built_ = false;
};

template <class Visit>
void CrowdGrid::ForEachNear(zx::Vec3 here, Visit visit) const {
  const Window window = WindowAround(here);
  for (std::int64_t strip = window.firstStrip; strip <= window.lastStrip; ++strip) {
    const auto [begin, end] = Strip(strip);
    std::size_t at = static_cast<std::size_t>(std::lower_bound(xs_.begin() + begin, xs_.begin() + end, window.fromX) -
                                              xs_.begin());
    for (; at < end && xs_[at] <= window.toX; ++at) visit(entries_[at]);
  }
  for (const Entry& entry : unplaced_) visit(entry);
}
