#pragma once
#include <string>

namespace zx {

class World;

// Draws the visible objects of the world. The null renderer draws nothing
// (headless runs); the window renderer draws with SDL2.
class Renderer {
public:
  virtual ~Renderer() = default;
  virtual void Render(const World& world) = 0;
  // Polls window events into Input; false once the window was closed.
  virtual bool PumpEvents() { return true; }
  // Writes the last drawn frame as PNG; false when there is none.
  virtual bool SaveScreenshot(const std::string& /*path*/) { return false; }
  virtual bool IsWindowed() const { return false; }
};

class NullRenderer : public Renderer {
public:
  void Render(const World&) override {}
};

}  // namespace zx
