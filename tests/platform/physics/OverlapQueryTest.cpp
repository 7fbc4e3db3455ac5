// Overlap queries against each collider shape: touching, missing, masks,
// triggers, what is left out, and the order of the results.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "tests/platform/physics/PhysicsScene.h"

namespace zx {
namespace {

using Names = std::vector<std::string>;

Names NamesOf(const std::vector<Collider*>& found) {
  Names out;
  for (Collider* c : found) out.push_back(c->gameObject().name());
  return out;
}

// One row: a query and what it must find, in order.
struct QueryCase {
  const char* what;
  std::function<std::vector<Collider*>()> query;
  Names expected;
};

class PhysicsOverlap : public ::testing::Test, protected physicstest::PhysicsScene {};

TEST_F(PhysicsOverlap, EachShapeAgainstEachQueryShape) {
  // A unit box at the origin, a sphere of radius 0.5 at x 3 and an upright
  // capsule (radius 0.5, height 2: segment y -0.5..0.5) at x 6.
  Box("Box", {0, 0, 0}, {1, 1, 1}, "Enemy");
  Sphere("Ball", {3, 0, 0}, 0.5f, "Enemy");
  Capsule("Pill", {6, 0, 0}, 0.5f, 2, "Player");

  const QueryCase cases[] = {
      {"box touching the box's face", [] { return Physics::OverlapBox({1, 0, 0}, {0.5f, 0.5f, 0.5f}); }, {"Box"}},
      {"box just off the box's face", [] { return Physics::OverlapBox({1.01f, 0, 0}, {0.5f, 0.5f, 0.5f}); }, {}},
      {"box reaching the ball", [] { return Physics::OverlapBox({2, 0, 0}, {0.5f, 0.5f, 0.5f}); }, {"Ball"}},
      {"box at the ball's diagonal, out of its reach",
       [] { return Physics::OverlapBox({3.6f, 0.6f, 0}, {0.2f, 0.2f, 0.2f}); }, {}},
      {"box over the pill's cap", [] { return Physics::OverlapBox({6, 1.2f, 0}, {0.5f, 0.2f, 0.5f}); }, {"Pill"}},
      {"box above the pill", [] { return Physics::OverlapBox({6, 1.3f, 0}, {0.5f, 0.2f, 0.5f}); }, {}},
      {"box spanning everything", [] { return Physics::OverlapBox({3, 0, 0}, {4, 1, 1}); }, {"Box", "Ball", "Pill"}},
      {"sphere touching the box's corner",
       [] { return Physics::OverlapSphere({0.8f, 0.8f, 0}, 0.3f * 1.4143f); }, {"Box"}},
      {"sphere near the box's corner", [] { return Physics::OverlapSphere({0.8f, 0.8f, 0}, 0.4f); }, {}},
      {"sphere touching the ball", [] { return Physics::OverlapSphere({4, 0, 0}, 0.5f); }, {"Ball"}},
      {"sphere reaching the pill's side", [] { return Physics::OverlapSphere({7.2f, 0.5f, 0}, 0.75f); }, {"Pill"}},
      {"sphere short of the pill's side", [] { return Physics::OverlapSphere({7.2f, 0.5f, 0}, 0.65f); }, {}},
      {"capsule lying across the box", [] { return Physics::OverlapCapsule({-2, 0, 0}, {0, 0, 0}, 0.1f); }, {"Box"}},
      {"capsule passing over the box",
       [] { return Physics::OverlapCapsule({-2, 0.7f, 0}, {2, 0.7f, 0}, 0.1f); }, {}},
      {"capsule lying between ball and pill",
       [] { return Physics::OverlapCapsule({3.5f, 0.8f, 0}, {5.5f, 0.8f, 0}, 0.1f); }, {"Pill"}},
      {"capsule lying along the ball's top", [] { return Physics::OverlapCapsule({2, 1, 0}, {4, 1, 0}, 0.5f); },
       {"Ball"}},
      {"capsule parallel to the pill", [] { return Physics::OverlapCapsule({7, -3, 0}, {7, 3, 0}, 0.5f); }, {"Pill"}},
      {"capsule of zero length is a sphere", [] { return Physics::OverlapCapsule({4, 0, 0}, {4, 0, 0}, 0.5f); },
       {"Ball"}},
  };
  for (const QueryCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NamesOf(c.query()), c.expected);
  }
}

TEST_F(PhysicsOverlap, FlatBoxFindsOnlyWhatTouchesItsCentrePlane) {
  // A hit box of size 0 (half extents 0 in x and y, depth 1): a line along z.
  Box("Touching", {0.5f, 1, 0}, {1, 1, 1}, "Enemy");    // its face at x 0 meets the line
  Box("Beside", {-0.51f, 1, 0}, {1, 1, 1}, "Enemy");    // 0.01 short of it
  Box("Below", {0, 0.2f, 0}, {1, 1, 1}, "Enemy");       // top at y 0.7, under the line at y 1
  Sphere("Behind", {0, 1, 1.49f}, 0.5f, "Enemy");       // reaches z 0.99, the line ends at z 1
  Sphere("Far", {0, 1, 1.51f}, 0.5f, "Enemy");          // starts beyond z 1.01
  EXPECT_EQ(NamesOf(Physics::OverlapBox({0, 1, 0}, {0, 0, 1}, Layers::Mask("Enemy"))), (Names{"Touching", "Behind"}));
}

TEST_F(PhysicsOverlap, MaskAndTriggerFiltering) {
  Box("Hero", {0, 0, 0}, {1, 1, 1}, "Player");
  Box("Thug", {0, 0, 0}, {1, 1, 1}, "Enemy");
  Box("Crate", {0, 0, 0}, {1, 1, 1}, "DestroyableObject");
  Box("Zone", {0, 0, 0}, {1, 1, 1}, "Enemy").isTrigger = true;
  const struct {
    const char* what;
    LayerMask mask;
    QueryTriggers triggers;
    Names expected;
  } cases[] = {
      {"hero's targets", Layers::Mask("Enemy", "DestroyableObject"), QueryTriggers::Include, {"Thug", "Crate", "Zone"}},
      {"hero's targets, no triggers", Layers::Mask("Enemy", "DestroyableObject"), QueryTriggers::Ignore,
       {"Thug", "Crate"}},
      {"enemy's target", Layers::Mask("Player"), QueryTriggers::Include, {"Hero"}},
      {"no layers", 0, QueryTriggers::Include, {}},
      {"every layer", kAllLayers, QueryTriggers::Ignore, {"Hero", "Thug", "Crate"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NamesOf(Physics::OverlapSphere({0, 0, 0}, 0.1f, c.mask, c.triggers)), c.expected);
  }
}

TEST_F(PhysicsOverlap, ResultsFollowColliderCreationOrder) {
  // Objects made in one order, their colliders added in another.
  GameObject& first = Object("First", {0, 0, 0});
  GameObject& second = Object("Second", {0, 0, 0});
  GameObject& third = Object("Third", {0, 0, 0});
  second.AddComponent<SphereCollider>();
  third.AddComponent<BoxCollider>();
  BoxCollider& firstBox = first.AddComponent<BoxCollider>();
  EXPECT_EQ(NamesOf(Physics::OverlapBox({0, 0, 0}, {1, 1, 1})), (Names{"Second", "Third", "First"}));

  // Switching a collider off and on keeps its place.
  second.SetActive(false);
  EXPECT_EQ(NamesOf(Physics::OverlapBox({0, 0, 0}, {1, 1, 1})), (Names{"Third", "First"}));
  second.SetActive(true);
  firstBox.SetEnabled(false);
  firstBox.SetEnabled(true);
  EXPECT_EQ(NamesOf(Physics::OverlapBox({0, 0, 0}, {1, 1, 1})), (Names{"Second", "Third", "First"}));
}

TEST_F(PhysicsOverlap, LeavesOutDisabledInactiveAndDoomedColliders) {
  Box("Disabled", {0, 0, 0}, {1, 1, 1}).SetEnabled(false);
  GameObject& parent = Object("Parent", {0, 0, 0});
  world().CreateObject("HiddenChild", &parent).AddComponent<BoxCollider>();
  parent.SetActive(false);
  GameObject& doomed = Box("Doomed", {0, 0, 0}, {1, 1, 1}).gameObject();
  Box("Kept", {0, 0, 0}, {1, 1, 1});
  world().Destroy(doomed);
  EXPECT_EQ(NamesOf(Physics::OverlapSphere({0, 0, 0}, 1)), (Names{"Kept"}));
  engine.Frame();
  EXPECT_EQ(NamesOf(Physics::OverlapSphere({0, 0, 0}, 1)), (Names{"Kept"}));
}

TEST_F(PhysicsOverlap, ShapesFollowTheTransformButDoNotRotate) {
  GameObject& parent = Object("Parent", {10, 0, 0});
  parent.transform().localScale = {2, 2, 2};
  parent.transform().SetEulerAngles({0, 0, 45});
  GameObject& child = world().CreateObject("Child", &parent);
  BoxCollider& box = child.AddComponent<BoxCollider>();
  box.center = {1, 0, 0};  // rotated and scaled with the object: world (10 + 2 cos 45, 2 sin 45, 0)
  const CollisionShape shape = box.WorldShape();
  EXPECT_NEAR(shape.center.x, 10 + 1.41421f, 1e-4);
  EXPECT_NEAR(shape.center.y, 1.41421f, 1e-4);
  // The box keeps its axes: size 1 scaled by 2, not turned by 45 degrees.
  EXPECT_NEAR(shape.halfExtents.x, 1, 1e-5);
  EXPECT_NEAR(shape.halfExtents.y, 1, 1e-5);
  // Near the corner of the upright box, outside where a turned box would reach.
  EXPECT_EQ(NamesOf(Physics::OverlapSphere({10 + 1.41421f + 0.95f, 1.41421f + 0.95f, 0}, 0.01f)), (Names{"Child"}));
}

// Each collider keeps its world shape with the transforms it came from: a
// change of parent, or a move of a parent, must be seen at the next query.
TEST_F(PhysicsOverlap, ShapesFollowAChangeOfParent) {
  GameObject& holder = Object("Holder", {10, 0, 0});
  GameObject& crate = Box("Crate", {0, 0, 0}, {1, 1, 1}).gameObject();
  const auto at = [](float x) { return NamesOf(Physics::OverlapSphere({x, 0, 0}, 0.1f)); };
  EXPECT_EQ(at(0), (Names{"Crate"}));
  crate.SetParent(&holder);  // keeps its local place: now at x 10
  EXPECT_EQ(at(0), Names{});
  EXPECT_EQ(at(10), (Names{"Crate"}));
  holder.transform().localPosition = {20, 0, 0};
  EXPECT_EQ(at(10), Names{});
  EXPECT_EQ(at(20), (Names{"Crate"}));
  GameObject& outer = Object("Outer", {-20, 0, 0});
  holder.SetParent(&outer);  // a parent two levels up
  EXPECT_EQ(at(0), (Names{"Crate"}));
  crate.SetParent(nullptr);  // a root again, back at x 0
  outer.transform().localPosition = {5, 0, 0};
  EXPECT_EQ(at(0), (Names{"Crate"}));
  EXPECT_EQ(at(25), Names{});
}

TEST_F(PhysicsOverlap, CapsuleAxisAndScale) {
  CapsuleCollider& lying = Capsule("Lying", {0, 0, 0}, 0.5f, 4);
  lying.direction = 0;  // along x: segment -1.5..1.5
  EXPECT_EQ(NamesOf(Physics::OverlapSphere({1.9f, 0, 0}, 0.1f)), (Names{"Lying"}));
  EXPECT_EQ(NamesOf(Physics::OverlapSphere({0, 0.6f, 0}, 0.1f)), (Names{"Lying"}));
  EXPECT_EQ(NamesOf(Physics::OverlapSphere({0, 0.6f, 0}, 0.09f)), Names{});
  // A height below twice the radius leaves a sphere.
  lying.height = 0.2f;
  EXPECT_EQ(NamesOf(Physics::OverlapSphere({0.55f, 0, 0}, 0.05f)), (Names{"Lying"}));
  EXPECT_EQ(NamesOf(Physics::OverlapSphere({0.65f, 0, 0}, 0.05f)), Names{});
}

TEST(PhysicsOverlapWithoutEngine, FindsNothing) {
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 100).empty());
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}).has_value());
  EXPECT_EQ(Physics::Gravity(), Vec3(0, -9.81f, 0));
}

}  // namespace
}  // namespace zx
