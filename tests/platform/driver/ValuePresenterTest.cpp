/*
 * Checks how values are made presentable, first single numbers through TidyNumber and then whole
 * values through Present, whose JSON result is compared as dumped text.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/driver/ValuePresenter.h"

namespace zx {
namespace {

TEST(ValuePresenter, FloatsReadAsTheirShortestDecimalAndDoublesStayExact) {
  // Widening 0.1f gives 0.10000000149..., which has to come back as 0.1. The double 0.1 has no
  // exact float equal, so it must pass unchanged, as must 0.1 + 0.2 with its rounding error.
  const struct {
    double number;
    double shown;
  } cases[] = {
      {static_cast<double>(0.1f), 0.1},
      {static_cast<double>(-2.7f), -2.7},
      {static_cast<double>(1.0f / 3.0f), 0.33333334},
      {static_cast<double>(16777216.0f), 16777216.0},
      {static_cast<double>(1e-7f), 1e-7},
      // Not a float: left alone.
      {0.1, 0.1},
      {0.1 + 0.2, 0.1 + 0.2},
      {1.0 / 3.0, 1.0 / 3.0},
  };
  for (const auto& c : cases) EXPECT_EQ(ValuePresenter::TidyNumber(c.number), c.shown) << c.number;
}

TEST(ValuePresenter, PlainValuesShowAsJson) {
  // JSON has no infinity, so null stands in for it. The vector shows that its float parts are
  // tidied too, and that a whole number among them keeps its ".0".
  const struct {
    Value value;
    const char* json;
  } cases[] = {
      {Value(), "null"},
      {Value(true), "true"},
      {Value(std::int64_t{-12}), "-12"},
      {Value(0.25f), "0.25"},
      {Value("caf\xC3\xA9"), "\"caf\xC3\xA9\""},
      {Value(Vec3{0.1f, -1, 3}), "[0.1,-1.0,3.0]"},
      {Value(std::vector<Value>{Value(1), Value("a"), Value(std::vector<Value>{})}), "[1,\"a\",[]]"},
      {Value(std::numeric_limits<double>::infinity()), "null"},
      // Handles that resolve to nothing (no world issues id 0): gone.
      {Value(ObjectId{0, 1, 1}), "false"},
      {Value(ComponentId{0, 1, 1}), "false"},
  };
  for (const auto& c : cases) EXPECT_EQ(ValuePresenter::Present(c.value).dump(), c.json) << c.json;
}

}  // namespace
}  // namespace zx
