#include "platform/core/Log.h"

#include <cstdio>

#include "platform/core/Records.h"

namespace zx {
namespace {
struct LogState {
  std::vector<Log::Entry> entries;
  bool echo = false;
  std::function<double()> clock;
};
LogState& State() {
  static LogState state;
  return state;
}
}  // namespace

void Log::Write(const std::string& text) {
  LogState& s = State();
  const double t = s.clock ? s.clock() : 0.0;
  s.entries.push_back({t, text});
  Records::Add("log", text);
  if (s.echo) std::fprintf(stderr, "[%9.3f] %s\n", t, text.c_str());
}

const std::vector<Log::Entry>& Log::Entries() { return State().entries; }
void Log::Clear() { State().entries.clear(); }
void Log::SetEcho(bool echo) { State().echo = echo; }
void Log::SetClock(std::function<double()> clock) { State().clock = std::move(clock); }

}  // namespace zx
