// The scene's theme: what it sets on its first frame, what it captures with
// updateEditor, and the grading it hands to the camera's effect.
#include "profile/ThemeSettings.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/effects/BrightnessContrastSaturation.h"
#include "platform/render/RenderSettings.h"
#include "tests/support/QuietOptions.h"

namespace {

using zx::Color;
using zx::RenderSettings;

// Compares the three colour channels with float tolerance and leaves alpha out.
void ExpectColour(Color actual, Color expected) {
  EXPECT_FLOAT_EQ(actual.r, expected.r);
  EXPECT_FLOAT_EQ(actual.g, expected.g);
  EXPECT_FLOAT_EQ(actual.b, expected.b);
}

// The engine is a member, so each test gets a new one with an empty world. AddTheme and AddEffect
// return references to live components, which lets a test set fields on them while a batch is
// still open.
class Theme : public ::testing::Test {
protected:
  // RenderSettings is static and outlives the engine. Without the reset, the fog and colours of
  // one test would still be set when the next one starts, and the check that fog is off before the
  // first frame could fail.
  void TearDown() override { RenderSettings::Reset(); }
  ThemeSettings& AddTheme() { return engine_.world().CreateObject("Theme").AddComponent<ThemeSettings>(); }
  zx::BrightnessContrastSaturation& AddEffect() {
    return engine_.world().CreateObject("Camera").AddComponent<zx::BrightnessContrastSaturation>();
  }
  zx::Engine engine_{zx::testsupport::QuietOptions()};
};

TEST_F(Theme, ItsFirstFrameSetsTheSkyAmbientLightAndLinearFog) {
  ThemeSettings* theme;
  {
    // The batch keeps the theme from waking until the block ends, so it wakes with the fields set
    // here and not with its defaults.
    zx::World::Batch scene(engine_.world());
    theme = &AddTheme();
    theme->skyBoxMat = {{0, 0, 1, 1}, {1, 0.5f, 0, 1}};
    theme->ambientSkyColor = {0.9f, 0.9f, 1, 1};
    theme->ambientEquatorColor = {0.8f, 0.8f, 0.8f, 1};
    theme->ambientGroundColor = {0.5f, 0.4f, 0.3f, 1};
    theme->fogColor = {0.2f, 0.3f, 0.4f, 1};
    theme->fogStartDistance = 5;
    theme->fogEndDistance = 25;
  }
  // The theme has already woken when the batch closes, yet nothing is applied until its first
  // frame.
  EXPECT_FALSE(RenderSettings::fog) << "not before its first frame";
  engine_.Frame();
  ASSERT_TRUE(RenderSettings::skybox.has_value());
  EXPECT_EQ(*RenderSettings::skybox, theme->skyBoxMat);
  ExpectColour(RenderSettings::ambientSkyColor, theme->ambientSkyColor);
  ExpectColour(RenderSettings::ambientEquatorColor, theme->ambientEquatorColor);
  ExpectColour(RenderSettings::ambientGroundColor, theme->ambientGroundColor);
  EXPECT_TRUE(RenderSettings::fog);
  EXPECT_EQ(RenderSettings::fogMode, RenderSettings::FogMode::Linear);
  ExpectColour(RenderSettings::fogColor, theme->fogColor);
  EXPECT_EQ(RenderSettings::fogStartDistance, 5);
  EXPECT_EQ(RenderSettings::fogEndDistance, 25);
}

TEST_F(Theme, UpdateEditorCapturesTheSceneSettingsOnceAndClears) {
  // These values differ from the 100 given to the themes below, so a captured field can be told
  // from one that was kept.
  RenderSettings::fogStartDistance = 3;
  RenderSettings::fogEndDistance = 9;
  RenderSettings::fogColor = {0.1f, 0.2f, 0.3f, 1};
  RenderSettings::ambientGroundColor = {0.4f, 0.5f, 0.6f, 1};
  ThemeSettings *capturing, *keeping;
  {
    zx::World::Batch scene(engine_.world());
    capturing = &AddTheme();
    capturing->updateEditor = true;
    capturing->fogStartDistance = 100;
    // A second theme without the flag serves as the control: it wakes in the same batch and must
    // not capture anything.
    keeping = &AddTheme();
    keeping->fogStartDistance = 100;
  }
  // No frame has run, so the capture happens on waking. That order matters because a theme's first
  // frame writes its fields into the same settings. The flag clears itself, which makes the
  // capture happen once.
  EXPECT_FALSE(capturing->updateEditor);
  EXPECT_EQ(capturing->fogStartDistance, 3);
  EXPECT_EQ(capturing->fogEndDistance, 9);
  ExpectColour(capturing->fogColor, {0.1f, 0.2f, 0.3f, 1});
  ExpectColour(capturing->ambientGroundColor, {0.4f, 0.5f, 0.6f, 1});
  EXPECT_EQ(keeping->fogStartDistance, 100) << "without the flag the fields stay";
}

// The effect's own brightness, saturation and contrast are never set here, so the grade read back
// must have come from the theme.
TEST_F(Theme, TheCameraEffectTakesTheThemesGradingOnItsFirstFrame) {
  {
    zx::World::Batch scene(engine_.world());
    AddTheme();  // the defaults: brightness 1.1, saturation 1.1, contrast 1.2
    AddEffect();
  }
  engine_.Frame();
  const zx::ColorGrade grade = zx::BrightnessContrastSaturation::CurrentGrade();
  EXPECT_FLOAT_EQ(grade.brightness, 1.1f);
  EXPECT_FLOAT_EQ(grade.saturation, 1.1f);
  EXPECT_FLOAT_EQ(grade.contrast, 1.2f);
}

TEST_F(Theme, WithoutAThemeTheEffectKeepsItsOwnValues) {
  {
    zx::World::Batch scene(engine_.world());
    auto& effect = AddEffect();
    // Without a theme nothing replaces this 0.9, and the two fields left alone stay at 1, the
    // neutral value.
    effect.brightness = 0.9f;
  }
  engine_.Frame();
  const zx::ColorGrade grade = zx::BrightnessContrastSaturation::CurrentGrade();
  EXPECT_FLOAT_EQ(grade.brightness, 0.9f);
  EXPECT_FLOAT_EQ(grade.saturation, 1);
  EXPECT_FLOAT_EQ(grade.contrast, 1);
}

TEST_F(Theme, ADisabledEffectGradesNothing) {
  zx::BrightnessContrastSaturation* effect;
  {
    zx::World::Batch scene(engine_.world());
    AddTheme();
    effect = &AddEffect();
  }
  // The frame comes first so that the effect already holds the theme's 1.1, 1.1 and 1.2. The
  // identity grade afterwards is then the result of disabling it, and it takes effect without
  // another frame.
  engine_.Frame();
  effect->SetEnabled(false);
  EXPECT_TRUE(zx::BrightnessContrastSaturation::CurrentGrade().IsIdentity());
}

}  // namespace
