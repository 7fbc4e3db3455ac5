/*
 * Tells whether a window could be opened, and opens one through SDL. DisplayNamed reads only the
 * environment; HasDisplay goes on to start SDL video briefly.
 */
#include "platform/render/WindowRenderer.h"

#include "platform/render/LeakCheckPause.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/render/SdlWindowRenderer.h"

namespace zx {
namespace {

// A variable set to an empty string counts as unset.
bool EnvSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

bool DisplayNamed() { return EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY"); }

bool HasDisplay() {
  if (!DisplayNamed()) return false;
  const LeakCheckPause systemLibraries;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // Balances the init above, so the probe holds no video reference afterwards.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return true;
}

std::unique_ptr<Renderer> CreateWindowRenderer(int width, int height, const std::string& title, std::string& error) {
  return SdlWindowRenderer::Open(width, height, title, std::string(ZX_SOURCE_DIR) + "/assets", error);
}

}  // namespace zx
