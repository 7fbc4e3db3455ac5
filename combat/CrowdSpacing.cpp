#include "combat/CrowdSpacing.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <span>

#include "combat/CrowdGrid.h"
#include "combat/EnemyActions.h"
#include "combat/EnemyManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace {

// Above this squared distance (a hair over personal space squared, far more
// than the root's rounding) a neighbour is out of reach without taking the root.
constexpr double kSurelyOutSquared =
    static_cast<double>(CrowdSpacing::kPersonalSpace) * CrowdSpacing::kPersonalSpace * (1 + 1e-5);

// A neighbour within personal space, and where it stands in the list.
struct Near {
  float dx = 0, dz = 0, distance = 0;
  std::uint32_t index = 0;
  const EnemyActions* enemy = nullptr;
  bool confirmed = false;  // seen to take space now, not only at the grid's build
};

// The length of (dx, dz) from its square taken in double: the float of the
// double root, which is what the C library's float hypot returns for finite
// sides (the test beside this code compares the two).
inline float Length(double squared) { return static_cast<float>(std::sqrt(squared)); }

// Adds the push of one neighbour; `selfSeen` tells whether it comes after
// the pushed enemy in the list.
void Add(zx::Vec3& push, const Near& near, bool selfSeen) {
  const float overlap = 1 - near.distance / CrowdSpacing::kPersonalSpace;
  // Two at the same spot part along the street, by their order in the list.
  if (near.distance < 1e-4f) {
    push.x += (selfSeen ? -1.0f : 1.0f) * overlap;
    return;
  }
  push.x += near.dx / near.distance * overlap;
  push.z += near.dz / near.distance * overlap / CrowdSpacing::kDepthWeight;
}

zx::Vec3 Capped(zx::Vec3 push) {
  const float length = std::hypot(push.x, push.z);
  return length > 1 ? push / length : push;
}

// Where a neighbour stands in the order of nearness: by distance (one that
// is not a number last), then by list place, an order without ties, so the
// nearest few are the same whatever order the neighbours are offered in.
// A distance is a root, never below 0 nor -0, and the bits of such floats
// rise with their values, so the order is that of one integer: the
// distance's bits (all ones for one that is not a number) above the place.
std::uint64_t RankOf(float distance, std::uint32_t index) {
  const std::uint32_t far = std::isnan(distance) ? UINT32_MAX : std::bit_cast<std::uint32_t>(distance);
  return std::uint64_t{far} << 32 | index;
}

// The neighbours that count: the kMostNeighbours nearest of those offered
// that take space (all of them in any crowd a level builds), summed in list
// order.
//
// Whether one takes space is read from the enemy (a visit to scattered
// memory) only where it may matter: an offer the grid's build saw taking
// space is trusted until it proves one of the nearest few, and those are
// confirmed at the end (`Confirmed`). The nearest few of the trusted and
// the checked, all confirmed, are the nearest few of those taking space now.
class Neighbours {
public:
  // The most an offer may lie from here along the street or in weighted
  // depth and still be kept: just under personal space, or the distance of
  // the farthest of the nearest few once they are found (a distance is never
  // shorter than either of its parts). Every offer beyond it is turned away
  // in two comparisons; one that is not a number on either axis never is.
  float Reach() const { return reach_; }

  // How far an offer's taking space is known.
  enum class Taking {
    kUnknown,  // read it now
    kSeen,     // the grid's build saw it take space: confirmed at the end
    kSure,     // it takes space, as the build saw and nothing has changed since
  };

  // Whether an offer (dx, dz) apart from here is not turned away by Reach().
  bool InReach(float dx, float dz) const { return !(std::fabs(dx) > reach_ || std::fabs(dz) > reach_); }

  void OfferIfWithin(zx::Vec3 here, float x, float z, std::uint32_t index, const EnemyActions& enemy) {
    const float dx = here.x - x, dz = (here.z - z) * CrowdSpacing::kDepthWeight;
    if (InReach(dx, dz)) OfferWithinReach(dx, dz, index, enemy, Taking::kUnknown);
  }

  // The same for one already found within Reach() on both axes.
  void OfferWithinReach(float dx, float dz, std::uint32_t index, const EnemyActions& enemy, Taking taking) {
    const double squared = static_cast<double>(dx) * dx + static_cast<double>(dz) * dz;
    if (squared > outSquared_) return;
    Near near{dx, dz, Length(squared), index, &enemy, taking == Taking::kSure};
    if (near.distance >= CrowdSpacing::kPersonalSpace) return;
    Offer(near, taking);
  }

  // Whether every one kept on the build's word still takes space; if not,
  // the offers must be made again, each read now.
  bool Confirmed() {
    for (Near& near : std::span(kept_).first(count_)) {
      if (!near.confirmed && !CrowdSpacing::TakesSpace(*near.enemy)) {
        Reset();
        return false;
      }
      near.confirmed = true;
    }
    return true;
  }

  // The push on the enemy at `selfIndex` in the list (kNotListed when it is not).
  zx::Vec3 Sum(std::uint32_t selfIndex) {
    const auto kept = std::span(kept_).first(count_);
    std::sort(kept.begin(), kept.end(), [](const Near& a, const Near& b) { return a.index < b.index; });
    zx::Vec3 push{};
    for (const Near& near : kept) Add(push, near, selfIndex != CrowdGrid::kNotListed && near.index > selfIndex);
    Reset();
    return Capped(push);
  }

private:
  // The float just below personal space: one at that distance is out.
  static constexpr float kUnderPersonalSpace =
      std::bit_cast<float>(std::bit_cast<std::uint32_t>(CrowdSpacing::kPersonalSpace) - 1);

  void Reset() {
    count_ = 0;
    outSquared_ = kSurelyOutSquared;
    reach_ = kUnderPersonalSpace;
  }

  // Kept in the order offered, with the farthest of them marked once all
  // places are taken; one beyond the nearest few is dropped before anything
  // about it is read but its distance.
  void Offer(Near& near, Taking taking) {
    const bool full = count_ == kept_.size();
    const std::uint64_t rank = RankOf(near.distance, near.index);
    if (full && rank >= ranks_[farthest_]) return;
    if (taking == Taking::kUnknown) {
      if (!CrowdSpacing::TakesSpace(*near.enemy)) return;
      near.confirmed = true;
    }
    const std::size_t at = full ? farthest_ : count_++;
    kept_[at] = near;
    ranks_[at] = rank;
    if (count_ < kept_.size()) return;
    farthest_ = Farthest();
    const float distance = kept_[farthest_].distance;
    outSquared_ = std::min(kSurelyOutSquared, SurelyFartherSquared(distance));
    reach_ = std::isnan(distance) ? kUnderPersonalSpace : distance;
  }

  // The last of the kept in the order of nearness.
  std::size_t Farthest() const {
    std::size_t farthest = 0;
    std::uint64_t last = ranks_[0];
    for (std::size_t at = 1; at < kept_.size(); ++at) {
      const bool later = ranks_[at] > last;
      last = later ? ranks_[at] : last;
      farthest = later ? at : farthest;
    }
    return farthest;
  }

  // A squared distance above which one is surely farther than `distance`
  // (a root, so not below 0) once rooted and rounded as an offer is, so it
  // would not be kept: the float two steps past it, squared in double,
  // leaves room for both roundings. Nothing is surely farther than a
  // distance that is not a number.
  static double SurelyFartherSquared(float distance) {
    if (std::isnan(distance)) return kSurelyOutSquared;
    const double past = std::bit_cast<float>(std::bit_cast<std::uint32_t>(distance) + 2);
    return past * past;
  }

  std::array<Near, CrowdSpacing::kMostNeighbours> kept_;
  std::array<std::uint64_t, CrowdSpacing::kMostNeighbours> ranks_;  // of kept_, by RankOf
  std::size_t count_ = 0;
  std::size_t farthest_ = 0;  // of kept_, once it is full
  // Offers farther than this (squared) are turned away before the root.
  double outSquared_ = kSurelyOutSquared;
  float reach_ = kUnderPersonalSpace;
};

}  // namespace

zx::Vec3 CrowdSpacing::PushByFullWalk(const EnemyActions& self) {
  const zx::Vec3 here = self.transform().position();
  Neighbours neighbours;
  std::uint32_t selfIndex = CrowdGrid::kNotListed;
  const auto& list = EnemyManager::enemyList;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const EnemyActions* other = list[i].get();
    const auto index = static_cast<std::uint32_t>(i);
    if (other == &self && selfIndex == CrowdGrid::kNotListed) selfIndex = index;
    if (!other || other == &self) continue;
    const zx::Vec3 there = other->transform().position();
    neighbours.OfferIfWithin(here, there.x, there.z, index, *other);
  }
  return neighbours.Sum(selfIndex);
}

bool CrowdSpacing::TakesSpace(const EnemyActions& other) {
  return !other.isDead && other.gameObject().activeInHierarchy();
}

std::uint64_t CrowdSpacing::SpaceChanges() {
  // Both only ever grow, so their sum stands still only while both do.
  return EnemyActions::DeathMark::changes() + zx::GameObject::activityChanges();
}

zx::Vec3 CrowdSpacing::Push(const EnemyActions& self) {
  const zx::Vec3 here = self.transform().position();
  if (!std::isfinite(here.x) || !std::isfinite(here.z)) return PushByFullWalk(self);
  const CrowdGrid& grid = CrowdGrid::For(self);
  Neighbours neighbours;
  // With nothing changed since the build, its word on who takes space is
  // the answer: the dead and the switched off are passed over unread, and
  // the nearest need no confirming.
  const bool settled = grid.TookSpaceHolds();
  const std::uint32_t selfIndex = grid.IndexOf(self);
  using Taking = Neighbours::Taking;
  const auto gather = [&](bool trustBuild) {
    const Taking seen = !trustBuild ? Taking::kUnknown : settled ? Taking::kSure : Taking::kSeen;
    grid.ForEachNearest(
        here, selfIndex,
        [&](const CrowdGrid::Entry& entry, const EnemyActions* const& enemy) {
          const float dx = here.x - entry.x, dz = (here.z - entry.z) * kDepthWeight;
          if (!neighbours.InReach(dx, dz) || enemy == &self) return;
          if (entry.tookSpace != 0) {
            neighbours.OfferWithinReach(dx, dz, entry.index, *enemy, seen);
          } else if (!settled || !trustBuild) {
            neighbours.OfferWithinReach(dx, dz, entry.index, *enemy, Taking::kUnknown);
          }
        },
        [&] { return neighbours.Reach(); });
  };
  gather(true);
  // One of the nearest died or was switched off since the build: read them all.
  if (!neighbours.Confirmed()) gather(false);
  return neighbours.Sum(selfIndex);
}
