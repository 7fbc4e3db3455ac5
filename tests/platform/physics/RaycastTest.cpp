// Rays against boxes, spheres and capsules: nearest hit, reach, masks,
// triggers, rays starting inside, and ties.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/physics/Physics.h"
#include "tests/platform/physics/PhysicsScene.h"

namespace zx {
namespace {

class PhysicsRaycast : public ::testing::Test, protected physicstest::PhysicsScene {
protected:
  // Along z at y 0.5 the near faces line up: Zone at 0.9, Crate at 2.5, Ball at 5.5. Mask and
  // trigger setting then decide which one a ray from the origin reports. Pill stands apart at x 5,
  // its side at x 4.5 and its top at y 2.
  PhysicsRaycast() {
    Floor(0);
    Box("Crate", {0, 0.5f, 3}, {1, 1, 1});
    Sphere("Ball", {0, 0.5f, 6}, 0.5f, "Enemy");
    Capsule("Pill", {5, 1, 0}, 0.5f, 2, "Player");
    Box("Zone", {0, 0.5f, 1}, {1, 1, 0.2f}, "Enemy").isTrigger = true;
  }
};

// A ray does not hit the collider it starts in: from z 3 inside the crate it goes on to the ball
// at z 5.5, a distance of 2.5.
TEST_F(PhysicsRaycast, HitsTheNearestColliderWithPointAndNormal) {
  // Zone's layer, Enemy, is in this mask too, so only the trigger setting keeps Zone out.
  const LayerMask solid = Layers::Mask("Default", "Enemy", "Player", "Environment");
  const struct {
    const char* what;
    Vec3 origin, direction;
    float maxDistance;
    LayerMask mask;
    QueryTriggers triggers;
    // Without a value the ray must hit nothing, and the row's distance and normal are not read.
    std::optional<std::string> hit;
    float distance;
    Vec3 normal;
  } cases[] = {
      {"down onto the floor", {0, 10, 0}, {0, -1, 0}, 20, solid, QueryTriggers::Ignore, "Floor", 10, {0, 1, 0}},
      {"floor out of reach", {0, 10, 0}, {0, -1, 0}, 9.9f, solid, QueryTriggers::Ignore, std::nullopt, 0, {}},
      {"along z: the crate first", {0, 0.5f, 0}, {0, 0, 1}, 20, solid, QueryTriggers::Ignore, "Crate", 2.5f, {0, 0, -1}},
      {"length of the direction does not matter", {0, 0.5f, 0}, {0, 0, 7}, 20, solid, QueryTriggers::Ignore, "Crate",
       2.5f, {0, 0, -1}},
      {"along z, enemies only", {0, 0.5f, 0}, {0, 0, 1}, 20, Layers::Mask("Enemy"), QueryTriggers::Ignore, "Ball", 5.5f,
       {0, 0, -1}},
      {"triggers included", {0, 0.5f, 0}, {0, 0, 1}, 20, solid, QueryTriggers::Include, "Zone", 0.9f, {0, 0, -1}},
      {"from inside the crate", {0, 0.5f, 3}, {0, 0, 1}, 20, solid, QueryTriggers::Ignore, "Ball", 2.5f, {0, 0, -1}},
      {"capsule side", {0, 1, 0}, {1, 0, 0}, 20, solid, QueryTriggers::Ignore, "Pill", 4.5f, {-1, 0, 0}},
      {"capsule cap", {5, 5, 0}, {0, -1, 0}, 20, solid, QueryTriggers::Ignore, "Pill", 3, {0, 1, 0}},
      {"no direction", {0, 10, 0}, {0, 0, 0}, 20, solid, QueryTriggers::Ignore, std::nullopt, 0, {}},
      {"into the sky", {0, 10, 0}, {0, 1, 0}, 1000, solid, QueryTriggers::Ignore, std::nullopt, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto hit = Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask, c.triggers);
    // Stops the test on a mismatch, since the lines below dereference both optionals. Past this
    // point they are both empty or both set, so checking one is enough.
    ASSERT_EQ(hit.has_value(), c.hit.has_value());
    if (!hit) continue;
    EXPECT_EQ(hit->collider->gameObject().name(), *c.hit);
    EXPECT_NEAR(hit->distance, c.distance, 1e-4);
    // Distances are in world units whatever the direction's length: {0, 0, 7} with distance 2.5
    // gives z 2.5, not 17.5.
    const Vec3 expectedPoint = c.origin + c.direction.Normalized() * c.distance;
    EXPECT_NEAR(Vec3::Distance(hit->point, expectedPoint), 0, 1e-4);
    EXPECT_NEAR(Vec3::Distance(hit->normal, c.normal), 0, 1e-4);
  }
}

// Both twins have their near face at z -2.5, so the distances are equal and only the order of
// creation can decide. The crate lies behind the ray.
TEST_F(PhysicsRaycast, TiesGoToTheOlderCollider) {
  Box("Twin1", {0, 0.5f, -3}, {1, 1, 1});
  Box("Twin2", {0, 0.5f, -3}, {1, 1, 1});
  const auto hit = Physics::Raycast({0, 0.5f, 0}, {0, 0, -1}, 20, Layers::Mask("Default"));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->gameObject().name(), "Twin1");
}

}  // namespace
}  // namespace zx
