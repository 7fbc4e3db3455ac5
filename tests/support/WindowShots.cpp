/*
 * Starts a virtual X server, points SDL at it through environment variables, and turns engine
 * frames into readable pictures. The variables stay set only while the object lives, so windows
 * must be created within its lifetime.
 */
#include "tests/support/WindowShots.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/render/WindowRenderer.h"

namespace zx::testsupport {

// Members are built in declaration order: xvfb_ must come before display_, which takes the display
// number the server ended up with.
WindowShots::WindowShots(int width, int height)
    : width_(width),
      height_(height),
      xvfb_(width, height),
      display_("DISPLAY", xvfb_.display()),
      wayland_("WAYLAND_DISPLAY", std::nullopt),
      video_("SDL_VIDEODRIVER", "x11"),
      renderer_("SDL_RENDER_DRIVER", "software") {}

std::unique_ptr<Engine> WindowShots::CreateEngine(EngineOptions options, std::string& error) const {
  options.renderer = CreateWindowRenderer(width_, height_, "Zentharox", error);
  if (!options.renderer) return nullptr;
  return std::make_unique<Engine>(std::move(options));
}

Screenshot WindowShots::Shoot(Engine& engine, const std::string& name) const {
  const std::string path = dir_.File(name + ".png");
  EXPECT_TRUE(engine.renderer().SaveScreenshot(path)) << path;
  if (const char* keep = std::getenv("ZX_KEEP_SCREENSHOTS")) {
    // The extra copy is best effort: failing to write it does not fail the test.
    std::error_code ignored;
    std::filesystem::copy_file(path, std::string(keep) + "/" + name + ".png",
                               std::filesystem::copy_options::overwrite_existing, ignored);
  }
  return Screenshot::Load(path);
}

}  // namespace zx::testsupport
