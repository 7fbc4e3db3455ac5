#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/time/DateTime.h"

namespace zx {

struct IcuApi;

// The device culture (locale) for texts shown to the player and date-times
// stored as text. Backed by ICU's locale data.
class Culture {
public:
  // A culture by name ("en-US", "de-DE", "fr_FR", ...); unknown or empty names give en-US.
  explicit Culture(const std::string& name = "en-US");
  // Where ICU comes from (IcuApi::Get unless a test says otherwise).
  using IcuLoader = const IcuApi* (*)(std::string& error);
  Culture(const std::string& name, IcuLoader loader);
  ~Culture();
  Culture(const Culture&);
  Culture& operator=(const Culture&);

  // The culture named by the environment (LC_ALL, LC_TIME, LANG), en-US when unknown or "C"/"POSIX".
  static Culture FromEnvironment();

  // Canonical name such as "en-US". Worked out from the name asked for at
  // the first call that needs it, as ICU takes a few milliseconds to start.
  const std::string& Name() const;

  // The general date and time form: the culture's short date with a
  // four-digit year, then its long time (hours, minutes, seconds). For en-US:
  // "12/23/2026 9:30:00 PM". Always plain ASCII spaces.
  std::string FormatGeneral(DateTime moment) const;
  // Reads a text written by FormatGeneral of this culture exactly; also tolerant of
  // the same form with other separators' spacing. nullopt when unreadable.
  std::optional<DateTime> ParseGeneral(const std::string& text) const;

  // An integer with the culture's digit grouping ("1,000" for en-US).
  std::string FormatGrouped(std::int64_t value) const;
  // The same with at least `minimumDigits` integer digits, padded with the
  // culture's zeros inside its grouping (5 digits: 80 reads "00,080" for en-US).
  std::string FormatGrouped(std::int64_t value, int minimumDigits) const;

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zx
