// Lamps in a real window: the night darkens the level, an enabled light
// brightens what stands near it and pools on the floor, a disabled one shows
// nothing.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/SdlWindowRenderer.h"
#include "platform/render/WorldSprite.h"
#include "platform/render/WorldView.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempDir.h"
#include "tests/support/XvfbServer.h"

namespace zx {
namespace {

using testsupport::Rgb;
using testsupport::ScopedEnv;
using testsupport::Screenshot;

// 800 x 600: 50 pixels per unit, x = 0 at column 400, y = 0 at row 450.
constexpr int kWidth = 800, kHeight = 600;

// Renders through a real Engine and SDL window on a virtual X server and reads pixels back from
// saved screenshots. A test fills the world first and then calls Shoot.
class LightWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    server_ = std::make_unique<testsupport::XvfbServer>(kWidth, kHeight);
    // Skipping or failing in SetUp keeps the test body from running, so it does not meet a null
    // engine_.
    if (!server_->running()) GTEST_SKIP() << server_->problem();
    // These must be set before the window opens, since SDL chooses its video driver then. The
    // guards are kept in env_ so that they stay in force for the whole test.
    env_.push_back(std::make_unique<ScopedEnv>("DISPLAY", server_->display()));
    env_.push_back(std::make_unique<ScopedEnv>("WAYLAND_DISPLAY", std::nullopt));
    env_.push_back(std::make_unique<ScopedEnv>("SDL_VIDEODRIVER", "x11"));
    // The same picture everywhere, and nothing for the leak checks to report.
    env_.push_back(std::make_unique<ScopedEnv>("SDL_RENDER_DRIVER", "software"));
    std::string error;
    auto window = SdlWindowRenderer::Open(kWidth, kHeight, "zx light test", dir_.path().string(), error);
    ASSERT_TRUE(window) << error;
    EngineOptions options;
    options.renderer = std::move(window);
    options.screenWidth = kWidth;
    options.screenHeight = kHeight;
    engine_ = std::make_unique<Engine>(std::move(options));
  }

  WorldView& AddNightView() {
    auto& view = engine_->world().CreateObject("Camera").AddComponent<WorldView>();
    view.backgroundColor = {0.4f, 0.4f, 0.4f, 1};
    view.groundColor = {0.5f, 0.5f, 0.5f, 1};
    // Darkens by multiplying: the 0.5 grey of floor and sprites becomes 0.5 * 0.3 = 0.15 where no
    // lamp reaches.
    view.ambientLight = {0.3f, 0.3f, 0.3f, 1};
    return view;
  }
  void AddGreySprite(const std::string& name, Vec3 at) {
    GameObject& o = engine_->world().CreateObject(name);
    o.transform().SetPosition(at);
    auto& sprite = o.AddComponent<WorldSprite>();
    sprite.color = {0.5f, 0.5f, 0.5f, 1};
    sprite.width = 1;
    sprite.height = 2;
  }
  Light& AddLamp(Vec3 at) {
    GameObject& o = engine_->world().CreateObject("Lamp");
    o.transform().SetPosition(at);
    auto& light = o.AddComponent<Light>();
    light.color = {1, 0.8f, 0.4f, 1};
    light.range = 3;
    light.haloSize = 0.5f;
    return light;
  }
  Screenshot Shoot() {
    // A frame has to run first so that changes to the scene get drawn; the counter then gives each
    // shot its own file.
    engine_->Frame();
    const std::string path = dir_.File("shot" + std::to_string(++shots_) + ".png");
    EXPECT_TRUE(engine_->renderer().SaveScreenshot(path));
    return Screenshot::Load(path);
  }

  // Members are destroyed from last to first, so the engine goes while the display server still
  // runs and the environment is still set. Keep the server first and the engine after it.
  std::unique_ptr<testsupport::XvfbServer> server_;
  std::vector<std::unique_ptr<ScopedEnv>> env_;
  testsupport::TempDir dir_;
  std::unique_ptr<Engine> engine_;
  int shots_ = 0;
};

TEST_F(LightWindowTest, ALampLightsWhatIsNearAndPoolsOnTheFloorUntilSwitchedOff) {
  AddNightView();
  AddGreySprite("UnderTheLamp", {0, 0, 0});  // columns 375..425, rows 350..450
  // World x grows towards the window's left here: -6 lands at column 400 + 6 * 50 = 700. That is
  // twice the lamp's range of 3 to the side, so no lamp light reaches it.
  AddGreySprite("FarAway", {-6, 0, 0});       // columns 675..725
  Light& lamp = AddLamp({0, 3, 0});           // halo around row 300

  const Screenshot lit = Shoot();
  ASSERT_EQ(lit.width(), kWidth);
  const Rgb night = testsupport::ToRgb(0.15f, 0.15f, 0.15f);
  EXPECT_TRUE(testsupport::Near(lit.At(700, 400), night)) << lit.At(700, 400) << ": out of reach, night only";
  EXPECT_TRUE(testsupport::Near(lit.At(60, 560), night)) << lit.At(60, 560) << ": the floor far from the lamp";
  // The sprite pixel is 1 unit above the ground, 2 below the lamp. The pool pixel is 2 units to
  // the side on the floor. The halo pixel is 15 rows, or 0.3 units, above the lamp, inside its
  // haloSize of 0.5.
  const Rgb under = lit.At(400, 400), pool = lit.At(500, 470), halo = lit.At(400, 285);
  // Night alone would give about 38 of 255 and the full colour about 128, so 110 tells them apart
  // with some room.
  EXPECT_GT(under.r, 110) << under << ": right under it the sprite has its full colour";
  EXPECT_GT(pool.r, night.r + 20) << pool << ": the pool on the floor";
  EXPECT_GT(pool.r, pool.b + 10) << pool << ": in the lamp's warm colour";
  EXPECT_GT(halo.r, lit.At(60, 100).r + 20) << halo << ": the halo against the night sky";

  lamp.SetEnabled(false);
  const Screenshot dark = Shoot();
  EXPECT_TRUE(testsupport::Near(dark.At(400, 400), night)) << dark.At(400, 400);
  EXPECT_TRUE(testsupport::Near(dark.At(500, 470), night)) << dark.At(500, 470);
  EXPECT_TRUE(testsupport::Near(dark.At(400, 285), dark.At(60, 100))) << dark.At(400, 285);
}

}  // namespace
}  // namespace zx
