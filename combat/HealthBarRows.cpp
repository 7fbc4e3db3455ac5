#include "combat/HealthBarRows.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace {

struct Placed {
  float left, right, bottom, top;
};

bool OverlapsAcross(const Placed& p, float left, float right) {
  return left < p.right + HealthBarRows::kGap && p.left < right + HealthBarRows::kGap;
}

bool OverlapsUpward(const Placed& p, float bottom, float top) {
  return bottom < p.top + HealthBarRows::kGap && p.bottom < top + HealthBarRows::kGap;
}

}  // namespace

std::vector<float> HealthBarRows::Lifts(const std::vector<Bar>& bars) {
  auto sortKey = [&](std::size_t i) {
    const Bar& b = bars[i];
    // A lifted bar goes after the others unless it is lower by more than a row.
    const float stickiness = b.lastLift > 0 ? b.height + kGap : 0;
    return std::make_tuple(b.bottom + stickiness, b.lastLift, i);
  };
  std::vector<std::size_t> order(bars.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return sortKey(a) < sortKey(b); });

  std::vector<float> lifts(bars.size(), 0);
  std::vector<Placed> placed;
  placed.reserve(bars.size());
  for (std::size_t i : order) {
    const Bar& b = bars[i];
    const float left = b.centreX - b.width / 2, right = b.centreX + b.width / 2;
    float bottom = b.bottom;
    // Each pass either finds no bar in the way or moves above one for good,
    // so this ends within as many passes as there are bars placed.
    for (bool moved = true; moved;) {
      moved = false;
      for (const Placed& p : placed) {
        if (!OverlapsAcross(p, left, right) || !OverlapsUpward(p, bottom, bottom + b.height)) continue;
        bottom = p.top + kGap;
        moved = true;
      }
    }
    lifts[i] = bottom - b.bottom;
    placed.push_back({left, right, bottom, bottom + b.height});
  }
  return lifts;
}
