#pragma once
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempDir.h"
#include "tests/support/XvfbServer.h"

namespace zx::testsupport {

// What a test that plays the game in a window of its own and reads pictures
// back needs: a virtual X server, SDL pointed at it with the software
// renderer (the same picture on every machine), and a folder for the shots.
class WindowShots {
public:
  WindowShots(int width, int height);

  // False where the X server is not up; `problem` says why (a test skips).
  bool running() const { return xvfb_.running(); }
  const std::string& problem() const { return xvfb_.problem(); }

  // An engine drawing into a new window of this size, not launched yet;
  // empty, with `error` set, when the window can't be made.
  std::unique_ptr<Engine> CreateEngine(EngineOptions options, std::string& error) const;

  // Saves the engine's last frame as NAME.png in the folder (a failure is a
  // test failure) and reads it back; with ZX_KEEP_SCREENSHOTS=DIR set, a copy
  // is also kept there.
  Screenshot Shoot(Engine& engine, const std::string& name) const;

private:
  int width_, height_;
  XvfbServer xvfb_;
  ScopedEnv display_, wayland_, video_, renderer_;
  TempDir dir_;
};

}  // namespace zx::testsupport
