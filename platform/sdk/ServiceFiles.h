#pragma once
#include <optional>
#include <string>

namespace zx {

// Where the SDK stand-ins keep their files: beside the preference file, named
// after it ("prefs.db" gives "prefs-analytics.jsonl"). Without a preference
// file (a memory store, tests) they keep nothing on disk. Set by the
// executable before the engine starts; process-wide.
class ServiceFiles {
public:
  static void SetPrefsPath(std::optional<std::string> prefsPath);
  // The file `<prefs stem>-<name>` beside the preference file, or none.
  static std::optional<std::string> Beside(const std::string& name);
};

}  // namespace zx
