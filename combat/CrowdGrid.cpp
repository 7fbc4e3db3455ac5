#include "combat/CrowdGrid.h"

#include <bit>
#include <cmath>
#include <limits>

#include "combat/CrowdSpacing.h"
#include "combat/EnemyActions.h"
#include "combat/EnemyManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace {
constexpr double kReach = CrowdSpacing::kPersonalSpace;
constexpr double kDepthWeight = CrowdSpacing::kDepthWeight;
// A window a little wider than personal space, by far more than any rounding
// of a distance, so it holds every neighbour within it.
constexpr double kWindowReach = kReach * 1.01;
constexpr double kStripDepth = kReach / 2;  // in weighted depth
// Strips are clamped to +-kFar, so that a far-off body still gets one
// (clamping keeps neighbours in neighbouring strips).
constexpr double kFar = 1 << 30;

float Below(double v) { return std::nextafter(static_cast<float>(v), -std::numeric_limits<float>::infinity()); }
float Above(double v) { return std::nextafter(static_cast<float>(v), std::numeric_limits<float>::infinity()); }
double WeightedDepth(float z) { return static_cast<double>(z) * kDepthWeight; }

bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

bool AlongStrips(const CrowdGrid::Entry& a, const CrowdGrid::Entry& b) {
  return a.strip != b.strip ? a.strip < b.strip : a.x < b.x;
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

std::int64_t CrowdGrid::StripOf(double weightedZ) {
  return static_cast<std::int64_t>(std::clamp(std::floor(weightedZ / kStripDepth), -kFar, kFar));
}

CrowdGrid::Window CrowdGrid::WindowAround(zx::Vec3 here) {
  const double depth = WeightedDepth(here.z);
  return {StripOf(depth - kWindowReach), StripOf(depth + kWindowReach), Below(here.x - kWindowReach),
          Above(here.x + kWindowReach)};
}

bool CrowdGrid::StaleFor(const EnemyActions& self) const {
  const auto& list = EnemyManager::enemyList;
  if (!built_ || frame_ != zx::Time::frameCount() || step_ != zx::Time::physicsStepCount() ||
      listVersion_ != EnemyManager::listVersion || listSize_ != list.size() || listData_ != list.data())
    return true;
  const auto it = std::lower_bound(byEnemy_.begin(), byEnemy_.end(), Entry{0, 0, 0, 0, &self}, ByEnemy);
  if (it == byEnemy_.end() || it->enemy != &self) return false;
  const zx::Vec3 here = self.transform().position();
  return !SameBits(it->x, here.x) || !SameBits(it->z, here.z);
}

void CrowdGrid::Build() {
  const auto& list = EnemyManager::enemyList;
  strips_.clear();
  unplaced_.clear();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const EnemyActions* enemy = list[i].get();
    if (!enemy) continue;
    const zx::Vec3 at = enemy->transform().position();
    const Entry entry{0, at.x, at.z, static_cast<std::uint32_t>(i), enemy};
    if (std::isfinite(at.x) && std::isfinite(at.z))
      strips_.emplace_back(entry).strip = StripOf(WeightedDepth(at.z));
    else
      unplaced_.push_back(entry);
  }
  std::sort(strips_.begin(), strips_.end(), AlongStrips);
  IndexStrips();
  byEnemy_.assign(strips_.begin(), strips_.end());
  byEnemy_.insert(byEnemy_.end(), unplaced_.begin(), unplaced_.end());
  std::sort(byEnemy_.begin(), byEnemy_.end(), ByEnemy);
  frame_ = zx::Time::frameCount();
  step_ = zx::Time::physicsStepCount();
  listVersion_ = EnemyManager::listVersion;
  listSize_ = list.size();
  listData_ = list.data();
  built_ = true;
}

void CrowdGrid::IndexStrips() {
  stripStarts_.clear();
  if (strips_.empty()) return;
  firstStrip_ = strips_.front().strip;
  const std::int64_t span = strips_.back().strip - firstStrip_ + 1;
  if (span > static_cast<std::int64_t>(4 * strips_.size() + 64)) return;
  stripStarts_.assign(static_cast<std::size_t>(span) + 1, 0);
  std::size_t at = 0;
  for (std::int64_t k = 0; k <= span; ++k) {
    while (at < strips_.size() && strips_[at].strip < firstStrip_ + k) ++at;
    stripStarts_[static_cast<std::size_t>(k)] = static_cast<std::uint32_t>(at);
  }
}

CrowdGrid::Run CrowdGrid::Strip(std::int64_t strip) const {
  if (stripStarts_.empty()) {
    const auto [begin, end] = std::equal_range(strips_.begin(), strips_.end(), Entry{strip, 0, 0, 0, nullptr},
                                               [](const Entry& a, const Entry& b) { return a.strip < b.strip; });
    return {begin, end};
  }
  const std::int64_t k = strip - firstStrip_;
  if (k < 0 || k + 1 >= static_cast<std::int64_t>(stripStarts_.size())) return {strips_.end(), strips_.end()};
  return {strips_.begin() + stripStarts_[static_cast<std::size_t>(k)],
          strips_.begin() + stripStarts_[static_cast<std::size_t>(k) + 1]};
}

std::uint32_t CrowdGrid::IndexOf(const EnemyActions& self) const {
  const auto it = std::lower_bound(byEnemy_.begin(), byEnemy_.end(), Entry{0, 0, 0, 0, &self}, ByEnemy);
  return it != byEnemy_.end() && it->enemy == &self ? it->index : kNotListed;
}
