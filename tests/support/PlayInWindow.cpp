/*
 * Sets the display and software-rendering variables in this process for the child to inherit, runs
 * it with empty input, and restores them on return.
 */
#include "tests/support/PlayInWindow.h"

#include <list>

#include "tests/support/ScopedEnv.h"

namespace zx::testsupport {

ChildProcess::Result PlayInWindow(const XvfbServer& xvfb, const std::vector<std::string>& args,
                                  const std::vector<std::pair<std::string, std::string>>& environment) {
  const ScopedEnv display("DISPLAY", xvfb.display());
  const ScopedEnv renderer("SDL_RENDER_DRIVER", "software");
  const ScopedEnv framebuffer("SDL_FRAMEBUFFER_ACCELERATION", "0");
  std::list<ScopedEnv> extra;  // ScopedEnv neither copies nor moves
  // Applied after the three settings above, so an entry with one of their names overrides it.
  for (const auto& [name, value] : environment) extra.emplace_back(name, value);
  std::vector<std::string> command{"play"};
  command.insert(command.end(), args.begin(), args.end());
  return ChildProcess::Run(ZX_EXECUTABLE, command, "");
}

}  // namespace zx::testsupport
