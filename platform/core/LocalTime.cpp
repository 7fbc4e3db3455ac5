/*
 * Answers from the running engine's clock and culture, and without an engine from the system clock
 * and a default Culture, so that callers need not check for one.
 */
#include "platform/core/LocalTime.h"

#include "platform/core/Engine.h"

namespace zx {

DateTime LocalTime::Now() { return Engine::Current() ? Engine::Current()->clock().Now() : LocalClock::SystemNow(); }

std::string LocalTime::ToCultureText(DateTime moment) {
  return Engine::Current() ? Engine::Current()->culture().FormatGeneral(moment) : Culture().FormatGeneral(moment);
}

std::optional<DateTime> LocalTime::FromCultureText(const std::string& text) {
  return Engine::Current() ? Engine::Current()->culture().ParseGeneral(text) : Culture().ParseGeneral(text);
}

}  // namespace zx
