#include "platform/driver/RunReporter.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/Records.h"
#include "platform/core/Time.h"

namespace zx {

void RunReporter::Flush() {
  const auto& scenes = Records::All("scene");
  for (; scenesPrinted_ < scenes.size(); ++scenesPrinted_)
    PrintLine(Time::timeExact(), "scene " + scenes[scenesPrinted_]);
  PrintLogs();
  out_.flush();
}

void RunReporter::PrintLogs() {
  const auto& entries = Log::Entries();
  for (; logsPrinted_ < entries.size(); ++logsPrinted_)
    PrintLine(entries[logsPrinted_].time, entries[logsPrinted_].text);
}

void RunReporter::PrintLine(double time, const std::string& text) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "[%9.3f] ", time);
  out_ << stamp << text << '\n';
}

}  // namespace zx
