// Health bars over a crowd in the level, laid out as the window would show
// them: one bar per living unit, none covering another.
#include "combat/HealthBarLayout.h"

#include <gtest/gtest.h>

#include <vector>

#include "combat/EnemyAI.h"
#include "combat/HealthBar.h"
#include "combat/HealthSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldProjection.h"
#include "platform/render/WorldSprite.h"
#include "platform/render/WorldView.h"
#include "scenes/enemies/EnemyCatalog.h"
#include "scenes/enemies/EnemyFactory.h"
#include "tests/support/QuietOptions.h"

namespace combattest {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

class HealthBarLayoutTest : public ::testing::Test {
protected:
  void SetUp() override { world().CreateObject("Camera").AddComponent<zx::WorldView>(); }
  zx::World& world() { return engine_.world(); }

  zx::GameObject& Enemy(const std::string& type, zx::Vec3 at) {
    zx::GameObject& enemy = BuildEnemy(world(), EnemyCatalog::Get(type), type, at);
    enemy.GetComponent<EnemyAI>()->SetEnabled(false);  // they stand where they are put
    return enemy;
  }

  // The window rectangles of the bars that show.
  std::vector<zx::ScreenRect> BarRects() {
    const zx::WorldProjection projection(zx::WorldProjection::FindView(world()), kWidth, kHeight);
    std::vector<zx::ScreenRect> rects;
    for (const HealthBar* bar : world().FindObjectsOfType<HealthBar>()) {
      const auto* back = bar->gameObject().GetComponent<zx::WorldSprite>();
      if (!back || !back->enabled()) continue;
      rects.push_back(projection.SpriteRect(bar->transform().position(), back->width, back->height));
    }
    return rects;
  }

  static bool Overlap(const zx::ScreenRect& a, const zx::ScreenRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  }
  static void ExpectApart(const std::vector<zx::ScreenRect>& rects) {
    for (std::size_t i = 0; i < rects.size(); ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j)
        EXPECT_FALSE(Overlap(rects[i], rects[j])) << "bars " << i << " and " << j;
  }

  zx::Engine engine_{zx::testsupport::QuietOptions()};
};

TEST_F(HealthBarLayoutTest, ACrowdOfFourInRangeShowsFourSeparateBars) {
  // Shoulder to shoulder, a little apart in depth: at rest their bars would run into each other.
  Enemy("Runner", {0.4f, 0, 0.1f});
  Enemy("Thug", {0, 0, 0});
  Enemy("Brawler", {-0.4f, 0, -0.1f});
  Enemy("Boss", {-0.2f, 0, 0.2f});
  engine_.Frame();
  const std::vector<zx::ScreenRect> rects = BarRects();
  ASSERT_EQ(rects.size(), 4u);
  ExpectApart(rects);
  for (const zx::ScreenRect& r : rects) EXPECT_GT(r.w, 50) << "each a full bar, not squeezed";
}

TEST_F(HealthBarLayoutTest, AFallenUnitsBarGoesAndTheBarsAboveComeDown) {
  zx::GameObject& front = Enemy("Thug", {0, 0, 0});
  zx::GameObject& behind = Enemy("Runner", {0.2f, 0, -0.2f});
  engine_.Frame();
  const HealthBar& behindBar = *behind.GetComponentInChildren<HealthBar>();
  EXPECT_GT(behindBar.CurrentLift(), 0) << "lifted clear of the bar in front";
  ExpectApart(BarRects());

  front.GetComponent<HealthSystem>()->SubstractHealth(1000);
  engine_.Frame();
  EXPECT_EQ(BarRects().size(), 1u) << "no empty bar over the fallen one";
  EXPECT_FLOAT_EQ(behindBar.CurrentLift(), 0);
}

TEST_F(HealthBarLayoutTest, UnitsApartKeepTheirBarsOverTheirHeads) {
  zx::GameObject& left = Enemy("Thug", {3, 0, 0});
  zx::GameObject& right = Enemy("Thug", {-3, 0, 0});
  engine_.Frame();
  for (zx::GameObject* unit : {&left, &right}) {
    const HealthBar& bar = *unit->GetComponentInChildren<HealthBar>();
    EXPECT_FLOAT_EQ(bar.CurrentLift(), 0);
    EXPECT_FLOAT_EQ(bar.transform().localPosition.y, bar.restHeight);
  }
}

}  // namespace
}  // namespace combattest
