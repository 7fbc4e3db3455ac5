#include "platform/time/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace zx {
namespace {
using namespace std::chrono;

constexpr std::int64_t kSecondsPerDay = 86400;

// chrono's calendar covers years -32767..32767; moments beyond are clamped so
// that field access never overflows the calendar types.
const std::int64_t kMinDay = sys_days{year::min() / January / 1}.time_since_epoch().count();
const std::int64_t kMaxDay = sys_days{year::max() / December / 31}.time_since_epoch().count();

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

std::int64_t DayNumber(std::int64_t seconds) { return std::clamp(FloorDiv(seconds, kSecondsPerDay), kMinDay, kMaxDay); }

// Seconds into the day; consistent with DayNumber's clamping at the range ends.
std::int64_t SecondOfDay(std::int64_t seconds) {
  const std::int64_t day = FloorDiv(seconds, kSecondsPerDay);
  if (day < kMinDay) return 0;
  if (day > kMaxDay) return kSecondsPerDay - 1;
  return seconds - day * kSecondsPerDay;
}

year_month_day CivilDate(std::int64_t seconds) { return year_month_day{sys_days{days{DayNumber(seconds)}}}; }

// Reads `count` ASCII digits at `pos`; -1 when any of them is not a digit.
int ReadDigits(const std::string& text, std::size_t pos, std::size_t count) {
  int value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}
}  // namespace

// Out-of-range fields carry over (month 13 is January of the next year,
// day 0 the last day of the previous month, hour 24 the next midnight), the
// way a calendar adds them up.
DateTime DateTime::FromCivil(int yearValue, int monthValue, int dayValue, int hour, int minute, int second) {
  const std::int64_t monthIndex = static_cast<std::int64_t>(monthValue) - 1;
  const std::int64_t carriedYears = FloorDiv(monthIndex, 12);
  const auto monthOfYear = static_cast<unsigned>(monthIndex - carriedYears * 12 + 1);
  const auto wholeYear = static_cast<int>(std::clamp<std::int64_t>(
      yearValue + carriedYears, static_cast<int>(year::min()), static_cast<int>(year::max())));
  const auto firstOfMonth = year{wholeYear} / month{monthOfYear} / 1;
  const std::int64_t dayNumber =
      sys_days{firstOfMonth}.time_since_epoch().count() + static_cast<std::int64_t>(dayValue) - 1;
  return {dayNumber * kSecondsPerDay + static_cast<std::int64_t>(hour) * 3600 +
          static_cast<std::int64_t>(minute) * 60 + second};
}

std::optional<DateTime> DateTime::ParseIso(const std::string& text) {
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  const int y = ReadDigits(text, 0, 4);
  const int mo = ReadDigits(text, 5, 2);
  const int d = ReadDigits(text, 8, 2);
  const int h = ReadDigits(text, 11, 2);
  const int mi = ReadDigits(text, 14, 2);
  const int s = ReadDigits(text, 17, 2);
  if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || s < 0) return std::nullopt;
  const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  return FromCivil(y, mo, d, h, mi, s);
}

std::string DateTime::ToIso() const {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                Second());
  return buffer;
}

int DateTime::Year() const { return static_cast<int>(CivilDate(seconds).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilDate(seconds).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilDate(seconds).day())); }
int DateTime::Hour() const { return static_cast<int>(SecondOfDay(seconds) / 3600); }
int DateTime::Minute() const { return static_cast<int>(SecondOfDay(seconds) / 60 % 60); }
int DateTime::Second() const { return static_cast<int>(SecondOfDay(seconds) % 60); }

}  // namespace zx
