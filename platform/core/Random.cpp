#include "platform/core/Random.h"

#include <algorithm>
#include <random>

#include "platform/core/Engine.h"

namespace zx {
namespace {
std::mt19937_64& Source() {
  static std::mt19937_64 fallback(0);
  Engine* e = Engine::Current();
  return e ? e->random() : fallback;
}
}  // namespace

float Random::Range(float min, float max) {
  if (max < min) std::swap(min, max);
  if (min == max) return min;
  // Draw on a closed interval: 2^24 steps between the ends.
  const std::uint64_t steps = 1u << 24;
  const std::uint64_t k = std::uniform_int_distribution<std::uint64_t>(0, steps)(Source());
  // In double, so that the top step gives max itself rather than a float
  // rounding just past it or short of it; the clamp covers extreme ranges.
  const double t = static_cast<double>(k) / static_cast<double>(steps);
  const double value = static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * t;
  return std::clamp(static_cast<float>(value), min, max);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(Source());
}

float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace zx
