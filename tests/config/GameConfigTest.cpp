// The configuration the game hands the engine before main: identity, layers, ground.
#include "config/GameConfig.h"

#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "tests/support/QuietOptions.h"

namespace {

// Asks the engine for the identity, layers and ground mask that GameConfig gave it. Apart from the
// last test nothing here calls Register, so the answers show that it has already run by the time a
// test starts. The layer numbers are written out in full because a changed number must fail here.
TEST(GameConfig, TheEngineKnowsTheGamesIdentity) {
  EXPECT_EQ(zx::Application::identifier(), "com.zentharox.beatemup");
  EXPECT_EQ(zx::Application::version(), "1.0.0");
  EXPECT_EQ(zx::Application::platform(), "Android");
}

TEST(GameConfig, LayerNamesAndNumbersRoundTrip) {
  const struct {
    const char* name;
    int layer;
  } table[] = {{"Default", 0},        {"TransparentFX", 1}, {"Ignore Raycast", 2},
               {"Water", 4},          {"UI", 5},            {"Player", 8},
               {"Enemy", 9},          {"DestroyableObject", 10}, {"Environment", 11}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(zx::Layers::NameToLayer(row.name), row.layer);
    EXPECT_EQ(zx::Layers::LayerToName(row.layer), row.name);
  }
  // A number without a name gives an empty string rather than an error; 3, 6 and 7 are gaps
  // between named layers.
  for (int unnamed : {3, 6, 7, 12, 31}) EXPECT_EQ(zx::Layers::LayerToName(unnamed), "") << unnamed;
}

TEST(GameConfig, BodiesStandOnTheEnvironment) {
  EXPECT_EQ(zx::Layers::GroundLayers(), zx::Layers::Mask("Environment"));
  // An engine is needed here because the physics mask is checked as it stands with one running.
  zx::Engine engine(zx::testsupport::QuietOptions());
  EXPECT_EQ(zx::Physics::GroundMask(), zx::Layers::Mask("Environment"));
}

TEST(GameConfig, RegisteringAgainChangesNothing) {
  // A second call must leave names, gaps and identity as they were, so calling it again does no
  // harm.
  GameConfig::Register();
  EXPECT_EQ(zx::Layers::NameToLayer("Enemy"), 9);
  EXPECT_EQ(zx::Layers::LayerToName(12), "");
  EXPECT_EQ(zx::Application::identifier(), GameConfig::kIdentifier);
}

}  // namespace
