#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace zx {

// Reads the command line of the zentharox executable (without the program
// name): a mode, then the options that mode takes.
class OptionParser {
public:
  // nullopt with `error` set for an unknown mode or option, a missing value or a bad number.
  static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
  static std::string Usage();
};

}  // namespace zx
