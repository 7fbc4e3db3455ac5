#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

class EnemyActions;

// The listed enemies' floor positions in strips across the street, each half
// as deep as personal space and sorted along the street, so that a walker's
// neighbours come from a few short runs instead of from the whole crowd.
// What a query reads of each enemy (position, list place, whether it took
// space) is one small entry in an array, read in runs; the enemies
// themselves sit in an array beside it.
//
// Enemies move only in physics steps (a unit hands its velocity to the next
// one) and join or leave only through EnemyManager's list, so one build
// serves every query of a frame phase. It is built again when a frame or a
// physics step has passed since, when the list changed, or when the asking
// enemy is no longer where it was binned (a teleport); `Forget` drops it for
// any other change made by hand. Being dead or inactive is noted at the build
// for the caller, who confirms it on the few neighbours that count unless
// nothing that changes it has happened since (`TookSpaceHolds`).
class CrowdGrid {
public:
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

  // Whether no enemy can have started or stopped taking space since the
  // build (CrowdSpacing::SpaceChanges), so that every entry's tookSpace
  // is still the answer.
  bool TookSpaceHolds() const;

  // `self`'s first place in the list at the build, or kNotListed.
  std::uint32_t IndexOf(const EnemyActions& self) const;

  // One listed enemy as the build saw it: where it stood, its first place in
  // the list, and whether CrowdSpacing::TakesSpace held for it then. Sixteen
  // bytes, so that a query reads four to a cache line.
  struct Entry {
    float x, z;
    std::uint32_t index;
    std::uint32_t tookSpace;  // 0 or 1
  };

  // Calls `visit(entry, enemy)` for the listed enemies that may lie within
  // `bound()` of `here` (a finite spot) on the floor along the street and in
  // weighted depth, and for every one whose position is not finite: the
  // caller tests the distance. `enemy` refers to the entry's enemy, so it is
  // read only where the caller needs it. The strips are read from here's own
  // outward (the nearer of two equally far first), and each from here along
  // the street both ways, so that a caller gathering the nearest few can
  // shrink `bound()` as it goes: a run ends at its first entry farther along
  // the street than `bound()`, and a strip whose entries are all farther than
  // it in depth (by more than any rounding) is not read.
  // `selfIndex` is the asking enemy's IndexOf (kNotListed for a spot of no
  // listed enemy): the runs through its own strip and the two beside it
  // then start where the build put it, without a search.
  template <class Visit, class Bound>
  void ForEachNearest(zx::Vec3 here, std::uint32_t selfIndex, Visit visit, Bound bound) const;

private:
  struct Seen {
    Entry entry;
    const EnemyActions* enemy;
  };
  struct Window {
    std::int64_t firstStrip, lastStrip, own;
    bool upperFirst;  // here lies in the deeper half of its own strip
  };
  static Window WindowAround(zx::Vec3 here);
  // Whether every entry of `strip` lies farther than `bound` in weighted
  // depth from `here`, by more than rounding could make up.
  static bool DepthBeyond(zx::Vec3 here, std::int64_t strip, float bound);
  // The first place in [begin, end) whose x is not below `x` (as
  // std::lower_bound), by halving without branches: a query halves a few
  // strips of hundreds, where mispredicted branches cost more than the reads.
  std::size_t FirstNotBefore(std::size_t begin, std::size_t end, float x) const {
    std::size_t at = begin, count = end - begin;
    while (count > 1) {
      const std::size_t half = count / 2;
      at = entries_[at + half - 1].x < x ? at + half : at;
      count -= half;
    }
    return at + (count == 1 && entries_[at].x < x ? 1 : 0);
  }
  // Where a run through `strip` starts: the first entry whose x is not
  // below here's (or any place with none above it before and none below
  // it after), taken from the build's links when here is the asking
  // enemy's own entry at `selfAt` in strip `own`.
  std::size_t StartIn(std::int64_t strip, std::pair<std::size_t, std::size_t> range, std::int64_t own,
                      std::uint32_t selfAt, float x) const {
    if (range.first == range.second) return range.first;
    if (selfAt != kNotListed) {
      if (strip == own) return selfAt;
      if (!above_.empty() && strip == own + 1) return above_[selfAt];
      if (!below_.empty() && strip == own - 1) return below_[selfAt];
    }
    return FirstNotBefore(range.first, range.second, x);
  }
  template <class Visit, class Bound>
  void ScanStrip(std::int64_t strip, zx::Vec3 here, std::int64_t own, std::uint32_t selfAt, Visit& visit,
                 Bound& bound) const;
  static std::int64_t StripOf(double weightedZ);
  // The entries of one strip, as positions in the arrays.
  std::pair<std::size_t, std::size_t> Strip(std::int64_t strip) const;
  bool StaleFor(const EnemyActions& self) const;
  void Build();
  // Puts the placed enemies (`placed_`, with their strips) in strip and
  // street order into the arrays below.
  void SortPlaced();
  // The places in placed_ in the order of the last build's entries.
  const std::vector<std::uint32_t>& InLastOrder();
  // Sorts order_[begin, end) by x.
  void SortAlongStreet(std::size_t begin, std::size_t end);
  void IndexStrips();
  // Fills below_ and above_ (strips in a table only).
  void LinkStrips();

  // One entry per placed enemy, sorted by strip, then along the street.
  std::vector<Entry> entries_;
  std::vector<const EnemyActions*> enemies_;
  std::vector<std::int64_t> strips_;
  // Each entry's place in the strip just below and just above its own: where
  // its x would go there (as std::lower_bound); empty without a strip table.
  std::vector<std::uint32_t> below_, above_;
  // Where the entry of each place in the list lies in the arrays, or
  // kNotListed (none there, or not finite).
  std::vector<std::uint32_t> sortedAt_;
  std::vector<Seen> unplaced_;  // positions that are not finite
  // Where each strip from firstStrip_ on begins, one past the last; empty
  // when the strips are too far apart for a table.
  std::vector<std::uint32_t> stripStarts_;
  std::int64_t firstStrip_ = 0;
  // Scratch of a build: the finite ones in list order, and their strips.
  std::vector<Seen> placed_;
  // What TakesSpace answered for each place of the list at the last build.
  struct Carried {
    const EnemyActions* enemy;
    bool tookSpace;
  };
  std::vector<Carried> tookSpaceByPlace_;
  std::vector<std::int64_t> placedStrips_;
  std::vector<std::uint32_t> order_;
  std::vector<std::uint32_t> placedByPlace_, feed_;  // scratch of InLastOrder
  std::uint64_t build_ = 0;  // counts builds over the whole run: slots of an old one never match
  std::uint64_t frame_ = 0, step_ = 0, listVersion_ = 0, spaceChanges_ = 0;
  std::size_t listSize_ = 0;
  const void* listData_ = nullptr;
  bool built_ = false;
};

template <class Visit, class Bound>
void CrowdGrid::ForEachNearest(zx::Vec3 here, std::uint32_t selfIndex, Visit visit, Bound bound) const {
  const Window window = WindowAround(here);
  const std::uint32_t selfAt = selfIndex < sortedAt_.size() ? sortedAt_[selfIndex] : kNotListed;
  const std::int64_t own = window.own;
  const std::int64_t sides[2] = {window.upperFirst ? 1 : -1, window.upperFirst ? -1 : 1};
  for (std::int64_t step = 0; own - step >= window.firstStrip || own + step <= window.lastStrip; ++step) {
    for (const std::int64_t side : sides) {
      const std::int64_t strip = own + side * step;
      if (strip >= window.firstStrip && strip <= window.lastStrip && !DepthBeyond(here, strip, bound()))
        ScanStrip(strip, here, own, selfAt, visit, bound);
      if (step == 0) break;
    }
  }
  for (const Seen& seen : unplaced_) visit(seen.entry, seen.enemy);
}

template <class Visit, class Bound>
void CrowdGrid::ScanStrip(std::int64_t strip, zx::Vec3 here, std::int64_t own, std::uint32_t selfAt, Visit& visit,
                          Bound& bound) const {
  const std::pair<std::size_t, std::size_t> range = Strip(strip);
  const std::size_t begin = range.first, end = range.second;
  const std::size_t from = StartIn(strip, range, own, selfAt, here.x);
  // Along the street the gap only grows both ways from here (a float
  // difference is monotonic), and a distance is never shorter than its part
  // along the street: the entries are read nearest along the street first,
  // from whichever side is nearer, so that the bound shrinks as early as it
  // can, and the run ends at the first gap beyond it.
  constexpr float kBeyond = std::numeric_limits<float>::infinity();
  const Entry* const entries = entries_.data();
  std::size_t ahead = from, behind = from;
  float nextAhead = ahead < end ? std::fabs(here.x - entries[ahead].x) : kBeyond;
  float nextBehind = behind > begin ? std::fabs(here.x - entries[behind - 1].x) : kBeyond;
  for (;;) {
    const bool takeAhead = nextAhead <= nextBehind;
    if ((takeAhead ? nextAhead : nextBehind) > bound()) break;
    if (takeAhead) {
      visit(entries[ahead], enemies_[ahead]);
      ++ahead;
      nextAhead = ahead < end ? std::fabs(here.x - entries[ahead].x) : kBeyond;
    } else {
      --behind;
      visit(entries[behind], enemies_[behind]);
      nextBehind = behind > begin ? std::fabs(here.x - entries[behind - 1].x) : kBeyond;
    }
  }
}
