/*
 * Joins a script's commands into one stdin text, runs the executable to its end, and only then
 * compares its output line by line with the expected replies. The two public functions just build
 * the argument list, for in-memory or stored preferences, and share that one check.
 */
#include "tests/support/DriveScript.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/ChildProcess.h"

namespace zx::testsupport {

namespace {
void RunAndCheck(const DriveSteps& steps, const std::vector<std::string>& args) {
  std::string input;
  for (const auto& [command, reply] : steps) input += command + "\n";
  const auto result = ChildProcess::Run(ZX_EXECUTABLE, args, input);
  std::istringstream out(result.out);
  for (const auto& [command, reply] : steps) {
    std::string line;
    // ASSERT_TRUE returns from this function at the first missing reply, so the exit status and
    // stderr are not reported then.
    ASSERT_TRUE(std::getline(out, line)) << "no reply to " << command;
    EXPECT_EQ(line, reply) << command;
  }
  EXPECT_EQ(result.status, 0) << result.err;
}
}  // namespace

void ExpectDriveReplies(const DriveSteps& steps, const std::vector<std::string>& moreOptions) {
  std::vector<std::string> args = {"drive", "--memory-prefs", "--clock", "2026-12-23T21:30:00", "--culture", "en-US"};
  args.insert(args.end(), moreOptions.begin(), moreOptions.end());
  RunAndCheck(steps, args);
}

void ExpectDriveRepliesOnStore(const DriveSteps& steps, const std::string& prefsPath, const std::string& clock) {
  RunAndCheck(steps, {"drive", "--prefs", prefsPath, "--clock", clock, "--culture", "en-US"});
}

}  // namespace zx::testsupport
