#pragma once
#include <string>
#include <vector>

namespace zx::testsupport {

// Runs a program to its end with a given standard input, collecting what it
// wrote. Output goes through files, so that no pipe can fill up and stall.
class ChildProcess {
public:
  struct Result {
    int status = -1;  // exit status, or 128 + signal number
    std::string out;
    std::string err;
  };

  // `unset` names environment variables the program must not see.
  static Result Run(const std::string& program, const std::vector<std::string>& args, const std::string& input,
                    const std::vector<std::string>& unset = {});
};

}  // namespace zx::testsupport
