#pragma once
#include <string>
#include <utility>
#include <vector>

namespace zx::testsupport {

// Driver commands, each with the reply line it must get.
using DriveSteps = std::vector<std::pair<std::string, std::string>>;

// Runs the steps through `zentharox drive --memory-prefs` on the test clock
// (2026-12-23T21:30:00, en-US) with any further options, and checks every
// reply in order and that the driver exits with 0.
void ExpectDriveReplies(const DriveSteps& steps, const std::vector<std::string>& moreOptions = {});

// The same on the preference file `prefsPath`, starting at `clock` (ISO), so
// that one run can pick up what an earlier run stored.
void ExpectDriveRepliesOnStore(const DriveSteps& steps, const std::string& prefsPath, const std::string& clock);

}  // namespace zx::testsupport
