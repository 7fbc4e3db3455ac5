// Health bars over a crowd in the level, laid out as the window would show
// them: one bar per living unit, none covering another.
#include "combat/HealthBarLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/EnemyAI.h"
#include "combat/HealthBar.h"
#include "combat/HealthSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/SdlWindowRenderer.h"
#include "platform/render/WorldProjection.h"
#include "platform/render/WorldSprite.h"
#include "platform/render/WorldView.h"
#include "scenes/enemies/EnemyCatalog.h"
#include "scenes/enemies/EnemyFactory.h"
#include "tests/support/QuietOptions.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"
#include "tests/support/XvfbServer.h"

namespace combattest {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

class HealthBarLayoutTest : public ::testing::Test {
protected:
  // BarRects and the projections look the view up in the world, so it has to exist before they are
  // used.
  void SetUp() override { world().CreateObject("Camera").AddComponent<zx::WorldView>(); }
  zx::World& world() { return engine_.world(); }
  // A frame, and the layout a window's frame ends with.
  void Frame() {
    engine_.Frame();
    HealthBarLayout::In(world()).LayOut();
  }

  zx::GameObject& Enemy(const std::string& type, zx::Vec3 at) {
    zx::GameObject& enemy = BuildEnemy(world(), EnemyCatalog::Get(type), type, at);
    enemy.GetComponent<EnemyAI>()->SetEnabled(false);  // they stand where they are put
    return enemy;
  }

  // The window rectangles of the bars that show.
  std::vector<zx::ScreenRect> BarRects() {
    // The projection is built afresh for each call, so the rectangles fit the view as it is now.
    const zx::WorldProjection projection(zx::WorldProjection::FindView(world()), kWidth, kHeight);
    std::vector<zx::ScreenRect> rects;
    for (const HealthBar* bar : world().FindObjectsOfType<HealthBar>()) {
      const auto* back = bar->gameObject().GetComponent<zx::WorldSprite>();
      // A bar counts as shown while its back sprite is enabled. That is how a fallen unit's bar
      // drops out of the result although its object may still be in the world.
      if (!back || !back->enabled()) continue;
      rects.push_back(projection.SpriteRect(bar->transform().position(), back->width, back->height));
    }
    return rects;
  }

  // The comparisons are strict, so bars that merely touch count as apart: with one from x = 0 to
  // 50 and the next starting at 50, 50 < 50 fails.
  static bool Overlap(const zx::ScreenRect& a, const zx::ScreenRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  }
  // Starting j after i compares each pair once and never a bar with itself.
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
  // The four stand within 0.8 units in x and 0.3 in z.
  Enemy("Thug", {0, 0, 0});
  Enemy("Brawler", {-0.4f, 0, -0.1f});
  Enemy("Boss", {-0.2f, 0, 0.2f});
  Frame();
  const std::vector<zx::ScreenRect> rects = BarRects();
  // Comes before the overlap check, which would pass without effect on an empty list.
  ASSERT_EQ(rects.size(), 4u);
  ExpectApart(rects);
  for (const zx::ScreenRect& r : rects) EXPECT_GT(r.w, 50) << "each a full bar, not squeezed";
}

TEST_F(HealthBarLayoutTest, AFallenUnitsBarGoesAndTheBarsAboveComeDown) {
  zx::GameObject& front = Enemy("Thug", {0, 0, 0});
  // Only 0.2 units to the side and further back, so this is the bar that has to give way.
  zx::GameObject& behind = Enemy("Runner", {0.2f, 0, -0.2f});
  Frame();
  // Belongs to the unit that survives, so the reference stays usable after the other one falls.
  const HealthBar& behindBar = *behind.GetComponentInChildren<HealthBar>();
  EXPECT_GT(behindBar.CurrentLift(), 0) << "lifted clear of the bar in front";
  ExpectApart(BarRects());

  front.GetComponent<HealthSystem>()->SubstractHealth(1000);
  Frame();
  EXPECT_EQ(BarRects().size(), 1u) << "no empty bar over the fallen one";
  // The lift is back to zero within one frame and does not sink gradually, so a single Frame is
  // enough.
  EXPECT_FLOAT_EQ(behindBar.CurrentLift(), 0);
}

TEST_F(HealthBarLayoutTest, UnitsApartKeepTheirBarsOverTheirHeads) {
  zx::GameObject& left = Enemy("Thug", {3, 0, 0});
  zx::GameObject& right = Enemy("Thug", {-3, 0, 0});
  Frame();
  // Six units lie between the two, so neither bar is in the other's way, and each must sit exactly
  // at its own rest height.
  for (zx::GameObject* unit : {&left, &right}) {
    const HealthBar& bar = *unit->GetComponentInChildren<HealthBar>();
    EXPECT_FLOAT_EQ(bar.CurrentLift(), 0);
    EXPECT_FLOAT_EQ(bar.transform().localPosition.y, bar.restHeight);
  }
}

TEST_F(HealthBarLayoutTest, AnOversizedCrowdKeepsTheBarsNearTheMiddleApartAndTheRestAtRest) {
  // A line of 41 enemies half a unit apart, from x = -10 to 10; the view looks at x = 0.
  std::vector<zx::GameObject*> crowd;
  for (int i = -20; i <= 20; ++i) crowd.push_back(&Enemy("Thug", {i * 0.5f, 0, 0}));
  Frame();
  const zx::WorldProjection projection(zx::WorldProjection::FindView(world()), kWidth, kHeight);
  std::vector<zx::ScreenRect> middle;
  for (zx::GameObject* unit : crowd) {
    const HealthBar& bar = *unit->GetComponentInChildren<HealthBar>();
    const float x = unit->transform().position().x;
    // The units at x = -8 and 8 stay in the middle group, and the small margin keeps rounding from
    // pushing them out. The next ones, at 8.5, are past the limit and must not be lifted.
    if (std::abs(x) > 8.01f) {
      EXPECT_FLOAT_EQ(bar.CurrentLift(), 0) << x;
      continue;
    }
    // Going through `crowd` keeps the list in order of x, so the two tied units are its first and
    // last entries. BarRects gives no such promise about order.
    middle.push_back(projection.SpriteRect(bar.transform().position(), bar.fullWidth, HealthBar::kBarHeight));
  }
  // From -8 to 8 in steps of 0.5 makes 33 units, one more than the 32 that are laid out.
  ASSERT_EQ(middle.size(), HealthBarLayout::kMostLaidOut + 1) << "x = -8 and 8 tie for the last place";
  // The 32 laid out are apart; of the two tied at the edge one may be left at rest.
  middle.erase(middle.begin());
  // With both tied units gone, the 31 from x = -7.5 to 7.5 remain, and these are laid out
  // whichever way the tie falls.
  middle.pop_back();
  ExpectApart(middle);
}

// In a window the layout ends every frame by itself.
TEST(HealthBarLayoutWindow, EveryFrameOfAWindowLaysTheBarsOut) {
  // Declared first and so destroyed last: the engine and its window are gone before the display
  // server stops.
  zx::testsupport::XvfbServer xvfb(kWidth, kHeight);
  // A machine without the server skips the test, but a server that is installed and fails to start
  // is a failure.
  if (!xvfb.installed()) GTEST_SKIP() << xvfb.problem();
  ASSERT_TRUE(xvfb.running()) << xvfb.problem();
  const zx::testsupport::ScopedEnv display("DISPLAY", xvfb.display());
  // Unset, so that a Wayland session on the developer's machine plays no part. These variables
  // have to be in place before the window is opened.
  const zx::testsupport::ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
  const zx::testsupport::ScopedEnv video("SDL_VIDEODRIVER", "x11");
  const zx::testsupport::ScopedEnv driver("SDL_RENDER_DRIVER", "software");
  const zx::testsupport::TempDir pictures;
  std::string error;
  auto window = zx::SdlWindowRenderer::Open(kWidth, kHeight, "zx bars test", pictures.path().string(), error);
  ASSERT_TRUE(window) << error;
  zx::EngineOptions options = zx::testsupport::QuietOptions();
  // Ownership of the window passes to the options and then to the engine, so `window` must not be
  // used after this.
  options.renderer = std::move(window);
  zx::Engine engine(std::move(options));
  engine.world().CreateObject("Camera").AddComponent<zx::WorldView>();
  zx::GameObject& front = BuildEnemy(engine.world(), EnemyCatalog::Get("Thug"), "Front", {0, 0, 0});
  zx::GameObject& behind = BuildEnemy(engine.world(), EnemyCatalog::Get("Runner"), "Behind", {0.2f, 0, -0.2f});
  for (zx::GameObject* unit : {&front, &behind}) unit->GetComponent<EnemyAI>()->SetEnabled(false);
  // LayOut is not called here, unlike in the fixture's Frame, so any lift seen below comes from
  // the engine's own frame.
  engine.Frame();
  EXPECT_FLOAT_EQ(front.GetComponentInChildren<HealthBar>()->CurrentLift(), 0);
  EXPECT_GT(behind.GetComponentInChildren<HealthBar>()->CurrentLift(), 0);
}

}  // namespace
}  // namespace combattest
