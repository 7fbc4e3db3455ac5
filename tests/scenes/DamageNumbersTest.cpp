// The number that rises over a struck unit: the health it really lost, in
// the struck side's colour, gone after its short life.
#include "scenes/DamageNumbers.h"

#include <gtest/gtest.h>

#include <string>

#include "combat/EnemyAI.h"
#include "combat/HealthSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Records.h"
#include "platform/core/Transform.h"
#include "platform/effects/FloatingTexts.h"
#include "platform/render/WorldProjection.h"
#include "scenes/enemies/EnemyCatalog.h"
#include "scenes/enemies/EnemyFactory.h"
#include "scenes/heroes/HeroFactory.h"
#include "tests/support/QuietOptions.h"

namespace scenestest {
namespace {

// The living numbers and the on/off switch are static and outlast an engine, so they are reset
// around each test. Otherwise numbers from an earlier test would be counted in the next.
class DamageNumbersTest : public ::testing::Test {
protected:
  void SetUp() override { zx::FloatingTexts::Clear(); }
  void TearDown() override {
    zx::FloatingTexts::Clear();
    DamageNumbers::shown = true;
  }
  zx::GameObject& Runner() {
    zx::GameObject& enemy = BuildEnemy(engine_.world(), EnemyCatalog::Get("Runner"), "Runner", {1, 0, 0});
    // Without its AI the runner stays where it was put, at x = 1, and strikes nobody, so the
    // numbers seen come only from the test's own blows.
    enemy.GetComponent<EnemyAI>()->SetEnabled(false);
    engine_.Frame();
    return enemy;
  }
  zx::Engine engine_{zx::testsupport::QuietOptions()};
};

TEST_F(DamageNumbersTest, AHitShowsTheHealthLostOverTheUnitAndItExpires) {
  zx::GameObject& runner = Runner();
  auto& health = *runner.GetComponent<HealthSystem>();
  health.SubstractHealth(3);
  ASSERT_EQ(zx::FloatingTexts::Living().size(), 1u);
  // A reference into the living list, so it is read before time moves on and the entry expires.
  const zx::FloatingTexts::Shown& shown = zx::FloatingTexts::Living().front();
  EXPECT_EQ(shown.text, "3");
  EXPECT_NEAR(shown.position.x, 1, 0.5f);
  EXPECT_GT(shown.position.y, EnemyCatalog::Get("Runner").height) << "over the head";
  EXPECT_EQ(zx::Records::Last("damage"), "Runner 3") << "what the driver can read";

  // It rises as it fades.
  const zx::WorldProjection projection(nullptr, 1280, 720);
  // Places the number as a 1280 x 720 window would, without needing a window.
  const float startY = zx::FloatingTexts::Place(projection).front().y;
  engine_.Advance(0.5);
  const zx::FloatingTexts::Placed later = zx::FloatingTexts::Place(projection).front();
  // Screen y grows downwards, so a rising number has a smaller y.
  EXPECT_LT(later.y, startY - 10) << "up the screen";
  EXPECT_LT(later.color.a, 1);
  // Half a second has already passed, so another full life is surely beyond the end.
  engine_.Advance(zx::FloatingTexts::kLife);
  EXPECT_TRUE(zx::FloatingTexts::Living().empty());
}

TEST_F(DamageNumbersTest, OnlyHealthReallyLostShows) {
  struct Case {
    const char* what;
    int damage;
    bool invulnerable;
    int before;          // the runner's health before the blow (its full 8 when 0)
    const char* number;  // nullptr: none
  };
  const Case cases[] = {
      {"a blow beyond the health left shows what was left", 20, false, 5, "5"},
      {"an invulnerable unit shows nothing", 4, true, 0, nullptr},
      {"a blow on a unit already at 0 shows nothing", 4, false, -1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    zx::FloatingTexts::Clear();
    // Each case strikes a newly built runner at full health, so no case inherits losses from the
    // one before.
    auto& health = *Runner().GetComponent<HealthSystem>();
    // Brings the health down to the wanted value: 8 - 5 = 3 is taken off, then the blow of 20
    // finds only 5 left and must show "5".
    if (c.before > 0) health.SubstractHealth(health.CurrentHp - c.before);
    if (c.before < 0) health.SubstractHealth(health.CurrentHp);
    // The preparing blow shows a number of its own, which must not be counted.
    zx::FloatingTexts::Clear();
    // Set only after the preparing blow, which an invulnerable unit would ignore.
    health.invulnerable = c.invulnerable;
    health.SubstractHealth(c.damage);
    if (!c.number) {
      EXPECT_TRUE(zx::FloatingTexts::Living().empty());
      continue;
    }
    ASSERT_EQ(zx::FloatingTexts::Living().size(), 1u);
    EXPECT_EQ(zx::FloatingTexts::Living().front().text, c.number);
  }
}

TEST_F(DamageNumbersTest, HealingShowsNothingAndTheNextBlowCountsFromTheHealedHealth) {
  auto& health = *Runner().GetComponent<HealthSystem>();
  health.SubstractHealth(4);
  health.AddHealth(3);
  zx::FloatingTexts::Clear();
  // The health goes 8, 4, 7 and then 5. Measured from the 4 left by the first blow this would look
  // like a gain of 1; measured from the healed 7 it is the 2 expected.
  health.SubstractHealth(2);
  ASSERT_EQ(zx::FloatingTexts::Living().size(), 1u);
  EXPECT_EQ(zx::FloatingTexts::Living().front().text, "2");
}

TEST_F(DamageNumbersTest, TheHerosLossesShowInAnotherColourAndTheSwitchTurnsThemOff) {
  zx::GameObject& hero = BuildHero(engine_.world(), 1, {0, 0, 0});
  zx::GameObject& runner = Runner();
  hero.GetComponent<HealthSystem>()->SubstractHealth(2);
  runner.GetComponent<HealthSystem>()->SubstractHealth(2);
  ASSERT_EQ(zx::FloatingTexts::Living().size(), 2u);
  // Entries stand in the order of the blows, so the hero's comes first.
  const zx::Color heroColour = zx::FloatingTexts::Living()[0].color, enemyColour = zx::FloatingTexts::Living()[1].color;
  // Red and yellow are both strong in red, so it is green that tells them apart.
  EXPECT_GT(std::abs(heroColour.g - enemyColour.g), 0.3f) << "red for the hero, yellow for an enemy";

  // The runner is struck again just as before, so only the switch can be the reason that no number
  // appears. TearDown turns it back on.
  DamageNumbers::shown = false;
  zx::FloatingTexts::Clear();
  runner.GetComponent<HealthSystem>()->SubstractHealth(2);
  EXPECT_TRUE(zx::FloatingTexts::Living().empty());
}

}  // namespace
}  // namespace scenestest
