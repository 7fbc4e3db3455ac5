#pragma once
#include <iosfwd>

#include "app/AppOptions.h"

namespace zx {

// `zentharox autoplay`: the bot's run, its balance report and its speed.
class AutoplayRun {
public:
  // 0 when every planned level was cleared, 1 when the bot gave up, 2 on a
  // report that could not be written.
  static int Run(const AppOptions& options, std::ostream& out, std::ostream& err);
};

}  // namespace zx
