#pragma once
// Reading the bot's printed run: the per-level lines ("level N  hero ...").
#include <sstream>
#include <string>
#include <vector>

namespace zx::testsupport {

inline std::vector<std::string> AutoplayLevelLines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("level ", 0) == 0) lines.push_back(line);
  return lines;
}

}  // namespace zx::testsupport
