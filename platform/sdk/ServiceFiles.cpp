/*
 * Builds service file paths from one process-wide preference path. Until SetPrefsPath gives a
 * non-empty one, Beside returns none; "save/prefs.db" with "analytics.jsonl" gives
 * "save/prefs-analytics.jsonl".
 */
#include "platform/sdk/ServiceFiles.h"

#include <filesystem>

namespace zx {
namespace {
std::optional<std::string>& PrefsPath() {
  static std::optional<std::string> path;
  return path;
}
}  // namespace

void ServiceFiles::SetPrefsPath(std::optional<std::string> prefsPath) { PrefsPath() = std::move(prefsPath); }

std::optional<std::string> ServiceFiles::Beside(const std::string& name) {
  if (!PrefsPath() || PrefsPath()->empty()) return std::nullopt;
  const std::filesystem::path prefs(*PrefsPath());
  return (prefs.parent_path() / (prefs.stem().string() + "-" + name)).string();
}

}  // namespace zx
