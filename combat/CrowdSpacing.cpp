#include "combat/CrowdSpacing.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <span>
#include <vector>

#include "combat/CrowdGrid.h"
#include "combat/EnemyActions.h"
#include "combat/EnemyManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace {

// Above this squared distance (a hair over personal space squared, far more
// than hypot's rounding) a neighbour is out of reach without taking the root.
constexpr double kSurelyOutSquared =
    static_cast<double>(CrowdSpacing::kPersonalSpace) * CrowdSpacing::kPersonalSpace * (1 + 1e-5);

// A neighbour within personal space, and where it stands in the list.
struct Near {
  float dx, dz, distance;
  std::uint32_t index = 0;
};

// Whether one at `there` is within personal space of `here`; if so `near`
// holds how far. Written so that a distance that is not a number is never
// rejected before the root.
inline bool Within(zx::Vec3 here, float thereX, float thereZ, Near& near) {
  const float dx = here.x - thereX, dz = (here.z - thereZ) * CrowdSpacing::kDepthWeight;
  if (std::fabs(dx) >= CrowdSpacing::kPersonalSpace || std::fabs(dz) >= CrowdSpacing::kPersonalSpace) return false;
  if (static_cast<double>(dx) * dx + static_cast<double>(dz) * dz > kSurelyOutSquared) return false;
  const float distance = std::hypot(dx, dz);
  if (distance >= CrowdSpacing::kPersonalSpace) return false;
  near.dx = dx;
  near.dz = dz;
  near.distance = distance;
  return true;
}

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

bool TakesSpace(const EnemyActions& other) { return !other.isDead && other.gameObject().activeInHierarchy(); }

zx::Vec3 Capped(zx::Vec3 push) {
  const float length = std::hypot(push.x, push.z);
  return length > 1 ? push / length : push;
}

// The neighbours of the enemy being pushed, put back into list order: each
// is kept at its place in the list and marked in a bit set, which is read in
// order (a few words for a crowd of thousands); a sort takes over when the
// neighbours are few for the stretch of the list they span.
class InListOrder {
public:
  void Reset(std::size_t listSize) {
    if (byIndex_.size() < listSize) byIndex_.resize(listSize);
    marks_.resize(std::max(marks_.size(), (listSize + 63) / 64));
    count_ = 0;
    first_ = UINT32_MAX;
    last_ = 0;
  }
  // The slot for a candidate, kept by Keep once it proves a neighbour.
  Near& Next() {
    if (found_.size() == count_) found_.emplace_back();
    return found_[count_];
  }
  void Keep() {
    const std::uint32_t index = found_[count_++].index;
    first_ = std::min(first_, index);
    last_ = std::max(last_, index);
  }
  template <class Visit>
  void ForEach(Visit visit) {
    if (count_ == 0) return;
    const auto found = std::span(found_).first(count_);
    const std::size_t firstWord = first_ / 64, lastWord = last_ / 64;
    if (lastWord - firstWord > 8 * count_) {
      std::sort(found.begin(), found.end(), [](const Near& a, const Near& b) { return a.index < b.index; });
      for (const Near& near : found) visit(near);
      return;
    }
    for (const Near& near : found) {
      byIndex_[near.index] = near;
      marks_[near.index / 64] |= std::uint64_t{1} << (near.index % 64);
    }
    for (std::size_t word = firstWord; word <= lastWord; ++word) {
      for (std::uint64_t bits = marks_[word]; bits != 0; bits &= bits - 1)
        visit(byIndex_[word * 64 + static_cast<std::size_t>(std::countr_zero(bits))]);
      marks_[word] = 0;
    }
  }

private:
  std::vector<Near> found_, byIndex_;
  std::vector<std::uint64_t> marks_;
  std::size_t count_ = 0;
  std::uint32_t first_ = UINT32_MAX, last_ = 0;
};

InListOrder neighbours;

}  // namespace

zx::Vec3 CrowdSpacing::PushByFullWalk(const EnemyActions& self) {
  const zx::Vec3 here = self.transform().position();
  zx::Vec3 push{};
  bool selfSeen = false;
  for (const zx::Ref<EnemyActions>& ref : EnemyManager::enemyList) {
    const EnemyActions* other = ref.get();
    if (other == &self) selfSeen = true;
    if (!other || other == &self) continue;
    const zx::Vec3 there = other->transform().position();
    if (Near near; Within(here, there.x, there.z, near) && TakesSpace(*other)) Add(push, near, selfSeen);
  }
  return Capped(push);
}

zx::Vec3 CrowdSpacing::Push(const EnemyActions& self) {
  const zx::Vec3 here = self.transform().position();
  if (!std::isfinite(here.x) || !std::isfinite(here.z)) return PushByFullWalk(self);
  const CrowdGrid& grid = CrowdGrid::For(self);
  neighbours.Reset(EnemyManager::enemyList.size());
  grid.ForEachNear(here, [&](const CrowdGrid::Entry& entry) {
    if (entry.enemy == &self) return;
    Near& near = neighbours.Next();
    if (!Within(here, entry.x, entry.z, near) || !TakesSpace(*entry.enemy)) return;
    near.index = entry.index;
    neighbours.Keep();
  });
  // Summed in list order, as the walk over the whole list sums them.
  const std::uint32_t selfIndex = grid.IndexOf(self);
  zx::Vec3 push{};
  neighbours.ForEach(
      [&](const Near& near) { Add(push, near, selfIndex != CrowdGrid::kNotListed && near.index > selfIndex); });
  return Capped(push);
}
