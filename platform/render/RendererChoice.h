#pragma once
#include <string>

namespace zx {

// Which SDL renderer the window asks for. Where the machine has no GPU, SDL's
// first choice is OpenGL running on the CPU (Mesa's llvmpipe), which takes
// about twice as long to start as SDL's own software renderer and draws our
// 2D frames no faster. So the window draws in software unless a GPU render
// node (/dev/dri/renderD*) is there. ZENTHAROX_RENDERER overrides the choice
// ("software", "accelerated" or "auto"), and SDL_RENDER_DRIVER, when set,
// still goes straight to SDL.
class RendererChoice {
public:
  enum class Kind { Software, Accelerated };

  struct Decision {
    Kind kind = Kind::Accelerated;
    // Why, for the log: "no GPU render node", "ZENTHAROX_RENDERER=software", ...
    std::string reason;
  };

  // The decision from the setting's value (null when unset), whether
  // SDL_RENDER_DRIVER is set, and whether a GPU render node exists.
  static Decision Decide(const char* setting, bool sdlDriverSet, bool hasRenderNode);
  // The decision for this process's environment and machine.
  static Decision ForThisMachine();
  // True when /dev/dri holds a render node this process may open.
  static bool HasRenderNode();
};

}  // namespace zx
