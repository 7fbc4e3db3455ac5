// The hit box and who a hit check strikes.
#include <gtest/gtest.h>

#include <string>

#include "combat/DIRECTION.h"
#include "combat/HitCheck.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "tests/combat/TargetDummy.h"
#include "tests/support/QuietOptions.h"

namespace combattest {
namespace {

// Places hit boxes and delivers hits in a small world, then reads from each dummy's hits what
// reached it. HitBox is checked alone as geometry; the other tests build targets with the fixture,
// turn a Jab into a query with From, and pass it to Deliver for a yes or no, or to Strike for the
// list of struck objects. Jab deals 3 damage and names no inflictor, so a test that needs one sets
// it afterwards.
DamageObject Jab(float size, float distance, float height) {
  DamageObject d(3, nullptr);
  d.CollSize = size;
  d.collDistance = distance;
  d.collHeight = height;
  return d;
}

TEST(HitBox, SitsOnTheFacingSideAtTheAttacksHeight) {
  struct Case {
    int facing;
    float expectedX;
  };
  const DamageObject jab = Jab(1, 0.8f, 1.2f);
  // The distance 0.8 is applied along the facing: 10 + 0.8 = 10.8 for 1, and 10 - 0.8 = 9.2 for
  // -1. The height 1.2 counts from the given position.
  for (const Case& c : {Case{1, 10.8f}, Case{-1, 9.2f}}) {
    const zx::CollisionShape box = HitCheck::HitBox(jab, {10, 0, 4}, c.facing, 2);
    EXPECT_FLOAT_EQ(box.center.x, c.expectedX) << "facing " << c.facing;
    EXPECT_FLOAT_EQ(box.center.y, 1.2f);
    EXPECT_FLOAT_EQ(box.center.z, 4);
    // Half of size 1 in x and y, and half of the z range 2 in depth.
    EXPECT_EQ(box.halfExtents, (zx::Vec3{0.5f, 0.5f, 1}));
  }
}

class HitCheckTest : public ::testing::Test {
protected:
  zx::GameObject& Object(const std::string& name, zx::Vec3 position, const std::string& layer = "Enemy") {
    zx::GameObject& o = engine.world().CreateObject(name);
    o.layer = zx::Layers::NameToLayer(layer);
    o.transform().localPosition = position;
    return o;
  }
  // A damageable unit with a 0.5-wide box from its feet up to 1.8.
  TargetDummy& Target(const std::string& name, zx::Vec3 position, const std::string& layer = "Enemy") {
    zx::GameObject& o = Object(name, position, layer);
    auto& box = o.AddComponent<zx::BoxCollider>();
    box.size = {0.5f, 1.8f, 0.5f};
    box.center = {0, 0.9f, 0};
    return o.AddComponent<TargetDummy>();
  }
  // The result holds the address of d, not a copy. A temporary Jab therefore works only inside the
  // same expression as the Deliver or Strike call.
  HitCheck::Attack From(const DamageObject& d, int facing, zx::Vec3 position = {}) {
    return {&d, position, facing, HitCheck::kDefaultZRange, zx::Layers::Mask("Enemy", "DestroyableObject")};
  }

  zx::Engine engine{zx::testsupport::QuietOptions()};
};

TEST_F(HitCheckTest, FacingDecidesWhichSideIsStruck) {
  TargetDummy& left = Target("OnPositiveX", {1, 0, 0});
  TargetDummy& right = Target("OnNegativeX", {-1, 0, 0});
  const DamageObject jab = Jab(0.6f, 0.9f, 1);
  // Left is the positive facing. The box covers x 0.6 to 1.2 and the first target 0.75 to 1.25, so
  // they overlap, while the other target is on the far side of the origin.
  EXPECT_TRUE(HitCheck::Deliver(From(jab, static_cast<int>(DIRECTION::Left))));
  EXPECT_EQ(left.hits.size(), 1u);
  EXPECT_TRUE(right.hits.empty());
  EXPECT_TRUE(HitCheck::Deliver(From(jab, static_cast<int>(DIRECTION::Right))));
  EXPECT_EQ(left.hits.size(), 1u);
  EXPECT_EQ(right.hits.size(), 1u);
  EXPECT_EQ(right.hits[0].damage, 3);
}

TEST_F(HitCheckTest, SizeZeroFindsOnlyWhatTouchesTheCentrePlane) {
  // The box is the line x = 1, y = 1 along z; each target is 0.5 wide.
  TargetDummy& across = Target("Across", {1, 0, 0});
  // The near face is at 1.25 - 0.25 = 1.0, exactly on the plane, so mere contact counts as a hit.
  TargetDummy& touching = Target("Touching", {1.25f, 0, 0});
  TargetDummy& beside = Target("Beside", {1.3f, 0, 0});
  EXPECT_TRUE(HitCheck::Deliver(From(Jab(0, 1, 1), 1)));
  EXPECT_EQ(across.hits.size(), 1u);
  EXPECT_EQ(touching.hits.size(), 1u) << "its face lies on the plane";
  EXPECT_TRUE(beside.hits.empty()) << "its face is 0.05 past the plane";
}

TEST_F(HitCheckTest, DepthReachIsHalfTheZRangeEachWay) {
  TargetDummy& near = Target("Near", {1, 0, 1.1f});
  TargetDummy& far = Target("Far", {1, 0, 1.4f});
  const DamageObject jab = Jab(0.5f, 1, 1);
  HitCheck::Attack attack = From(jab, 1);
  // A range of 2 reaches to z 1. The near box starts at 1.1 - 0.25 = 0.85, the far one at 1.4 -
  // 0.25 = 1.15.
  attack.hitZRange = 2;
  HitCheck::Deliver(attack);
  EXPECT_EQ(near.hits.size(), 1u) << "its box reaches back to z 0.85";
  EXPECT_TRUE(far.hits.empty());
}

TEST_F(HitCheckTest, LayersOutsideTheMaskAreNotStruck) {
  // Stands in the middle of the hit box, so only its layer can keep it from being struck.
  TargetDummy& ally = Target("Ally", {1, 0, 0}, "Player");
  TargetDummy& crate = Target("Crate", {1, 0, 0.2f}, "DestroyableObject");
  HitCheck::Deliver(From(Jab(0.5f, 1, 1), 1));
  EXPECT_TRUE(ally.hits.empty());
  EXPECT_EQ(crate.hits.size(), 1u);
}

TEST_F(HitCheckTest, ATargetWithSeveralCollidersIsHitOnceAndChildCollidersCount) {
  TargetDummy& unit = Target("Unit", {1, 0, 0});
  zx::GameObject& arm = engine.world().CreateObject("Arm", &unit.gameObject());
  // Takes the unit's layer so that the mask does not filter the arm out. It has no damageable of
  // its own, so a hit on it has to count for the unit above it.
  arm.layer = unit.gameObject().layer;
  arm.AddComponent<zx::BoxCollider>().center = {0, 1, 0};
  std::vector<zx::GameObject*> struck = HitCheck::Strike(From(Jab(0.5f, 1, 1), 1));
  ASSERT_EQ(struck.size(), 1u);
  EXPECT_EQ(struck[0], &unit.gameObject());
  EXPECT_EQ(unit.hits.size(), 1u);
}

TEST_F(HitCheckTest, InOrderOfTheQueryNeverTheInflictorAndNotTheSkipped) {
  TargetDummy& attacker = Target("Attacker", {0, 0, 0});
  TargetDummy& first = Target("First", {0.6f, 0, 0});
  TargetDummy& second = Target("Second", {0.9f, 0, 0});
  TargetDummy& skipped = Target("Skipped", {0.7f, 0, 0.3f});
  // Covers x -0.5 to 1.5, so all four units stand inside it on a layer in the mask. The attacker
  // is left out as the inflictor and the skipped one by its id, not by distance.
  DamageObject sweep = Jab(2, 0.5f, 1);
  sweep.inflictor = &attacker.gameObject();
  const auto struck = HitCheck::Strike(From(sweep, 1), {skipped.gameObject().id()});
  ASSERT_EQ(struck.size(), 2u);
  EXPECT_EQ(struck[0], &first.gameObject());
  EXPECT_EQ(struck[1], &second.gameObject());
  EXPECT_TRUE(attacker.hits.empty());
  EXPECT_TRUE(skipped.hits.empty());
  EXPECT_EQ(first.hits[0].inflictor.get(), &attacker.gameObject());
}

TEST_F(HitCheckTest, NothingThereMeansNoHit) {
  // On the Enemy layer and inside the box, but with nothing that takes damage, so Deliver has to
  // return false.
  Object("Scenery", {1, 0, 0}).AddComponent<zx::BoxCollider>();  // no damageable
  EXPECT_FALSE(HitCheck::Deliver(From(Jab(1, 1, 1), 1)));
}

}  // namespace
}  // namespace combattest
