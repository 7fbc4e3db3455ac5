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

double WeightedDepth(float z) { return static_cast<double>(z) * kDepthWeight; }

bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

CrowdGrid grid;
std::uint64_t builds = 0;
}  // namespace

CrowdGrid& CrowdGrid::For(const EnemyActions& self) {
  if (grid.StaleFor(self)) grid.Build();
  return grid;
}

void CrowdGrid::Forget() {
  grid.built_ = false;
  grid.tookSpaceByPlace_.clear();
}

std::int64_t CrowdGrid::StripOf(double weightedZ) {
  return static_cast<std::int64_t>(std::clamp(std::floor(weightedZ / kStripDepth), -kFar, kFar));
}

CrowdGrid::Window CrowdGrid::WindowAround(zx::Vec3 here) {
  const double depth = WeightedDepth(here.z);
  const std::int64_t own = StripOf(depth);
  return {StripOf(depth - kWindowReach), StripOf(depth + kWindowReach), own,
          depth - static_cast<double>(own) * kStripDepth > kStripDepth / 2};
}

bool CrowdGrid::DepthBeyond(zx::Vec3 here, std::int64_t strip, float bound) {
  // The strips at the clamps hold everything beyond them.
  if (strip <= -static_cast<std::int64_t>(kFar) || strip >= static_cast<std::int64_t>(kFar)) return false;
  const double depth = WeightedDepth(here.z);
  const double top = static_cast<double>(strip) * kStripDepth, bottom = top + kStripDepth;
  const double gap = depth < top ? top - depth : (depth > bottom ? depth - bottom : 0);
  // Slack for the float depth differences the caller measures, and for
  // entries binned across a border by the rounding of their strip.
  const double slack = 1e-5 * (1 + std::fabs(depth) + gap);
  return gap - slack > bound;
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
  // What TakesSpace answered at the last build still holds for the same
  // enemy in the same list when nothing that changes it has happened since:
  // then it is not read again (each enemy's own records, scattered).
  const std::uint64_t changes = CrowdSpacing::SpaceChanges();
  const bool carried = changes == spaceChanges_ && listVersion_ == EnemyManager::listVersion &&
                       tookSpaceByPlace_.size() == list.size();
  tookSpaceByPlace_.resize(list.size());
  spaceChanges_ = changes;
  placed_.clear();
  placedStrips_.clear();
  unplaced_.clear();
  for (std::size_t i = 0; i < list.size(); ++i) {
    EnemyActions* enemy = list[i].get();
    if (!enemy) continue;
    const zx::Vec3 at = enemy->transform().position();
    const auto index = static_cast<std::uint32_t>(i);
    Carried& carry = tookSpaceByPlace_[i];
    if (!carried || carry.enemy != enemy) carry = {enemy, CrowdSpacing::TakesSpace(*enemy)};
    const Seen seen{{at.x, at.z, index, carry.tookSpace ? 1u : 0u}, enemy};
    if (enemy->crowdSlot.build != build_) enemy->crowdSlot = {build_, index, at.x, at.z};
    if (std::isfinite(at.x) && std::isfinite(at.z)) {
      placed_.push_back(seen);
      placedStrips_.push_back(StripOf(WeightedDepth(at.z)));
    } else {
      unplaced_.push_back(seen);
    }
  }
  SortPlaced();
  IndexStrips();
  LinkStrips();
  sortedAt_.assign(list.size(), kNotListed);
  for (std::size_t at = 0; at < entries_.size(); ++at) sortedAt_[entries_[at].index] = static_cast<std::uint32_t>(at);
  frame_ = zx::Time::frameCount();
  step_ = zx::Time::physicsStepCount();
  listVersion_ = EnemyManager::listVersion;
  listSize_ = list.size();
  listData_ = list.data();
  built_ = true;
}

void CrowdGrid::SortPlaced() {
  const std::size_t count = placed_.size();
  order_.resize(count);
  const auto [low, high] = std::minmax_element(placedStrips_.begin(), placedStrips_.end());
  const std::int64_t span = count == 0 ? 0 : *high - *low + 1;
  if (count > 0 && span <= static_cast<std::int64_t>(4 * count + 64)) {
    // Strips close together (a street): counted into place, then each strip
    // sorted along the street on its own.
    std::vector<std::uint32_t>& starts = stripStarts_;  // reused as counts here
    starts.assign(static_cast<std::size_t>(span) + 1, 0);
    for (const std::int64_t strip : placedStrips_) ++starts[static_cast<std::size_t>(strip - *low) + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
    for (const std::uint32_t k : InLastOrder())
      order_[next[static_cast<std::size_t>(placedStrips_[k] - *low)]++] = k;
    for (std::size_t s = 0; s + 1 < starts.size(); ++s) SortAlongStreet(starts[s], starts[s + 1]);
  } else {
    std::iota(order_.begin(), order_.end(), 0u);
    std::sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
      return placedStrips_[a] != placedStrips_[b] ? placedStrips_[a] < placedStrips_[b] : placed_[a].entry.x < placed_[b].entry.x;
    });
  }
  entries_.resize(count);
  enemies_.resize(count);
  strips_.resize(count);
  for (std::size_t at = 0; at < count; ++at) {
    const Seen& seen = placed_[order_[at]];
    entries_[at] = seen.entry;
    enemies_[at] = seen.enemy;
    strips_[at] = placedStrips_[order_[at]];
  }
}

const std::vector<std::uint32_t>& CrowdGrid::InLastOrder() {
  // The last build's entries (still in entries_) give the order; those it
  // did not place follow in list order.
  const std::size_t count = placed_.size();
  const std::size_t listSize = EnemyManager::enemyList.size();
  placedByPlace_.assign(listSize, kNotListed);
  for (std::uint32_t k = 0; k < count; ++k) placedByPlace_[placed_[k].entry.index] = k;
  feed_.clear();
  for (const Entry& last : entries_) {
    if (last.index >= listSize) continue;
    std::uint32_t& k = placedByPlace_[last.index];
    if (k == kNotListed) continue;
    feed_.push_back(k);
    k = kNotListed;  // fed once
  }
  for (std::uint32_t k = 0; k < count; ++k)
    if (placedByPlace_[placed_[k].entry.index] != kNotListed) feed_.push_back(k);
  return feed_;
}

void CrowdGrid::SortAlongStreet(std::size_t begin, std::size_t end) {
  const auto before = [this](std::uint32_t a, std::uint32_t b) { return placed_[a].entry.x < placed_[b].entry.x; };
  // Bodies move little between builds, so the last order is nearly right:
  // an insertion sort puts it right in about one pass. One too far off
  // (the first build, a crowd rearranged) is sorted outright.
  std::size_t shifts = 0;
  const std::size_t most = 8 * (end - begin) + 64;
  for (std::size_t at = begin + 1; at < end; ++at) {
    const std::uint32_t k = order_[at];
    std::size_t to = at;
    for (; to > begin && before(k, order_[to - 1]); --to) order_[to] = order_[to - 1];
    order_[to] = k;
    shifts += at - to;
    if (shifts > most) {
      std::sort(order_.begin() + static_cast<std::ptrdiff_t>(begin), order_.begin() + static_cast<std::ptrdiff_t>(end),
                before);
      return;
    }
  }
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

void CrowdGrid::LinkStrips() {
  below_.clear();
  above_.clear();
  if (stripStarts_.empty()) return;
  below_.resize(entries_.size());
  above_.resize(entries_.size());
  // One merge of each pair of neighbouring strips, both sorted along the street.
  const auto link = [this](std::size_t from, std::size_t to, std::size_t into, std::size_t intoEnd,
                           std::vector<std::uint32_t>& out) {
    std::size_t at = into;
    for (std::size_t k = from; k < to; ++k) {
      while (at < intoEnd && entries_[at].x < entries_[k].x) ++at;
      out[k] = static_cast<std::uint32_t>(at);
    }
  };
  const std::size_t strips = stripStarts_.size() - 1;
  for (std::size_t k = 0; k < strips; ++k) {
    const std::size_t begin = stripStarts_[k], end = stripStarts_[k + 1];
    if (k + 1 < strips) link(begin, end, end, stripStarts_[k + 2], above_);
    if (k > 0) link(begin, end, stripStarts_[k - 1], begin, below_);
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

bool CrowdGrid::TookSpaceHolds() const { return spaceChanges_ == CrowdSpacing::SpaceChanges(); }

std::uint32_t CrowdGrid::IndexOf(const EnemyActions& self) const {
  return self.crowdSlot.build == build_ ? self.crowdSlot.index : kNotListed;
}
