// Bodies under the physics step: gravity, landing on ground colliders,
// kinematic bodies, and when in the frame they move.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "tests/platform/physics/PhysicsScene.h"

namespace zx {
namespace {

// A unit crate whose bottom is at `bottom`.
Rigidbody& DropCrate(physicstest::PhysicsScene& scene, float bottom, Vec3 velocity = {}) {
  // The box is centred half a unit above its bottom: a bottom of 2.5 puts the object at y 3.
  GameObject& o = scene.Box("Crate", {0, bottom + 0.5f, 0}, {1, 1, 1}).gameObject();
  Rigidbody& body = o.AddComponent<Rigidbody>();
  body.velocity = velocity;
  return body;
}

// Reads the object's origin, which is a crate's centre, so a unit crate resting on a floor at 0
// gives 0.5.
float Height(const Rigidbody& body) { return body.transform().position().y; }

class PhysicsBody : public ::testing::Test, protected physicstest::PhysicsScene {
protected:
  Rigidbody& Crate(float bottom, Vec3 velocity = {}) { return DropCrate(*this, bottom, velocity); }
};

TEST_F(PhysicsBody, FallsWithGravityEachStep) {
  GameObject& o = Object("Stone", {0, 100, 0});
  Rigidbody& body = o.AddComponent<Rigidbody>();
  Steps(10);
  // Velocity first, then position: after n steps y drops by g dt² n(n+1)/2.
  EXPECT_NEAR(body.velocity.y, -9.81f * 0.2f, 1e-4);
  // With 10 steps n(n+1)/2 is 55, a drop of about 0.216. Moving before updating the velocity would
  // give 45 and miss by about 0.04, far over the tolerance.
  EXPECT_NEAR(Height(body), 100 - 9.81f * 0.02f * 0.02f * 55, 1e-3);
  EXPECT_FALSE(body.IsOnGround());
}

TEST_F(PhysicsBody, LandsOnAnEnvironmentColliderAndStays) {
  Floor(0);
  Rigidbody& body = Crate(2.5f);
  // Checking after single steps catches a brief dip that a check at the end would miss. The 2.5
  // fall ends around step 36, so most of the loop tests the resting state.
  for (int i = 0; i < 150; ++i) {
    Steps(1);
    ASSERT_GE(Height(body) - 0.5f, -1e-4) << "sank below the floor at step " << i;
  }
  EXPECT_NEAR(Height(body), 0.5f, 1e-4);
  EXPECT_EQ(body.velocity.y, 0);
  EXPECT_TRUE(body.IsOnGround());
}

TEST(PhysicsBodyGround, RestsOnFloorsAtAnyHeight) {
  // Heights and sizes that floats do not hold exactly.
  for (float top : {0.0f, 0.1f, -3.7f, 12.34f, 101.3f}) {
    for (float size : {1.0f, 0.3f, 1.7f}) {
      SCOPED_TRACE(testing::Message() << "top " << top << ", size " << size);
      physicstest::PhysicsScene scene;
      scene.Floor(top, "Environment", 0.7f);
      // The centre starts 2 above the floor, so even the 1.7 crate begins with its bottom 1.15
      // clear of it.
      BoxCollider& box = scene.Box("Crate", {0.37f, top + 2, -1.3f}, {size, size, size});
      Rigidbody& body = box.gameObject().AddComponent<Rigidbody>();
      for (int i = 0; i < 300; ++i) {
        scene.Steps(1);
        // Uses the collider's own bottom because the half height changes with size. A failed
        // ASSERT leaves the whole test, so later combinations do not run.
        ASSERT_GE(box.WorldShape().Bottom(), top - 1e-4f) << "fell through at step " << i;
      }
      EXPECT_TRUE(body.IsOnGround());
    }
  }
}

TEST(PhysicsBodyGround, OnlyEnabledSolidGroundLayersHoldABody) {
  using Scene = physicstest::PhysicsScene;
  const struct {
    const char* what;
    std::function<void(Scene&)> ground;
    bool holds;
  } cases[] = {
      {"environment floor", [](Scene& s) { s.Floor(0); }, true},
      {"default-layer floor", [](Scene& s) { s.Floor(0, "Default"); }, false},
      {"environment trigger", [](Scene& s) { s.Floor(0).isTrigger = true; }, false},
      {"disabled environment floor", [](Scene& s) { s.Floor(0).SetEnabled(false); }, false},
      {"default floor made ground",
       [](Scene& s) {
         // The same floor as in the second row, which does not hold; only the ground mask differs,
         // so the mask decides the result.
         s.Floor(0, "Default");
         Physics::SetGroundMask(Layers::Mask("Default"));
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own scene, so a floor from an earlier row cannot hold this crate.
    Scene scene;
    c.ground(scene);
    Rigidbody& body = DropCrate(scene, 1);
    scene.Steps(100);
    EXPECT_EQ(body.IsOnGround(), c.holds);
    // A held crate rests at 0.5, just above the limit. One that is not held falls about 19.8 in
    // 100 steps, from 1.5 to about -18.3.
    EXPECT_EQ(Height(body) > 0.49f, c.holds);
  }
}

TEST_F(PhysicsBody, FastBodyDoesNotPassThroughAThinFloor) {
  Floor(0, "Environment", 0.01f);
  // In the third step the bottom would go from about 1 to about -1.02, putting the whole unit
  // crate below the floor. No step would end in an overlap, so the path between positions has to
  // count.
  Rigidbody& body = Crate(5, {0, -100, 0});  // two units per step
  Steps(10);
  EXPECT_NEAR(Height(body), 0.5f, 1e-4);
  EXPECT_TRUE(body.IsOnGround());
}

TEST_F(PhysicsBody, CapsuleRestsOnItsLowestPoint) {
  Floor(0);
  GameObject& hero = Capsule("Hero", {0, 3, 0}, 0.4f, 1.8f, "Player").gameObject();
  Rigidbody& body = hero.AddComponent<Rigidbody>();
  Steps(100);
  // The capsule is centred on the object, so its lowest point is half of 1.8 below it.
  EXPECT_NEAR(Height(body), 0.9f, 1e-4);
}

// The step keeps a list of each body's colliders between steps: a collider
// added or switched off later must change where the body stands.
TEST_F(PhysicsBody, StandsOnTheCollidersItHasAtThatStep) {
  Floor(0);
  GameObject& unit = Object("Unit", {0, 3, 0});
  Rigidbody& body = unit.AddComponent<Rigidbody>();
  Steps(5);
  ASSERT_FALSE(body.IsOnGround());
  auto& legs = unit.AddComponent<CapsuleCollider>();
  legs.radius = 0.4f;
  legs.height = 2;
  // Half the height of 2 plus the offset of 1 puts the foot 2 below the object, hence the resting
  // height of 2 expected below.
  legs.center = {0, -1, 0};  // reaches 2 below the object
  Steps(150);
  EXPECT_NEAR(Height(body), 2, 1e-4) << "rests on the capsule added in the air";
  EXPECT_TRUE(body.IsOnGround());
  legs.SetEnabled(false);
  Steps(1);
  EXPECT_FALSE(body.IsOnGround()) << "no collider: the object's own point is its foot";
  Steps(150);
  EXPECT_NEAR(Height(body), 0, 1e-4);
  EXPECT_TRUE(body.IsOnGround());
}

TEST_F(PhysicsBody, JumpsOffAndComesBackToRest) {
  Floor(0);
  Rigidbody& body = Crate(0);
  Steps(2);
  ASSERT_TRUE(body.IsOnGround());
  body.velocity.y = 8;
  Steps(1);
  EXPECT_FALSE(body.IsOnGround());
  // With the step before, 41 steps take the 8 down to about -0.04 and the height to about 3.7.
  // Landing comes about 81 steps after the jump, within the 60 that follow.
  Steps(40);  // 0.8 s: still rising or falling, near the top
  EXPECT_GT(Height(body), 3);
  Steps(60);
  EXPECT_TRUE(body.IsOnGround());
  EXPECT_NEAR(Height(body), 0.5f, 1e-4);
}

TEST_F(PhysicsBody, WalksOffALedgeAndFalls) {
  Box("Ledge", {0, -0.5f, 0}, {2, 1, 2}, "Environment");
  Rigidbody& body = Crate(0, {2, 0, 0});
  Steps(20);  // x 0.8: still over the ledge
  EXPECT_NEAR(Height(body), 0.5f, 1e-4);
  // x ends at 2. Dropping from 0.5 to below 0 takes 16 steps, so the fall must begin by step 35,
  // near x 1.4, while the crate's trailing edge is still over the ledge that ends at 1.
  Steps(30);
  EXPECT_LT(Height(body), 0);
}

TEST_F(PhysicsBody, KinematicAndGravityFreeBodies) {
  GameObject& still = Object("Kinematic", {0, 10, 0});
  Rigidbody& kinematic = still.AddComponent<Rigidbody>();
  kinematic.isKinematic = true;
  // A nonzero velocity shows that the step ignores it on a kinematic body, rather than having
  // nothing to apply.
  kinematic.velocity = {5, 5, 5};
  GameObject& drifting = Object("Drifting", {0, 10, 0});
  Rigidbody& floating = drifting.AddComponent<Rigidbody>();
  floating.useGravity = false;
  floating.velocity = {1, 0, -2};
  // Fifty steps of 0.02 make one second, so the drifting body's displacement equals its velocity.
  Steps(50);
  EXPECT_EQ(still.transform().position(), Vec3(0, 10, 0));
  EXPECT_NEAR(Vec3::Distance(drifting.transform().position(), {1, 10, -2}), 0, 1e-4);
  EXPECT_EQ(floating.velocity, Vec3(1, 0, -2));
}

// Sets its body's velocity in FixedUpdate, as movement code does.
class Pusher : public Component {
public:
  // The object needs a Rigidbody, as the lookup result is used directly.
  void FixedUpdate() override { gameObject().GetComponent<Rigidbody>()->velocity = {1, 0, 0}; }
};

TEST_F(PhysicsBody, MovesAfterFixedUpdateOfTheSameStep) {
  GameObject& o = Object("Pushed", {0, 0, 0});
  o.AddComponent<Rigidbody>().useGravity = false;
  o.AddComponent<Pusher>();
  // One step tells the order: moving bodies before FixedUpdate would leave x at 0 instead of 1 *
  // 0.02.
  Steps(1);
  EXPECT_NEAR(o.transform().position().x, 0.02f, 1e-6);
}

TEST_F(PhysicsBody, TimeScaleZeroStopsTheSteps) {
  GameObject& o = Object("Stone", {0, 10, 0});
  o.AddComponent<Rigidbody>();
  Time::SetTimeScale(0);
  Steps(30);
  EXPECT_EQ(o.transform().position().y, 10);
  // The scale is set by a static call, not on this scene, so it is put back. The check above is an
  // EXPECT, so this line runs even when it fails.
  Time::SetTimeScale(1);
}

}  // namespace
}  // namespace zx
