#include "combat/CrowdSpacing.h"

#include <cmath>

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

// Adds the push of one neighbour at `there` to `push`; `selfSeen` tells
// whether it comes after `self` in the list. `takesSpace` is asked only of a
// neighbour within reach.
template <class TakesSpace>
void AddNeighbour(zx::Vec3& push, zx::Vec3 here, float thereX, float thereZ, bool selfSeen, TakesSpace takesSpace) {
  const float dx = here.x - thereX, dz = (here.z - thereZ) * CrowdSpacing::kDepthWeight;
  // Written so that a distance that is not a number is never rejected here.
  if (std::fabs(dx) >= CrowdSpacing::kPersonalSpace || std::fabs(dz) >= CrowdSpacing::kPersonalSpace) return;
  if (static_cast<double>(dx) * dx + static_cast<double>(dz) * dz > kSurelyOutSquared) return;
  const float distance = std::hypot(dx, dz);
  if (distance >= CrowdSpacing::kPersonalSpace || !takesSpace()) return;
  const float overlap = 1 - distance / CrowdSpacing::kPersonalSpace;
  // Two at the same spot part along the street, by their order in the list.
  if (distance < 1e-4f) {
    push.x += (selfSeen ? -1.0f : 1.0f) * overlap;
    return;
  }
  push.x += dx / distance * overlap;
  push.z += dz / distance * overlap / CrowdSpacing::kDepthWeight;
}

bool TakesSpace(const EnemyActions& other) { return !other.isDead && other.gameObject().activeInHierarchy(); }

zx::Vec3 Capped(zx::Vec3 push) {
  const float length = std::hypot(push.x, push.z);
  return length > 1 ? push / length : push;
}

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
    AddNeighbour(push, here, there.x, there.z, selfSeen, [other] { return TakesSpace(*other); });
  }
  return Capped(push);
}

zx::Vec3 CrowdSpacing::Push(const EnemyActions& self) {
  const zx::Vec3 here = self.transform().position();
  if (!std::isfinite(here.x) || !std::isfinite(here.z)) return PushByFullWalk(self);
  CrowdGrid& grid = CrowdGrid::For(self);
  const std::uint32_t selfIndex = grid.IndexOf(self);
  zx::Vec3 push{};
  for (const CrowdGrid::Entry* entry : grid.Around(here)) {
    if (entry->enemy == &self) continue;
    const bool selfSeen = selfIndex != CrowdGrid::kNotListed && entry->index > selfIndex;
    AddNeighbour(push, here, entry->x, entry->z, selfSeen, [entry] { return TakesSpace(*entry->enemy); });
  }
  return Capped(push);
}
