#include "platform/driver/RunReporter.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Records.h"
#include "platform/core/Time.h"

namespace zx {

void RunReporter::Flush() {
  PrintScenes();
  PrintLogs();
  out_.flush();
}

// Both read the kept tails: entry number n (counted from the start) sits at
// n - (total - kept) in them. Entries that fell off the tail before a flush
// (more than it holds within one frame) are skipped.
void RunReporter::PrintScenes() {
  const std::size_t total = Records::Total("scene");
  if (scenesPrinted_ >= total) return;
  const std::vector<std::string> scenes = Records::Recent("scene");
  const std::size_t first = total - scenes.size();
  for (scenesPrinted_ = std::max(scenesPrinted_, first); scenesPrinted_ < total; ++scenesPrinted_)
    PrintLine(Time::timeExact(), "scene " + scenes[scenesPrinted_ - first]);
}

void RunReporter::PrintLogs() {
  const auto& entries = Log::Entries();
  const std::size_t total = Log::Total();
  const std::size_t first = total - entries.size();
  for (logsPrinted_ = std::max(logsPrinted_, first); logsPrinted_ < total; ++logsPrinted_)
    PrintLine(entries[logsPrinted_ - first].time, entries[logsPrinted_ - first].text);
}

void RunReporter::PrintLine(double time, const std::string& text) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "[%9.3f] ", time);
  out_ << stamp << text << '\n';
}

}  // namespace zx
