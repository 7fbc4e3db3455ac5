/*
 * Checks how far overlapping health bars are raised, using plain numbers with neither engine nor
 * window. Bars are made with At and passed to HealthBarRows::Lifts, which answers with one lift
 * per bar in the same order. The table runs single layouts and compares them with expected rows,
 * while a separate test feeds last frame's lift back in to see that bars do not swap places over
 * small differences.
 */
#include "combat/HealthBarRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace combattest {
namespace {

using Bar = HealthBarRows::Bar;

// Width and height keep the defaults of Bar, so the distances in the cases are to be read against
// those.
Bar At(float x, float bottom, float lastLift = 0) {
  Bar b;
  b.centreX = x;
  b.bottom = bottom;
  b.lastLift = lastLift;
  return b;
}

// Bars are centred in x but measured from the bottom in height, so half the width goes to each
// side and the whole height goes up. The gap is not included: this tests for real overlap.
bool Overlap(const Bar& a, float liftA, const Bar& b, float liftB) {
  const float aBottom = a.bottom + liftA, bBottom = b.bottom + liftB;
  return a.centreX - a.width / 2 < b.centreX + b.width / 2 && b.centreX - b.width / 2 < a.centreX + a.width / 2 &&
         aBottom < bBottom + b.height && bBottom < aBottom + a.height;
}

TEST(HealthBarRows, NoTwoBarsOverlapAndEachBarMovesOnlyUp) {
  struct Case {
    const char* what;
    std::vector<Bar> bars;
    std::vector<float> expected;  // lifts in rows of bar height plus gap (-1: only checked for overlaps)
  };
  const float row = Bar{}.height + HealthBarRows::kGap;
  // In the chain, the bar at 0.9 collides with the one at 0 and goes up a row. The one at 1.8 is
  // 0.9 from the lifted bar but 1.8 from the first, so it fits in the rest row. The fourth bar at
  // 0.45 then meets both lower rows and lands in row 2.
  const Case cases[] = {
      {"bars far apart stay where they are", {At(0, 2), At(3, 2), At(-3, 2.1f)}, {0, 0, 0}},
      {"two on top of each other: the second goes a row up", {At(0, 2), At(0.1f, 2)}, {0, 1}},
      {"a crowd of four in range stacks into four rows",
       {At(0, 2), At(0.3f, 2), At(-0.3f, 2), At(0.6f, 2)},
       {0, 1, 2, 3}},
      {"the nearer unit's bar (lower on the screen) keeps its place", {At(0, 2.1f), At(0.2f, 2)}, {-1, 0}},
      {"a bar already above the one in the way stays put", {At(0, 2), At(0.2f, 2 + 2 * row)}, {0, 0}},
      {"a chain: the middle bar goes up, the outer ones share the rest row", {At(0, 2), At(0.9f, 2), At(1.8f, 2)},
       {0, 1, 0}},
      {"a bar lifted out of one's way into another's goes up again",
       {At(0, 2), At(0.9f, 2), At(1.8f, 2), At(0.45f, 2)},
       {0, 1, 0, 2}},
      {"bars side by side within the gap are kept apart", {At(0, 2), At(1.0f + HealthBarRows::kGap / 2, 2)}, {0, 1}},
      {"bars beside each other past the gap share a row", {At(0, 2), At(1.1f, 2)}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<float> lifts = HealthBarRows::Lifts(c.bars);
    ASSERT_EQ(lifts.size(), c.bars.size());
    for (std::size_t i = 0; i < lifts.size(); ++i) {
      EXPECT_GE(lifts[i], 0) << i;
      // In the case marked -1 the unit's own height also counts, so the lift is not a whole number
      // of rows and only the overlap check applies.
      if (c.expected[i] >= 0) {
        EXPECT_NEAR(lifts[i], c.expected[i] * row, 1e-4f) << i;
      }
      for (std::size_t j = i + 1; j < lifts.size(); ++j)
        EXPECT_FALSE(Overlap(c.bars[i], lifts[i], c.bars[j], lifts[j])) << i << " and " << j;
    }
  }
}

TEST(HealthBarRows, ALiftedBarKeepsItsRowUntilTheOtherIsClearlyHigher) {
  const float row = Bar{}.height + HealthBarRows::kGap;
  // Two units walking past each other at nearly the same height: bar 0 was lifted last frame.
  std::vector<Bar> bars{At(0, 2.0f, row), At(0.2f, 2.05f)};
  std::vector<float> lifts = HealthBarRows::Lifts(bars);
  // The other bar rests 0.05 higher, so staying above it takes a whole row plus that difference: a
  // lift of about row + 0.05.
  EXPECT_GT(lifts[0], row) << "no swap for a small difference: still above the other";
  EXPECT_FLOAT_EQ(lifts[1], 0);
  // Once the other stands higher by more than a row, the lower bar takes the rest place.
  bars[1].bottom = 2.0f + row + 0.01f;
  // Bar 0 still reports a last lift of one row, so this shows that the memory gives way once the
  // difference is large enough.
  lifts = HealthBarRows::Lifts(bars);
  EXPECT_FLOAT_EQ(lifts[0], 0);
  EXPECT_NEAR(lifts[1], 0, 1e-4f) << "already clear of it";
}

// An empty list is valid input and gives an empty result.
TEST(HealthBarRows, NoBarsNoLifts) { EXPECT_TRUE(HealthBarRows::Lifts({}).empty()); }

}  // namespace
}  // namespace combattest
