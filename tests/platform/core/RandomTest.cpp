// The engine's seedable random source.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

// Builds an engine from a seed and then draws through the static Random calls, which take their
// sequence from that engine, so the engine has to exist before the first draw. The tests compare
// whole sequences for repeatability and then probe the limits: float ranges may return either
// bound, while integer ranges leave out their maximum. Bounds that are equal or swapped still have
// to give a defined result.
std::vector<float> Draws(std::uint64_t seed) {
  Engine engine(testsupport::QuietOptions(seed));
  std::vector<float> out;
  for (int i = 0; i < 50; ++i) out.push_back(Random::Range(-3.0f, 8.0f));
  for (int i = 0; i < 50; ++i) out.push_back(static_cast<float>(Random::Range(0, 1000)));
  for (int i = 0; i < 50; ++i) out.push_back(Random::value());
  return out;
}

TEST(CoreRandom, TheSameSeedRepeatsTheSequence) {
  EXPECT_EQ(Draws(42), Draws(42));
  EXPECT_NE(Draws(42), Draws(43));
}

// With libstdc++'s distributions these seeds make the first draw of a float
// range land exactly on an end: the lowest and the highest of its steps.
constexpr std::uint64_t kSeedForLowestStep = 5322908;
constexpr std::uint64_t kSeedForHighestStep = 3138459;

struct FloatRange {
  float min, max;
};

TEST(CoreRandom, FloatRangesStayWithinBothBoundsAndReachThem) {
  // Most of these bounds have no exact float value, and the last range mixes very different sizes:
  // near 3e7 neighbouring floats are 2 apart. Scaling a draw to such a range can round past an end
  // unless the result is kept inside.
  const FloatRange ranges[] = {{0.0f, 1.0f}, {-100.7f, 0.3f}, {-1.3f, 2.9f}, {0.1f, 0.7f}, {1e-3f, 3e7f}};
  for (const FloatRange& r : ranges) {
    SCOPED_TRACE(testing::Message() << "[" << r.min << ", " << r.max << "]");
    {
      // The seeds are chosen for the first draw only, so each check needs a new engine.
      Engine engine(testsupport::QuietOptions(kSeedForHighestStep));
      EXPECT_EQ(Random::Range(r.min, r.max), r.max);
    }
    {
      Engine engine(testsupport::QuietOptions(kSeedForLowestStep));
      EXPECT_EQ(Random::Range(r.min, r.max), r.min);
    }
    Engine engine(testsupport::QuietOptions(7));
    for (int i = 0; i < 10000; ++i) {
      const float v = Random::Range(r.min, r.max);
      ASSERT_GE(v, r.min);
      ASSERT_LE(v, r.max);
    }
  }
}

TEST(CoreRandom, SwappedOrEqualFloatBoundsStillGiveAValueBetweenThem) {
  Engine engine(testsupport::QuietOptions(7));
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
  for (int i = 0; i < 1000; ++i) {
    const float v = Random::Range(5.0f, -5.0f);
    ASSERT_GE(v, -5.0f);
    ASSERT_LE(v, 5.0f);
  }
}

TEST(CoreRandom, IntegerRangesExcludeTheirMaximum) {
  struct Case {
    int min, max;
    std::set<int> all;  // every value the range can give
  };
  // The last two ranges hold no value below their maximum: {4, 4} is empty and {9, 2} is reversed.
  // Both must give their minimum, 4 and 9.
  const Case cases[] = {{0, 3, {0, 1, 2}}, {-2, 1, {-2, -1, 0}}, {5, 6, {5}}, {4, 4, {4}}, {9, 2, {9}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
    Engine engine(testsupport::QuietOptions(11));
    std::set<int> seen;
    // With at most three possible values, 2000 draws are ample to meet each one, and the set also
    // exposes a value that should not occur.
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(c.min, c.max));
    EXPECT_EQ(seen, c.all);
  }
}

}  // namespace
}  // namespace zx
