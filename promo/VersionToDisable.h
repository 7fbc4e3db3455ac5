#pragma once
#include <string>
#include <vector>

// Builds for which the server switches ads off, by version text.
struct VersionToDisable {
  std::vector<std::string> ver;
};
