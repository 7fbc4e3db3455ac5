#include "combat/CrowdGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "combat/CrowdSpacing.h"
#include "combat/EnemyActions.h"
#include "combat/EnemyManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace {
// Wider than personal space by far more than any rounding of a distance, so
// every neighbour closer than it lies in the next cell at most.
constexpr double kCell = CrowdSpacing::kPersonalSpace * 1.1;
// Cell coordinates are clamped to +-kFar, so that a far-off body still gets a
// cell (clamping keeps neighbours neighbours); a row spans more than that.
constexpr std::int64_t kFar = std::int64_t{1} << 28;
constexpr std::int64_t kRowSpan = std::int64_t{1} << 30;

std::int64_t CellCoordinate(double scaled) {
  return static_cast<std::int64_t>(std::clamp(std::floor(scaled / kCell), static_cast<double>(-kFar),
                                              static_cast<double>(kFar)));
}
std::int64_t Column(float x) { return CellCoordinate(x); }
std::int64_t Row(float z) { return CellCoordinate(static_cast<double>(z) * CrowdSpacing::kDepthWeight); }
std::int64_t CellOf(float x, float z) { return Row(z) * kRowSpan + Column(x); }

bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

bool ByCell(const CrowdGrid::Entry& a, const CrowdGrid::Entry& b) {
  return a.cell != b.cell ? a.cell < b.cell : a.index < b.index;
}
bool ByEnemy(const CrowdGrid::Entry& a, const CrowdGrid::Entry& b) {
  return a.enemy != b.enemy ? std::less<>{}(a.enemy, b.enemy) : a.index < b.index;
}

CrowdGrid grid;
}  // namespace

CrowdGrid& CrowdGrid::For(const EnemyActions& self) {
  if (grid.StaleFor(self)) grid.Build();
  return grid;
}

void CrowdGrid::Forget() { grid.built_ = false; }

bool CrowdGrid::StaleFor(const EnemyActions& self) const {
  const auto& list = EnemyManager::enemyList;
  if (!built_ || frame_ != zx::Time::frameCount() || step_ != zx::Time::physicsStepCount() ||
      listVersion_ != EnemyManager::listVersion || listSize_ != list.size() || listData_ != list.data())
    return true;
  const std::uint32_t index = IndexOf(self);
  if (index == kNotListed) return false;
  const zx::Vec3 here = self.transform().position();
  const auto it = std::lower_bound(byEnemy_.begin(), byEnemy_.end(), Entry{0, index, 0, 0, &self}, ByEnemy);
  return !SameBits(it->x, here.x) || !SameBits(it->z, here.z);
}

void CrowdGrid::Build() {
  const auto& list = EnemyManager::enemyList;
  cells_.clear();
  unplaced_.clear();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const EnemyActions* enemy = list[i].get();
    if (!enemy) continue;
    const zx::Vec3 at = enemy->transform().position();
    const Entry entry{0, static_cast<std::uint32_t>(i), at.x, at.z, enemy};
    if (std::isfinite(at.x) && std::isfinite(at.z))
      cells_.emplace_back(entry).cell = CellOf(at.x, at.z);
    else
      unplaced_.push_back(entry);
  }
  std::sort(cells_.begin(), cells_.end(), ByCell);
  byEnemy_.assign(cells_.begin(), cells_.end());
  byEnemy_.insert(byEnemy_.end(), unplaced_.begin(), unplaced_.end());
  std::sort(byEnemy_.begin(), byEnemy_.end(), ByEnemy);
  frame_ = zx::Time::frameCount();
  step_ = zx::Time::physicsStepCount();
  listVersion_ = EnemyManager::listVersion;
  listSize_ = list.size();
  listData_ = list.data();
  built_ = true;
}

std::uint32_t CrowdGrid::IndexOf(const EnemyActions& self) const {
  const auto it = std::lower_bound(byEnemy_.begin(), byEnemy_.end(), Entry{0, 0, 0, 0, &self}, ByEnemy);
  return it != byEnemy_.end() && it->enemy == &self ? it->index : kNotListed;
}

void CrowdGrid::AddRow(std::int64_t row, std::int64_t column) {
  const Entry from{row * kRowSpan + column - 1, 0, 0, 0, nullptr};
  const std::int64_t last = row * kRowSpan + column + 1;
  for (auto it = std::lower_bound(cells_.begin(), cells_.end(), from, ByCell); it != cells_.end() && it->cell <= last;
       ++it)
    around_.push_back(&*it);
}

const std::vector<const CrowdGrid::Entry*>& CrowdGrid::Around(zx::Vec3 here) {
  around_.clear();
  const std::int64_t row = Row(here.z), column = Column(here.x);
  for (std::int64_t r = row - 1; r <= row + 1; ++r) AddRow(r, column);
  for (const Entry& entry : unplaced_) around_.push_back(&entry);
  std::sort(around_.begin(), around_.end(), [](const Entry* a, const Entry* b) { return a->index < b->index; });
  return around_;
}
