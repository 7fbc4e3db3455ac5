// A menu button in a window, worked with the mouse under a virtual X server:
// the pointer over it lightens its face, holding the button down shades and
// shrinks it, and letting go over it acts; letting go elsewhere takes the
// press back. At rest it is drawn raised: rounded corners, a shadow below.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "menus/Menu.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Records.h"
#include "platform/core/World.h"
#include "platform/render/CanvasLayout.h"
#include "platform/render/SdlWindowRenderer.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/Widget.h"
#include "tests/menus/MenuSceneHarness.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/Screenshot.h"
#include "tests/support/SdlTestEvents.h"
#include "tests/support/TempDir.h"
#include "tests/support/XvfbServer.h"

namespace scenestest {
namespace {

using zx::testsupport::PushMouseButton;
using zx::testsupport::Rgb;
using zx::testsupport::ScopedEnv;
using zx::testsupport::Screenshot;

constexpr int kWidth = 1280, kHeight = 720;
constexpr std::int64_t kHours = 3600;
const std::string kStart = "StartButton";

// The mean colour of a rectangle of the picture.
struct Mean {
  double r = 0, g = 0, b = 0;
  double Brightness() const { return (r + g + b) / 3; }
};
Mean MeanOf(const Screenshot& shot, const zx::ScreenRect& rect) {
  Mean m;
  int n = 0;
  for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.h); ++y)
    for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.w); ++x) {
      const Rgb p = shot.At(x, y);
      m.r += p.r, m.g += p.g, m.b += p.b;
      ++n;
    }
  if (n > 0) m.r /= n, m.g /= n, m.b /= n;
  return m;
}

class MenuButtonWindow : public ::testing::Test {
protected:
  void SetUp() override {
    if (!xvfb_.installed()) GTEST_SKIP() << xvfb_.problem();
    ASSERT_TRUE(xvfb_.running()) << xvfb_.problem();
    std::string error;
    auto window = zx::SdlWindowRenderer::Open(kWidth, kHeight, "zx menu test", pictures_.path().string(), error);
    ASSERT_TRUE(window) << error;
    zx::EngineOptions options;
    options.renderer = std::move(window);
    options.clockStart = MenuSceneHarness::StartMoment();
    options.culture = "en-US";
    engine_ = std::make_unique<zx::Engine>(std::move(options));
    Menu::adsCount = 0;
    engine_->Launch();
    engine_->Frame();
    // No daily reward due: the main page shows on its own.
    MenuSceneHarness::StoreMomentFromNow("DailyReward", 5 * kHours);
    engine_->LoadScene("Menu");
    engine_->Advance(4);  // the main page's parts have slid in
    ASSERT_NE(Menu::instance.get(), nullptr);
  }

  // Where the button's face is drawn, in window pixels.
  zx::ScreenRect FaceOf(const std::string& name) {
    const zx::CanvasLayout layout(kWidth, kHeight);
    for (const zx::UiDrawList::Entry& e : zx::UiDrawList::Build(engine_->world(), layout))
      if (e.widget->gameObject().name() == name) return layout.ToScreen(e.rect);
    ADD_FAILURE() << "no " << name << " drawn";
    return {};
  }
  // Moves the real pointer of the X server, and lets the window take the motion in.
  void MoveMouse(int x, int y) {
    SDL_Window* window = SDL_GetMouseFocus();
    if (window)
      SDL_WarpMouseInWindow(window, x, y);
    else
      SDL_WarpMouseGlobal(x, y);
    Settle();
  }
  // The X server's events arrive a moment later.
  void Settle() {
    for (int i = 0; i < 5; ++i) {
      SDL_Delay(10);
      engine_->Frame();
    }
  }
  Screenshot Shoot(const std::string& name) {
    const std::string path = shots_.File(name + ".png");
    if (const char* dir = std::getenv("ZX_MENU_SHOTS")) {
      const std::string kept = std::string(dir) + "/" + name + ".png";
      EXPECT_TRUE(engine_->renderer().SaveScreenshot(kept));
    }
    EXPECT_TRUE(engine_->renderer().SaveScreenshot(path));
    return Screenshot::Load(path);
  }
  int Clicks(const std::string& name) {
    zx::GameObject* object = engine_->world().Find(name, true);
    return object ? zx::Records::Count("click", object->Path()) : -1;
  }

  // A screen with room around the centred window, for the pointer to be off it.
  zx::testsupport::XvfbServer xvfb_{kWidth + 200, kHeight + 200};
  ScopedEnv display_{"DISPLAY", xvfb_.display()};
  ScopedEnv wayland_{"WAYLAND_DISPLAY", std::nullopt};
  ScopedEnv video_{"SDL_VIDEODRIVER", "x11"};
  ScopedEnv renderer_{"SDL_RENDER_DRIVER", "software"};
  ScopedEnv audio_{"SDL_AUDIODRIVER", "dummy"};
  zx::testsupport::TempDir pictures_, shots_;
  std::unique_ptr<zx::Engine> engine_;
};

TEST_F(MenuButtonWindow, HoverLightensPressShadesAndReleaseActs) {
  const zx::ScreenRect face = FaceOf(kStart);
  ASSERT_GT(face.w, 100);
  const int cx = static_cast<int>(face.x + face.w / 2), cy = static_cast<int>(face.y + face.h / 2);
  // A strip along the face's left end: clear of the label, inside the face even when pressed it shrinks.
  const zx::ScreenRect end{face.x + face.w * 0.06f, face.y + face.h * 0.3f, face.w * 0.08f, face.h * 0.4f};
  // The rim that a pressed face no longer covers.
  const zx::ScreenRect rim{face.x + 1, face.y + face.h * 0.3f, face.w * 0.015f, face.h * 0.4f};

  MoveMouse(kWidth / 2, 40);  // over the window, away from every button
  const Screenshot idle = Shoot("idle");
  const Mean idleEnd = MeanOf(idle, end), idleRim = MeanOf(idle, rim);

  MoveMouse(cx, cy);
  const Screenshot hover = Shoot("hover");
  EXPECT_GT(MeanOf(hover, end).Brightness(), idleEnd.Brightness() + 15) << "the face lightens under the pointer";
  EXPECT_EQ(Clicks(kStart), 0) << "hovering does nothing else";

  PushMouseButton(SDL_MOUSEBUTTONDOWN, cx, cy);
  Settle();
  const Screenshot pressed = Shoot("pressed");
  EXPECT_LT(MeanOf(pressed, end).Brightness(), idleEnd.Brightness() - 10) << "held down, it is shaded";
  EXPECT_GT(std::abs(MeanOf(pressed, rim).Brightness() - idleRim.Brightness()), 10) << "and drawn smaller";
  EXPECT_EQ(Clicks(kStart), 0) << "a press alone does not act";
  EXPECT_EQ(Menu::instance->currentPage, Menu::kMenuPage);

  PushMouseButton(SDL_MOUSEBUTTONUP, cx, cy);
  Settle();
  EXPECT_EQ(Clicks(kStart), 1) << "the release over it acts";
  EXPECT_EQ(Menu::instance->currentPage, Menu::kMapSelectionPage) << "and the menu goes on to the maps";
}

int Brightness(Rgb p) { return (p.r + p.g + p.b) / 3; }

TEST_F(MenuButtonWindow, RestingButtonHasRoundCornersAndAShadowBelow) {
  const zx::ScreenRect face = FaceOf(kStart);
  ASSERT_GT(face.h, 40);
  MoveMouse(kWidth / 2, 40);
  const Screenshot withButton = Shoot("with-button");
  zx::GameObject* start = engine_->world().Find(kStart, true);
  ASSERT_NE(start, nullptr);
  start->SetActive(false);
  Settle();
  const Screenshot behind = Shoot("behind-button");

  const int left = static_cast<int>(face.x), top = static_cast<int>(face.y);
  const int right = static_cast<int>(face.x + face.w) - 1, bottom = static_cast<int>(face.y + face.h) - 1;
  struct Probe {
    const char* where;
    int x, y;
  };
  // The very corners of the rectangle lie outside the rounding: the backdrop shows there.
  const Probe corners[] = {{"top left", left + 1, top + 1}, {"top right", right - 1, top + 1}};
  for (const Probe& p : corners) {
    const Rgb drawn = withButton.At(p.x, p.y), plain = behind.At(p.x, p.y);
    EXPECT_NEAR(Brightness(drawn), Brightness(plain), 6) << p.where << ": " << drawn << " vs backdrop " << plain;
  }
  // Just below the bottom edge, the drop shadow darkens the backdrop.
  for (const int x : {left + static_cast<int>(face.w * 0.3f), left + static_cast<int>(face.w * 0.7f)}) {
    const Rgb drawn = withButton.At(x, bottom + 2), plain = behind.At(x, bottom + 2);
    EXPECT_LT(Brightness(drawn), Brightness(plain) - 4) << "below the edge at x " << x << ": " << drawn << " vs "
                                                        << plain;
  }
  // The lower edge is a darker band of the face's colour than the face above it.
  const int cx = left + static_cast<int>(face.w * 0.1f);
  const Rgb middle = withButton.At(cx, top + static_cast<int>(face.h * 0.6f)), edge = withButton.At(cx, bottom - 1);
  EXPECT_LT(Brightness(edge), Brightness(middle) - 15) << "edge " << edge << " vs face " << middle;
  EXPECT_GT(edge.r, edge.b) << "still the button's red";
  // And the face's top catches the light.
  const Rgb upper = withButton.At(cx, top + static_cast<int>(face.h * 0.2f));
  EXPECT_GT(Brightness(upper), Brightness(middle) + 4) << "top " << upper << " vs face " << middle;
}

TEST_F(MenuButtonWindow, ReleasingOffTheButtonTakesThePressBack) {
  const zx::ScreenRect face = FaceOf(kStart);
  const int cx = static_cast<int>(face.x + face.w / 2), cy = static_cast<int>(face.y + face.h / 2);
  MoveMouse(cx, cy);
  PushMouseButton(SDL_MOUSEBUTTONDOWN, cx, cy);
  Settle();
  MoveMouse(kWidth / 2, 40);
  PushMouseButton(SDL_MOUSEBUTTONUP, kWidth / 2, 40);
  Settle();
  EXPECT_EQ(Clicks(kStart), 0);
  EXPECT_EQ(Menu::instance->currentPage, Menu::kMenuPage);
}

}  // namespace
}  // namespace scenestest
