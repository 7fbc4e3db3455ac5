// The fight's screens, the fader and the health bars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/HealthBar.h"
#include "combat/HealthSystem.h"
#include "combat/UIFader.h"
#include "combat/UIManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/FillBar.h"
#include "platform/ui/Image.h"
#include "tests/support/QuietOptions.h"

namespace combattest {
namespace {

using Names = std::vector<std::string>;

// Checks which screens are active, how the fader's opacity moves and how wide the health bars are.
// The screens are bare objects listed in UIMenus, so showing one comes down to whether its object
// is active, and ShownScreens reports them in list order. The fader and health bar tests build an
// engine of their own, since they need no manager.
class UIManagerTest : public ::testing::Test {
protected:
  UIManagerTest() {
    zx::World& world = engine.world();
    ui = &world.CreateObject("UIManager").AddComponent<UIManager>();
    // The objects are created active, so every test begins with all four screens shown.
    for (const char* name : {"HUD", "TouchScreenControls", "GameOver", "Pause"})
      ui->UIMenus.push_back({name, &world.CreateObject(name)});
    // One frame runs before the test body, so the manager is up by the time it is called.
    engine.Frame();
  }

  zx::Engine engine{zx::testsupport::QuietOptions()};
  UIManager* ui = nullptr;
};

TEST_F(UIManagerTest, ShowAndCloseByNameOptionallyHidingTheRestFirst) {
  ui->DisableAllScreens();
  EXPECT_TRUE(ui->ShownScreens().empty());
  ui->ShowMenu("HUD");
  ui->ShowMenu("Pause");
  EXPECT_EQ(ui->ShownScreens(), (Names{"HUD", "Pause"}));
  // The second argument hides the others first; without it, as with Pause above, screens pile up.
  ui->ShowMenu("GameOver", true);
  EXPECT_EQ(ui->ShownScreens(), (Names{"GameOver"}));
  ui->CloseMenu("GameOver");
  EXPECT_TRUE(ui->ShownScreens().empty());
}

TEST_F(UIManagerTest, ShowContentToTouchesOnlyTheLevelsOwnScreens) {
  ui->ShowContentTo(false);
  // GameOver and Pause were active from the start and stay so, because the call reaches only the
  // other two.
  EXPECT_EQ(ui->ShownScreens(), (Names{"GameOver", "Pause"}));
  ui->ShowContentTo(true);
  EXPECT_EQ(ui->ShownScreens(), (Names{"HUD", "TouchScreenControls", "GameOver", "Pause"}));
}

TEST_F(UIManagerTest, AnUnknownScreenIsLoggedAndChangesNothing) {
  ui->ShowMenu("Shop");
  EXPECT_EQ(zx::Log::Entries().back().text, "UIManager: no screen named Shop");
  EXPECT_EQ(ui->ShownScreens().size(), 4u);
  ui->OnPauseClick();  // no level flow: nothing happens
  EXPECT_EQ(ui->ShownScreens().size(), 4u);
}

TEST(UIFaderTest, FadesOutToOpaqueAndBackInThenHidesTheCover) {
  zx::Engine engine{zx::testsupport::QuietOptions()};
  // Pointers carry the two components out of the block, whose end closes the batch once the image
  // has been assigned.
  UIFader* faderPtr = nullptr;
  zx::Image* imagePtr = nullptr;
  {
    zx::World::Batch batch(engine.world());
    imagePtr = &engine.world().CreateObject("Cover").AddComponent<zx::Image>();
    faderPtr = &engine.world().CreateObject("Fader").AddComponent<UIFader>();
    faderPtr->image = imagePtr;
  }
  UIFader& fader = *faderPtr;
  zx::Image& image = *imagePtr;
  zx::GameObject& cover = image.gameObject();
  engine.Frame();
  EXPECT_FALSE(cover.activeSelf()) << "clear covers take no taps";
  fader.FadeOut(1);
  // Halfway through a fade of 1 s the opacity is about 0.5; the tolerance allows for whole frames.
  engine.Advance(0.5);
  EXPECT_TRUE(cover.activeSelf());
  EXPECT_NEAR(image.color.a, 0.5f, 0.05f);
  // At 1.1 s the fade is over, and the opacity must have stopped at exactly 1.
  engine.Advance(0.6);
  EXPECT_FLOAT_EQ(image.color.a, 1);
  fader.FadeIn(0.5f);
  engine.Advance(0.6);
  EXPECT_FLOAT_EQ(fader.alpha, 0);
  EXPECT_FALSE(cover.activeSelf());
}

TEST(HealthBarTest, FollowsOnlyItsOwnUnit) {
  zx::Engine engine{zx::testsupport::QuietOptions()};
  zx::World& world = engine.world();
  zx::GameObject& unit = world.CreateObject("Unit");
  auto& health = unit.AddComponent<HealthSystem>();
  auto& other = world.CreateObject("Other").AddComponent<HealthSystem>();
  HealthBar& overHead = HealthBar::Attach(world, unit, 2.1f, 1.2f);
  zx::GameObject& hudObject = world.CreateObject("HudBar");
  auto& fillBar = hudObject.AddComponent<zx::FillBar>();
  auto& hud = hudObject.AddComponent<HealthBar>();
  hud.unit = &unit;
  hud.bar = &fillBar;
  // Both bars get their first frame before any damage. None follows it, so the checks below need
  // the bars to change as the health does.
  engine.Frame();
  health.SubstractHealth(5);
  other.SubstractHealth(15);
  // 15 of 20 health is 0.75; had the bar listened to the other unit it would show 5 of 20, or
  // 0.25.
  EXPECT_FLOAT_EQ(fillBar.fillAmount, 0.75f);
  EXPECT_FLOAT_EQ(overHead.fillAmount, 0.75f);
  // The full width of 1.2 times 0.75.
  EXPECT_FLOAT_EQ(overHead.fill->width, 0.9f);
  // The fill has lost 0.3 of its width, so its centre shifts by half of that: 0.15 + 0.45 = 0.6,
  // the same end as when full.
  EXPECT_FLOAT_EQ(overHead.fill->transform().localPosition.x, 0.15f) << "anchored at the screen-left (+x) end";
}

}  // namespace
}  // namespace combattest
