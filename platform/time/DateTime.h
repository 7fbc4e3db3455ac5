#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace zx {

// A local (wall-clock, zone-less) date-time with whole-second precision,
// counted in seconds since 1970-01-01T00:00:00 of the local calendar.
// Arithmetic ignores daylight-saving shifts, as the device's local clock does.
struct DateTime {
  std::int64_t seconds = 0;

  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // "YYYY-MM-DDTHH:MM:SS"; nullopt for anything else or an impossible date.
  static std::optional<DateTime> ParseIso(const std::string& text);
  std::string ToIso() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;

  DateTime AddSeconds(std::int64_t s) const { return {seconds + s}; }
  DateTime AddHours(std::int64_t h) const { return {seconds + h * 3600}; }
  friend std::int64_t operator-(DateTime a, DateTime b) { return a.seconds - b.seconds; }
  friend auto operator<=>(DateTime, DateTime) = default;
};

}  // namespace zx
