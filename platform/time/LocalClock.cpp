#include "platform/time/LocalClock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/core/Log.h"

namespace zx {
namespace {
// Frame times such as 1/60 s do not sum to exactly 1.0 in binary floating
// point; a sum this close to the next second counts as having reached it.
constexpr double kWholeSecondTolerance = 1e-9;
// Far beyond any real frame time; keeps the conversion to whole seconds defined.
constexpr double kLargestAdvance = 1e12;
}  // namespace

LocalClock::LocalClock() = default;

LocalClock::LocalClock(DateTime start) : manual_(true), base_(start) {}

DateTime LocalClock::Now() const { return manual_ ? base_ : SystemNow(); }

void LocalClock::Set(DateTime moment) {
  manual_ = true;
  base_ = moment;
  offset_ = 0.0;
}

void LocalClock::Advance(double seconds) {
  if (!manual_) return;
  if (!(seconds >= 0.0 && seconds <= kLargestAdvance)) {
    Log::Write("LocalClock: ignored advance by " + std::to_string(seconds) + " s (must be between 0 and 1e12)");
    return;
  }
  // Whole seconds move into base_ straight away so the fraction kept in
  // offset_ stays small and precise however long the clock runs.
  offset_ += seconds;
  const double whole = std::floor(offset_ + kWholeSecondTolerance);
  base_ = base_.AddSeconds(static_cast<std::int64_t>(whole));
  offset_ = std::max(0.0, offset_ - whole);
}

DateTime LocalClock::SystemNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr) {
    Log::Write("LocalClock: the system local time is unavailable; using 1970-01-01T00:00:00");
    return DateTime{};
  }
  return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                             local.tm_sec);
}

}  // namespace zx
