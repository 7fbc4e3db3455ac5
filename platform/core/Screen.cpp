/*
 * Reads the screen size from the current engine, or gives 1280 by 720 without one.
 */
#include "platform/core/Screen.h"

#include "platform/core/Engine.h"

namespace zx {

int Screen::width() { return Engine::Current() ? Engine::Current()->screenWidth() : 1280; }
int Screen::height() { return Engine::Current() ? Engine::Current()->screenHeight() : 720; }

}  // namespace zx
