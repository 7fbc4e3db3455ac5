#include "combat/CrowdGrid.h"

#include <bit>
#include <cmath>
#include <limits>
#include <numeric>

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

CrowdGrid grid;
std::uint64_t builds = 0;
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
  if (self.crowdSlot.build != build_) return false;  // not listed
  const zx::Vec3 here = self.transform().position();
  return !SameBits(self.crowdSlot.x, here.x) || !SameBits(self.crowdSlot.z, here.z);
}

void CrowdGrid::Build() {
  build_ = ++builds;
  const auto& list = EnemyManager::enemyList;
  std::vector<Entry> placed;
  std::vector<std::int64_t> strips;
  placed.reserve(list.size());
  strips.reserve(list.size());
  unplaced_.clear();
  for (std::size_t i = 0; i < list.size(); ++i) {
    EnemyActions* enemy = list[i].get();
    if (!enemy) continue;
    const zx::Vec3 at = enemy->transform().position();
    const Entry entry{at.x, at.z, static_cast<std::uint32_t>(i), enemy};
    if (enemy->crowdSlot.build != build_) enemy->crowdSlot = {build_, entry.index, at.x, at.z};
    if (std::isfinite(at.x) && std::isfinite(at.z)) {
      placed.push_back(entry);
      strips.push_back(StripOf(WeightedDepth(at.z)));
    } else {
      unplaced_.push_back(entry);
    }
  }
  std::vector<std::uint32_t> order(placed.size());
  std::iota(order.begin(), order.end(), 0u);
  std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    return strips[a] != strips[b] ? strips[a] < strips[b] : placed[a].x < placed[b].x;
  });
  entries_.clear();
  xs_.clear();
  strips_.clear();
  for (const std::uint32_t k : order) {
    entries_.push_back(placed[k]);
    xs_.push_back(placed[k].x);
    strips_.push_back(strips[k]);
  }
  IndexStrips();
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
  firstStrip_ = strips_.front();
  const std::int64_t span = strips_.back() - firstStrip_ + 1;
  if (span > static_cast<std::int64_t>(4 * strips_.size() + 64)) return;
  stripStarts_.assign(static_cast<std::size_t>(span) + 1, 0);
  std::size_t at = 0;
  for (std::int64_t k = 0; k <= span; ++k) {
    while (at < strips_.size() && strips_[at] < firstStrip_ + k) ++at;
    stripStarts_[static_cast<std::size_t>(k)] = static_cast<std::uint32_t>(at);
  }
}

std::pair<std::size_t, std::size_t> CrowdGrid::Strip(std::int64_t strip) const {
  if (stripStarts_.empty()) {
    const auto [begin, end] = std::equal_range(strips_.begin(), strips_.end(), strip);
    return {static_cast<std::size_t>(begin - strips_.begin()), static_cast<std::size_t>(end - strips_.begin())};
  }
  const std::int64_t k = strip - firstStrip_;
  if (k < 0 || k + 1 >= static_cast<std::int64_t>(stripStarts_.size())) return {0, 0};
  return {stripStarts_[static_cast<std::size_t>(k)], stripStarts_[static_cast<std::size_t>(k) + 1]};
}

std::uint32_t CrowdGrid::IndexOf(const EnemyActions& self) const {
  return self.crowdSlot.build == build_ ? self.crowdSlot.index : kNotListed;
}
