#pragma once
#include <string>
#include <vector>

#include "autoplay/BalanceReport.h"

namespace zx {

// Draws the balance report as a PNG: three panels over the levels (fight
// time to clear, deaths, coins earned), one line per skill, averaged over
// the seeds. Drawn with SDL on a surface of our own; no window is needed.
class BalanceChart {
public:
  static bool Draw(const std::vector<autoplay::BalanceReport::Mean>& means, const std::string& path,
                   std::string& error);
};

}  // namespace zx
