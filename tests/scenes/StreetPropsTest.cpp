// The props' own motion: a broken crate's boards fly, land, fade and are
// gone with their holder; an item on the ground bobs and its glow breathes
// while the item stays put, and both rest while the game is paused.
#include <gtest/gtest.h>

#include "combat/BreakableObject.h"
#include "combat/DamageObject.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldSprite.h"
#include "scenes/levels/FlyingPiece.h"
#include "scenes/levels/PickupGlow.h"
#include "scenes/levels/PropFactory.h"
#include "tests/support/QuietOptions.h"

namespace scenetest {
namespace {

// The engine member is built before the constructor's body, so the prop templates are registered
// with an engine already in place. The destructor puts the time scale back to 1 because two of the
// tests finish with it at zero, and it does so even when an assertion ends a test early.
class StreetProps : public ::testing::Test {
protected:
  StreetProps() : engine(zx::testsupport::QuietOptions()) { PropFactory::RegisterTemplates(); }
  ~StreetProps() override { zx::Time::SetTimeScale(1); }
  zx::World& world() { return engine.world(); }
  zx::Engine engine;
};

TEST_F(StreetProps, ABrokenCratesBoardsFlyLandFadeAndGoWithTheirHolder) {
  auto& crate = *PropFactory::Crate(world(), nullptr, {2, 0, 0}, "", 0, 0).GetComponent<BreakableObject>();
  crate.Break();
  engine.Frame();
  zx::GameObject* remains = world().Find("CrateBroken");
  ASSERT_NE(remains, nullptr);
  ASSERT_EQ(remains->children().size(), 6u);
  // The raw pointer cannot be used once the holder is destroyed, whereas this reference turns
  // false, which is what the last check relies on.
  const zx::ObjectRef holder = remains;
  zx::GameObject* board = remains->children().front();
  const zx::Vec3 start = board->transform().position();
  engine.Advance(0.15);
  EXPECT_GT(board->transform().position().y, start.y) << "thrown up first";
  // Together with the 0.15 above this makes about 1.15 seconds since the break: long enough for
  // the boards to land, too short for fading to start. The 2.2 seconds that follow bring it to
  // about 3.35, when all must be gone.
  engine.Advance(1.0);
  for (zx::GameObject* piece : remains->children()) {
    EXPECT_TRUE(piece->GetComponent<FlyingPiece>()->landed()) << "all down a second after the break";
    EXPECT_FLOAT_EQ(piece->transform().position().y, 0);
    EXPECT_FLOAT_EQ(piece->GetComponent<zx::WorldSprite>()->color.a, 1) << "lying, not yet fading";
  }
  engine.Advance(2.2);
  EXPECT_FALSE(holder) << "faded and gone, holder and all";
}

TEST_F(StreetProps, APausedGameHoldsTheFlyingBoards) {
  PropFactory::Crate(world(), nullptr, {0, 0, 0}, "", 0, 0).GetComponent<BreakableObject>()->Break();
  engine.Advance(0.1);
  zx::GameObject* board = world().Find("CrateBroken")->children().front();
  const zx::Vec3 before = board->transform().position();
  zx::Time::SetTimeScale(0);
  // A second of running time would be enough to bring the boards down, so an unchanged position
  // shows that the pause held them in mid-air.
  engine.Advance(1);
  EXPECT_EQ(board->transform().position().x, before.x);
  EXPECT_EQ(board->transform().position().y, before.y);
}

TEST_F(StreetProps, AnItemOnTheGroundBobsAndGlowsWhileThePickupStaysPut) {
  zx::GameObject& pipe = PropFactory::WeaponPickup(world(), nullptr, "Pipe", {3, 0, 1});
  auto& invite = *pipe.GetComponent<PickupGlow>();
  zx::GameObject* look = pipe.FindChild("Look");
  ASSERT_NE(look, nullptr);
  ASSERT_NE(look->FindChild("PipeBody"), nullptr) << "drawn as a pipe";
  // The extremes start far outside the possible range, so the first frame replaces them all.
  float lowest = 1e9f, highest = -1e9f, faintest = 1e9f, brightest = -1e9f;
  for (int frame = 0; frame < 120; ++frame) {
    engine.Frame();
    lowest = std::min(lowest, look->transform().localPosition.y);
    highest = std::max(highest, look->transform().localPosition.y);
    const float glow = invite.glow->color.a;
    faintest = std::min(faintest, glow);
    brightest = std::max(brightest, glow);
  }
  // The item swings between lift and lift + bob, so it never sinks below lift. The tolerance
  // allows for frames that fall just beside a turning point.
  EXPECT_NEAR(lowest, invite.lift, 0.01f);
  EXPECT_NEAR(highest, invite.lift + invite.bob, 0.01f);
  EXPECT_NEAR(faintest, invite.glowLow, 0.02f);
  EXPECT_NEAR(brightest, invite.glowHigh, 0.02f);
  // Only the "Look" child moves; the pickup's own position must match the spawn point exactly.
  const zx::Vec3 at = pipe.transform().position();
  EXPECT_EQ(at.x, 3);
  EXPECT_EQ(at.y, 0);
  EXPECT_EQ(at.z, 1);

  zx::Time::SetTimeScale(0);
  const float paused = look->transform().localPosition.y;
  engine.Advance(0.5);
  EXPECT_EQ(look->transform().localPosition.y, paused) << "rests while paused";
}

}  // namespace
}  // namespace scenetest
