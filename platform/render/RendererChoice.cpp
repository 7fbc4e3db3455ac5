/*
 * Chooses between software and accelerated drawing and gives the reason as text. ForThisMachine
 * gathers the environment variables and the render node check; Decide only weighs them, in order:
 * an explicit setting, SDL's own driver variable, then the node.
 */
#include "platform/render/RendererChoice.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace zx {

RendererChoice::Decision RendererChoice::Decide(const char* setting, bool sdlDriverSet, bool hasRenderNode) {
  const std::string_view value = setting ? setting : "";
  if (value == "software") return {Kind::Software, "ZENTHAROX_RENDERER=software"};
  if (value == "accelerated") return {Kind::Accelerated, "ZENTHAROX_RENDERER=accelerated"};
  std::string note;
  // An unknown value is mentioned in the reason and then treated like auto.
  if (!value.empty() && value != "auto")
    note = "ZENTHAROX_RENDERER=" + std::string(value) + " is not software, accelerated or auto; ";
  // SDL reads its own variable when asked for its first choice.
  if (sdlDriverSet) return {Kind::Accelerated, note + "SDL_RENDER_DRIVER decides"};
  if (hasRenderNode) return {Kind::Accelerated, note + "a GPU render node is there"};
  return {Kind::Software, note + "no GPU render node"};
}

RendererChoice::Decision RendererChoice::ForThisMachine() {
  const char* sdlDriver = std::getenv("SDL_RENDER_DRIVER");
  // An SDL_RENDER_DRIVER that is set but empty counts as not set.
  return Decide(std::getenv("ZENTHAROX_RENDERER"), sdlDriver && *sdlDriver, HasRenderNode());
}

bool RendererChoice::HasRenderNode() {
  std::error_code ec;
  // A missing directory sets `ec`, which ends the loop without an exception.
  for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // A node this user can't both read and write doesn't count.
    if (name.starts_with("renderD") && access(it->path().c_str(), R_OK | W_OK) == 0) return true;
  }
  return false;
}

}  // namespace zx
