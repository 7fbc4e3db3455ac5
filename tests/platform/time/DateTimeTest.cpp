/*
 * Checks DateTime as a count of seconds from 1970-01-01T00:00:00 and its conversions to and from
 * calendar fields and ISO text. A table of known moments ties the three representations together
 * first; the carry-over and parsing tests then lean on FromCivil for their expected values.
 * Parsing is held to one exact 19-character shape, while FromCivil accepts fields outside their
 * ranges and normalises them. Random moments from years 0 to 9999 finally go through both
 * conversions and back.
 */
#include "platform/time/DateTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace zx {
namespace {

// One moment in three forms. Having the count of seconds written out keeps the test from comparing
// FromCivil merely with itself.
struct CivilCase {
  int year, month, day, hour, minute, second;
  std::int64_t seconds;  // Worked out independently of std::chrono.
  const char* iso;
};

// The row for -1 needs division that rounds down: day -1 with 86399 seconds left over gives
// 23:59:59 on 31 December 1969, where rounding toward zero would land on 1 January 1970. Year 1
// begins 719162 days before the epoch, and 719162 * 86400 = 62135596800. The 2000 and 1900 rows
// lie by the end of February in a century year with a leap day and in one without.
const CivilCase kCivilCases[] = {
    {1970, 1, 1, 0, 0, 0, 0, "1970-01-01T00:00:00"},
    {1969, 12, 31, 23, 59, 59, -1, "1969-12-31T23:59:59"},
    {2026, 12, 23, 21, 30, 0, 1798061400, "2026-12-23T21:30:00"},
    {2000, 2, 29, 12, 0, 0, 951825600, "2000-02-29T12:00:00"},
    {2024, 2, 29, 23, 59, 59, 1709251199, "2024-02-29T23:59:59"},
    {1900, 3, 1, 0, 0, 0, -2203891200, "1900-03-01T00:00:00"},
    {1, 1, 1, 0, 0, 0, -62135596800, "0001-01-01T00:00:00"},
    {9999, 12, 31, 23, 59, 59, 253402300799, "9999-12-31T23:59:59"},
};

TEST(DateTimeCivil, FieldsSecondsAndIsoAgree) {
  for (const CivilCase& c : kCivilCases) {
    // Adds the row's ISO text to any failure in this pass, since the checks below do not name the
    // row themselves.
    SCOPED_TRACE(c.iso);
    const DateTime moment = DateTime::FromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(moment.seconds, c.seconds);
    EXPECT_EQ(moment.Year(), c.year);
    EXPECT_EQ(moment.Month(), c.month);
    EXPECT_EQ(moment.Day(), c.day);
    EXPECT_EQ(moment.Hour(), c.hour);
    EXPECT_EQ(moment.Minute(), c.minute);
    EXPECT_EQ(moment.Second(), c.second);
    EXPECT_EQ(moment.ToIso(), c.iso);
    EXPECT_EQ(DateTime::ParseIso(c.iso), moment);
  }
}

// FromCivil settles the month first and then counts days from its start. 30 February 2026 is thus
// 1 February plus 29 days, which is 2 March; day 0 is the last day of the month before, and month
// -11 of 2026 is January 2025.
TEST(DateTimeCivil, OutOfRangeFieldsCarryOver) {
  struct Case {
    DateTime given, expected;
  };
  const Case cases[] = {
      {DateTime::FromCivil(2026, 13, 1), DateTime::FromCivil(2027, 1, 1)},
      {DateTime::FromCivil(2026, 0, 1), DateTime::FromCivil(2025, 12, 1)},
      {DateTime::FromCivil(2026, -11, 1), DateTime::FromCivil(2025, 1, 1)},
      {DateTime::FromCivil(2026, 2, 30), DateTime::FromCivil(2026, 3, 2)},
      {DateTime::FromCivil(2026, 3, 0), DateTime::FromCivil(2026, 2, 28)},
      {DateTime::FromCivil(2024, 3, 0), DateTime::FromCivil(2024, 2, 29)},
      {DateTime::FromCivil(2026, 12, 31, 24, 0, 0), DateTime::FromCivil(2027, 1, 1)},
      {DateTime::FromCivil(2026, 1, 1, 0, 0, -1), DateTime::FromCivil(2025, 12, 31, 23, 59, 59)},
      {DateTime::FromCivil(2026, 1, 1, 0, 90, 0), DateTime::FromCivil(2026, 1, 1, 1, 30, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.given, c.expected) << c.given.ToIso() << " vs " << c.expected.ToIso();
}

// A 64-bit count of seconds reaches billions of years past what std::chrono::year can hold, which
// is -32767 to 32767. ToIso has to stop at the first or last second of that range and not wrap
// around to an unrelated date.
TEST(DateTimeCivil, ExtremeMomentsStayWithinTheCalendar) {
  const DateTime latest{std::numeric_limits<std::int64_t>::max()};
  const DateTime earliest{std::numeric_limits<std::int64_t>::min()};
  EXPECT_EQ(latest.ToIso(), "32767-12-31T23:59:59");
  EXPECT_EQ(earliest.ToIso(), "-32767-01-01T00:00:00");
}

TEST(DateTimeIso, ReadsEveryWellFormedMoment) {
  struct Case {
    const char* text;
    DateTime expected;
  };
  const Case cases[] = {
      {"2028-02-29T00:00:00", DateTime::FromCivil(2028, 2, 29)},
      {"2000-02-29T23:59:59", DateTime::FromCivil(2000, 2, 29, 23, 59, 59)},
      {"2026-04-30T12:00:00", DateTime::FromCivil(2026, 4, 30, 12, 0, 0)},
      {"0000-01-01T00:00:00", DateTime::FromCivil(0, 1, 1)},
      {"1969-07-20T20:17:40", DateTime::FromCivil(1969, 7, 20, 20, 17, 40)},
  };
  for (const Case& c : cases) EXPECT_EQ(DateTime::ParseIso(c.text), c.expected) << c.text;
}

TEST(DateTimeIso, RejectsImpossibleOrMalformedText) {
  // Strings with explicit lengths, because two rows contain a NUL byte. In the second of them the
  // escape is \000 followed by the digit 1, as an octal escape takes at most three digits; the
  // text keeps the valid length of 19 with the NUL in place of the day's first digit. The "+026"
  // and "-026" rows also keep that length, so a number reader that accepts a sign would let them
  // through.
  const std::string rejected[] = {
      "",
      "2026-02-30T00:00:00",   // no such day
      "2027-02-29T00:00:00",   // not a leap year
      "2100-02-29T00:00:00",   // century, not a leap year
      "2026-04-31T00:00:00",
      "2026-13-01T00:00:00",
      "2026-00-10T00:00:00",
      "2026-01-00T00:00:00",
      "2026-01-01T24:00:00",
      "2026-01-01T23:60:00",
      "2026-01-01T23:59:60",
      "2026-01-01T00:00:00Z",  // trailing garbage
      "2026-01-01T00:00:00 ",
      " 2026-01-01T00:00:00",
      "2026-01-01 00:00:00",
      "2026-01-01t00:00:00",
      "2026-01-01",
      "2026-1-01T00:00:00",
      "+026-01-01T00:00:00",
      "-026-01-01T00:00:00",
      "2026-01-01T00:00:0a",
      "2026/01/01T00:00:00",
      "2026-01-01T00-00-00",
      std::string("2026-01-01T00:00:00\0", 20),
      std::string("2026-01-\0001T00:00:00", 19),
      "\xff\xfe\xfd",
  };
  for (const std::string& text : rejected) EXPECT_FALSE(DateTime::ParseIso(text).has_value()) << text;
}

TEST(DateTimeIso, RoundTripsRandomMomentsOfFourDigitYears) {
  std::mt19937_64 random(20261223);
  // Limited to years 0000 to 9999 because ParseIso reads exactly four year digits.
  std::uniform_int_distribution<std::int64_t> anySecond(DateTime::FromCivil(0, 1, 1).seconds,
                                                        DateTime::FromCivil(9999, 12, 31, 23, 59, 59).seconds);
  for (int i = 0; i < 2000; ++i) {
    const DateTime moment{anySecond(random)};
    const std::string iso = moment.ToIso();
    ASSERT_EQ(DateTime::ParseIso(iso), moment) << iso;
    // Rebuilds the moment from its separate fields, so an accessor that disagrees with ToIso is
    // caught even when the ISO round trip succeeds.
    ASSERT_EQ(DateTime::FromCivil(moment.Year(), moment.Month(), moment.Day(), moment.Hour(), moment.Minute(),
                                  moment.Second()),
              moment)
        << iso;
  }
}

}  // namespace
}  // namespace zx
