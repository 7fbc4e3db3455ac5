// Capsules against boxes, where the distance from the box along the capsule's
// segment decides: touching faces, edges and corners, segments that end near
// the box or cross it, and random pairs checked against a dense sampling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/physics/CollisionShape.h"

namespace zx {
namespace {

struct CapsuleCase {
  const char* what;
  Vec3 a, b;
  float radius;
  bool overlaps;
};

TEST(CapsuleAgainstBox, TouchingAndMissingByATiny) {
  const CollisionShape box = CollisionShape::Box({0, 0, 0}, {0.5f, 0.5f, 0.5f});
  const float diagonal = 0.3f / std::sqrt(2.0f);  // from an edge to a parallel line at 45 degrees
  const CapsuleCase cases[] = {
      {"lying on the top face", {-2, 0.8f, 0}, {2, 0.8f, 0}, 0.3f, true},
      {"just above the top face", {-2, 0.801f, 0}, {2, 0.801f, 0}, 0.3f, false},
      {"along an edge, touching", {0.5f + diagonal - 1e-4f, 0.5f + diagonal - 1e-4f, -3}, {0.5f + diagonal - 1e-4f, 0.5f + diagonal - 1e-4f, 3}, 0.3f, true},
      {"along an edge, apart", {0.5f + diagonal + 1e-3f, 0.5f + diagonal + 1e-3f, -3}, {0.5f + diagonal + 1e-3f, 0.5f + diagonal + 1e-3f, 3}, 0.3f, false},
      {"ending short of a face", {0.9f, 0, 0}, {3, 0, 0}, 0.4f, true},
      {"ending a little further", {0.91f, 0, 0}, {3, 0, 0}, 0.4f, false},
      {"crossing the box, no radius", {-2, -2, -2}, {2, 2, 2}, 0, true},
      {"passing a corner diagonally", {1.5f, 0.5f, 0.5f}, {0.5f, 1.5f, 0.5f}, 0.71f, true},
      {"passing a corner further out", {1.5f, 0.5f, 0.5f}, {0.5f, 1.5f, 0.5f}, 0.70f, false},
      {"a sphere at a corner", {1, 1, 1}, {1, 1, 1}, 0.87f, true},
      {"a sphere off a corner", {1, 1, 1}, {1, 1, 1}, 0.86f, false},
      {"a long segment, its nearest point in the middle", {-50, 0.6f, 49}, {50, 0.6f, -51}, 0.11f, true},
  };
  for (const CapsuleCase& c : cases) {
    const CollisionShape capsule = CollisionShape::Capsule(c.a, c.b, c.radius);
    EXPECT_EQ(capsule.Overlaps(box), c.overlaps) << c.what;
    EXPECT_EQ(box.Overlaps(capsule), c.overlaps) << c.what << ", asked the other way";
  }
}

float PointBoxDistance(Vec3 p, const CollisionShape& box) {
  const Vec3 lo = box.center - box.halfExtents, hi = box.center + box.halfExtents;
  const Vec3 d = p - Vec3{Clamp(p.x, lo.x, hi.x), Clamp(p.y, lo.y, hi.y), Clamp(p.z, lo.z, hi.z)};
  return d.Length();
}

TEST(CapsuleAgainstBox, AgreesWithADenseSamplingOfTheSegment) {
  std::mt19937 random(3);
  const auto f = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
  constexpr int kSamples = 4000;
  int checked = 0;
  for (int pair = 0; pair < 2000; ++pair) {
    const CollisionShape box = CollisionShape::Box({f(-2, 2), f(-2, 2), f(-2, 2)}, {f(0, 2), f(0, 2), f(0, 2)});
    const Vec3 a{f(-5, 5), f(-5, 5), f(-5, 5)};
    const Vec3 b = pair % 5 == 0 ? a : Vec3{f(-5, 5), f(-5, 5), f(-5, 5)};
    float nearest = std::min(PointBoxDistance(a, box), PointBoxDistance(b, box));
    for (int i = 1; i < kSamples; ++i)
      nearest = std::min(nearest, PointBoxDistance(Vec3::Lerp(a, b, static_cast<float>(i) / kSamples), box));
    // The true distance lies within half a sample step below the sampled one.
    const float step = Vec3::Distance(a, b) / kSamples;
    const float radius = std::max(0.0f, nearest + f(-0.2f, 0.2f));
    const float reach = radius + CollisionShape::kContactSlop;
    if (std::fabs(nearest - reach) < step + 1e-4f) continue;  // too close to call by sampling
    ++checked;
    EXPECT_EQ(CollisionShape::Capsule(a, b, radius).Overlaps(box), nearest <= reach)
        << "pair " << pair << ": sampled distance " << nearest << ", radius " << radius;
  }
  EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace zx
