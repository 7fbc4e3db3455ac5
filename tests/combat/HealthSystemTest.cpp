// Health: clamping, the "Death" message, listeners, hazards.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "combat/HealthSystem.h"
#include "combat/ScopedSubscription.h"
#include "platform/core/ClassDB.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/QuietOptions.h"

namespace combattest {

// Counts the "Death" messages its object receives.
class DeathCounter : public zx::Component {
public:
  // Kept per object, so a message sent to another unit does not show up here.
  int deaths = 0;
  void Death() { ++deaths; }
};

}  // namespace combattest

using combattest::DeathCounter;
// Messages are delivered by method name, so the class has to register "Death" to be reached. The
// registration stands outside the namespaces, which is why the using line above is needed.
ZX_REGISTER(DeathCounter) { c.method("Death", &DeathCounter::Death); }

namespace combattest {
namespace {

// The unit carries a HealthSystem with its default values, and the numbers in the tests rely on
// these being 20 of 20. No frame is needed for plain damage and healing, since the results are
// there when the call returns.
class HealthSystemTest : public ::testing::Test {
protected:
  HealthSystemTest() {
    unit = &engine.world().CreateObject("Unit");
    health = &unit->AddComponent<HealthSystem>();
    counter = &unit->AddComponent<DeathCounter>();
    // The event is static and shared by all units, so the object is stored with the fraction to
    // show whose health changed.
    changes.Set(HealthSystem::onHealthChange,
                [this](float f, zx::GameObject* o) { heard.push_back({f, o}); });
    // Static values outlive a test, so a hazard met in an earlier one would otherwise still count
    // as a respawn point.
    HealthSystem::hasRespawnPoint = false;
    HealthSystem::lastRespawnPoint = {};
  }

  zx::Engine engine{zx::testsupport::QuietOptions()};
  zx::GameObject* unit = nullptr;
  HealthSystem* health = nullptr;
  DeathCounter* counter = nullptr;
  ScopedSubscription<float, zx::GameObject*> changes;
  std::vector<std::pair<float, zx::GameObject*>> heard;
};

TEST_F(HealthSystemTest, DamageBeyondHealthLeavesZeroAndEveryHitAtZeroSendsDeath) {
  health->SubstractHealth(25);
  EXPECT_EQ(health->CurrentHp, 0);
  EXPECT_TRUE(health->isDead());
  EXPECT_EQ(counter->deaths, 1);
  // Death is sent for any hit that leaves the unit at zero, not just for the one that takes it
  // there. Receivers have to cope with hearing it more than once.
  health->SubstractHealth(3);
  EXPECT_EQ(health->CurrentHp, 0);
  EXPECT_EQ(counter->deaths, 2);
}

TEST_F(HealthSystemTest, DamageShortOfZeroSendsNoDeathAndTellsTheNewFraction) {
  health->SubstractHealth(5);
  EXPECT_EQ(health->CurrentHp, 15);
  EXPECT_EQ(counter->deaths, 0);
  ASSERT_EQ(heard.size(), 1u);
  // 20 - 5 leaves 15, and 15 / 20 is 0.75. Listeners get the fraction and not the points.
  EXPECT_FLOAT_EQ(heard[0].first, 0.75f);
  EXPECT_EQ(heard[0].second, unit);
}

TEST_F(HealthSystemTest, InvulnerableTakesNothingButListenersHearTheUnchangedFraction) {
  health->invulnerable = true;
  // Writing the field directly tells no listener, so the single entry expected below comes from
  // the blow. It carries 10 / 20 = 0.5.
  health->CurrentHp = 10;
  health->SubstractHealth(50);
  EXPECT_EQ(health->CurrentHp, 10);
  EXPECT_EQ(counter->deaths, 0);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_FLOAT_EQ(heard[0].first, 0.5f);
}

TEST_F(HealthSystemTest, AddHealthStaysWithinZeroAndMax) {
  struct Case {
    int current, amount, expected;
  };
  // 15 + 10 would be 25 and is cut to 20, and 5 - 10 would be -5 and is raised to 0. A negative
  // amount is therefore allowed here and takes health away.
  for (const Case& c : {Case{15, 10, 20}, Case{20, 1, 20}, Case{0, 3, 3}, Case{5, -10, 0}}) {
    health->CurrentHp = c.current;
    health->AddHealth(c.amount);
    EXPECT_EQ(health->CurrentHp, c.expected) << c.current << " + " << c.amount;
  }
  // Four calls give four reports, including the one on full health that changes nothing.
  EXPECT_EQ(heard.size(), 4u);
  // This covers the last case too, where a negative amount brings health down to 0: losing it this
  // way does not count as dying.
  EXPECT_EQ(counter->deaths, 0) << "healing never sends Death";
}

// Amounts at the ends of the int range, and health written out of range
// from outside (the driver's `set`), never wrap: the result stays in 0..MaxHp.
TEST_F(HealthSystemTest, ExtremeAmountsStayWithinZeroAndMax) {
  // `deaths` is the number of death messages expected from this one call.
  struct Case {
    const char* what;
    int current;
    bool damage;  // SubstractHealth, else AddHealth
    int amount;
    int expected;
    int deaths;
  };
  // The limits apply to the result and not to the starting value: INT_MAX minus 3 is still far
  // above the maximum and gives 20, not 17, and INT_MIN plus 4 is still below zero and gives 0,
  // not 4. In plain int, 5 + INT_MAX would overflow, as would negating INT_MIN, so the sums need a
  // wider type or a check beforehand.
  const Case cases[] = {
      {"the largest blow", 20, true, INT_MAX, 0, 1},
      {"the most negative blow heals nothing", 12, true, INT_MIN, 12, 0},
      {"a negative blow heals nothing", 12, true, -5, 12, 0},
      {"an ordinary blow on health set to INT_MIN", INT_MIN, true, 3, 0, 1},
      {"an ordinary blow on health set to INT_MAX", INT_MAX, true, 3, 20, 0},
      {"the largest heal", 5, false, INT_MAX, 20, 0},
      {"the largest heal on health set to INT_MAX", INT_MAX, false, INT_MAX, 20, 0},
      {"the most negative heal", 5, false, INT_MIN, 0, 0},
      {"an ordinary heal on health set to INT_MIN", INT_MIN, false, 4, 0, 0},
  };
  for (const Case& c : cases) {
    health->CurrentHp = c.current;
    // The counter adds up over the object's life, so it is cleared to judge each case by itself.
    counter->deaths = 0;
    if (c.damage)
      health->SubstractHealth(c.amount);
    else
      health->AddHealth(c.amount);
    EXPECT_EQ(health->CurrentHp, c.expected) << c.what;
    EXPECT_EQ(counter->deaths, c.deaths) << c.what;
  }
}

// A unit with a body walks into a trigger volume named `hazardName`.
class HazardTest : public HealthSystemTest {
protected:
  // A trigger one unit wide at x = 5, well away from the unit at the origin. Whether it harms
  // depends on the name, so the tests choose that.
  zx::GameObject& Hazard(const std::string& hazardName) {
    zx::GameObject& hazard = engine.world().CreateObject(hazardName);
    hazard.transform().localPosition = {5, 0, 0};
    auto& box = hazard.AddComponent<zx::BoxCollider>();
    box.isTrigger = true;
    box.size = {1, 1, 1};
    return hazard;
  }
  // SetPosition works in world space, so the numbers do not shift with the parent at x = 5 and can
  // be compared directly with the recorded respawn point.
  void Child(zx::GameObject& parent, const std::string& name, zx::Vec3 position) {
    engine.world().CreateObject(name, &parent).transform().SetPosition(position);
  }
  void EnterHazard() {
    unit->AddComponent<zx::BoxCollider>();
    // There is no floor in this world, so with gravity the unit would fall away from the hazard.
    unit->AddComponent<zx::Rigidbody>().useGravity = false;
    // One frame passes outside the volume, so the move that follows is a real entry and not a
    // start inside it.
    engine.Frame();
    unit->transform().SetPosition({5, 0, 0});
    engine.Advance(0.1);
  }
  int Logged(const std::string& line) {
    int n = 0;
    // The comparison counts as 0 or 1, so n is the number of log entries whose whole text equals
    // `line`.
    for (const auto& e : zx::Log::Entries()) n += e.text == line;
    return n;
  }
};

TEST_F(HazardTest, KillerTakesAllHealthAndRecordsItsPosChild) {
  zx::GameObject& hazard = Hazard("LavaKiller");
  // Both children are present, with DPos created first, so the test shows that Pos wins by name
  // and not by its place among the children.
  Child(hazard, "DPos", {1, 0, 0});
  Child(hazard, "Pos", {3, 0, 2});
  health->CurrentHp = 12;
  EnterHazard();
  // The line reports the health from before the kill: 12, while the field already reads 0.
  EXPECT_EQ(Logged("Killer hit current hp 12"), 1);
  EXPECT_EQ(health->CurrentHp, 0);
  EXPECT_EQ(counter->deaths, 1);
  EXPECT_TRUE(HealthSystem::hasRespawnPoint);
  EXPECT_EQ(HealthSystem::lastRespawnPoint, (zx::Vec3{3, 0, 2}));
}

TEST_F(HazardTest, WithoutPosTheDPosChildIsTheRespawnPoint) {
  // Here the word stands at the start of the name and in the test above at its end, so its
  // position does not matter.
  Child(Hazard("KillerPit"), "DPos", {-2, 0, 1});
  EnterHazard();
  EXPECT_EQ(health->CurrentHp, 0);
  EXPECT_EQ(HealthSystem::lastRespawnPoint, (zx::Vec3{-2, 0, 1}));
}

TEST_F(HazardTest, AnOrdinaryTriggerLeavesHealthAlone) {
  // This trigger also has a Pos child, so what makes a hazard is the volume's name and not the
  // child.
  Child(Hazard("AreaTrigger"), "Pos", {3, 0, 0});
  EnterHazard();
  EXPECT_EQ(health->CurrentHp, 20);
  EXPECT_FALSE(HealthSystem::hasRespawnPoint);
}

}  // namespace
}  // namespace combattest
