#pragma once
#include <memory>
#include <string>

#include "platform/render/Renderer.h"

namespace zx {

// True when a display is named for a window (DISPLAY or WAYLAND_DISPLAY set);
// cheap, it opens nothing.
bool DisplayNamed();
// True when a display is available for a window (named, and SDL can open video).
bool HasDisplay();

// The SDL2 window renderer; null (with `error` set) when no window can be opened.
std::unique_ptr<Renderer> CreateWindowRenderer(int width, int height, const std::string& title, std::string& error);

}  // namespace zx
