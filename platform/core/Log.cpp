/*
 * Write stamps a line, queues it, counts it and passes it to Records; all state sits in one static
 * object.
 */
#include "platform/core/Log.h"

#include <cstdio>

#include "platform/core/Records.h"

namespace zx {
namespace {
struct LogState {
  std::deque<Log::Entry> entries;
  std::size_t total = 0;
  bool echo = false;
  std::function<double()> clock;
};
LogState& State() {
  // Built on first use, so even a line written during static initialisation finds it ready.
  static LogState state;
  return state;
}
}  // namespace

void Log::Write(const std::string& text) {
  LogState& s = State();
  const double t = s.clock ? s.clock() : 0.0;
  s.entries.push_back({t, text});
  // One push per call, so one pop is enough: the 1025th line drops the oldest.
  if (s.entries.size() > kKept) s.entries.pop_front();
  ++s.total;
  Records::Add("log", text);
  if (s.echo) std::fprintf(stderr, "[%9.3f] %s\n", t, text.c_str());
}

const std::deque<Log::Entry>& Log::Entries() { return State().entries; }
std::size_t Log::Total() { return State().total; }
void Log::Clear() {
  State().entries.clear();
  State().total = 0;
}
void Log::SetEcho(bool echo) { State().echo = echo; }
void Log::SetClock(std::function<double()> clock) { State().clock = std::move(clock); }

}  // namespace zx
