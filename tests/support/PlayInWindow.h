#pragma once
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/XvfbServer.h"

namespace zx::testsupport {

// Runs the game, `zentharox play ARGS...`, to its end in a window on `xvfb`'s
// display, with SDL's software renderer drawing straight into the window (the
// same picture on every machine, and no display driver for the sanitizer
// builds to report). `environment` adds NAME=VALUE settings for the run.
ChildProcess::Result PlayInWindow(const XvfbServer& xvfb, const std::vector<std::string>& args,
                                  const std::vector<std::pair<std::string, std::string>>& environment = {});

}  // namespace zx::testsupport
