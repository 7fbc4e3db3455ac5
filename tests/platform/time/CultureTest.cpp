/*
 * Checks how a Culture canonicalises its name, writes and reads a moment as text, and groups
 * integers, with ICU loaded and with a loader that fails. The round-trip tests write a moment with
 * FormatGeneral, read the text back with ParseGeneral and compare the two. Their moments come from
 * fixed edge cases, seeded random draws and a list of years between 0 and 9999; EdgeMoments feeds
 * SampleMoments, and EveryCultureName widens the check to ICU's own locale list. Two pieces of
 * process-wide state matter here: the locale variables, held by LocaleEnvironment, and the log,
 * cleared before its entries are counted.
 */
#include "platform/time/Culture.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/time/IcuApi.h"
#include "tests/support/ScopedEnv.h"

namespace zx {
namespace {

// ---- Names ----------------------------------------------------------------

TEST(CultureName, CanonicalisesPosixAndBcp47Names) {
  struct Case {
    const char* given;
    const char* expected;
  };
  // The rows fall into three outcomes. A known language and region survive once case, underscore,
  // encoding and modifier are dealt with: "de_DE.UTF-8@euro" loses everything from the dot and
  // becomes "de-DE". A known language with a missing or unknown region gets its usual one ("fr"
  // gives "fr-FR", "de-XX" gives "de-DE"), and a script counts in that choice, so "zh-Hant" gives
  // "zh-TW" while "zh" gives "zh-CN". Anything else, including empty text and bytes that are not
  // UTF-8, ends at "en-US".
  const Case cases[] = {
      {"en-US", "en-US"},      {"en_US", "en-US"},          {"EN-us", "en-US"},
      {"de-DE", "de-DE"},      {"de_DE.UTF-8", "de-DE"},    {"de_DE.UTF-8@euro", "de-DE"},
      {"de_DE@euro", "de-DE"}, {"fr", "fr-FR"},             {"fr_FR", "fr-FR"},
      {"ja_JP.eucJP", "ja-JP"}, {"ar-EG", "ar-EG"},         {"pt_BR", "pt-BR"},
      {"en-GB", "en-GB"},      {"zh-TW", "zh-TW"},          {"zh-Hant", "zh-TW"},
      {"zh", "zh-CN"},         {"sr-Latn", "sr-Latn-RS"},   {"de-XX", "de-DE"},
      {"C", "en-US"},          {"POSIX", "en-US"},          {"C.UTF-8", "en-US"},
      {"", "en-US"},           {"xx-YY", "en-US"},          {"english", "en-US"},
      {"12", "en-US"},         {"-", "en-US"},              {"\xff\xfe", "en-US"},
      {"und", "en-US"},
  };
  // The quotes in the message make a failure on the empty name visible.
  for (const Case& c : cases) EXPECT_EQ(Culture(c.given).Name(), c.expected) << '"' << c.given << '"';
}

// The name is worked out at first use: a copy or an assignment taken before
// or after that names and writes the same culture as the original.
TEST(CultureName, CopiesNameTheSameCultureWhetherTakenBeforeOrAfterTheFirstUse) {
  const DateTime moment = DateTime::FromCivil(2026, 12, 23, 21, 30, 0);
  // In the false pass nothing asks the original for its name before both copies exist, so each
  // object has to work it out from what it was given. In the true pass the result is already there
  // when the copies are taken.
  for (const bool usedFirst : {false, true}) {
    const Culture original("de_DE.UTF-8@euro");
    if (usedFirst) {
      EXPECT_EQ(original.Name(), "de-DE");
    }
    const Culture copied(original);
    // Starts as another culture, so an assignment that left part of the old state behind would
    // show up as Japanese output.
    Culture assigned("ja-JP");
    assigned = original;
    // The cast gives both list elements the type const Culture*. Without it the braced list would
    // mix Culture* and const Culture*, and its element type could not be deduced.
    for (const Culture* culture : {&copied, static_cast<const Culture*>(&assigned)}) {
      EXPECT_EQ(culture->Name(), "de-DE") << usedFirst;
      EXPECT_EQ(culture->FormatGeneral(moment), original.FormatGeneral(moment)) << usedFirst;
      EXPECT_EQ(culture->FormatGrouped(1234567), "1.234.567") << usedFirst;
    }
  }
}

// Sets (or clears, for nullptr) the locale variables for one test and restores them.
class LocaleEnvironment {
public:
  LocaleEnvironment(const char* all, const char* time, const char* lang)
      : all_("LC_ALL", Optional(all)), time_("LC_TIME", Optional(time)), lang_("LANG", Optional(lang)) {}

private:
  // Keeps "not set" apart from "set to nothing": nullptr becomes nullopt, while "" stays an empty
  // value. The precedence test needs both, since they reach the culture lookup as different states
  // of the environment.
  static std::optional<std::string> Optional(const char* value) {
    return value ? std::optional<std::string>(value) : std::nullopt;
  }
  testsupport::ScopedEnv all_, time_, lang_;
};

TEST(CultureName, FromEnvironmentPrefersLcAllThenLcTimeThenLang) {
  struct Case {
    const char *all, *time, *lang, *expected;
  };
  // An empty variable is passed over like an unset one, so {"", "fr_FR.UTF-8", ...} falls through
  // to LC_TIME. "C" and "POSIX" are real choices: they end the search and give "en-US" even when a
  // later variable names another culture.
  const Case cases[] = {
      {"de_DE.UTF-8", "fr_FR.UTF-8", "ja_JP.UTF-8", "de-DE"},
      {nullptr, "fr_FR.UTF-8", "ja_JP.UTF-8", "fr-FR"},
      {"", "fr_FR.UTF-8", "ja_JP.UTF-8", "fr-FR"},
      {nullptr, nullptr, "ja_JP.UTF-8", "ja-JP"},
      {"", "", "ja_JP.UTF-8", "ja-JP"},
      {nullptr, nullptr, nullptr, "en-US"},
      {"C", "fr_FR.UTF-8", "ja_JP.UTF-8", "en-US"},
      {nullptr, "POSIX", "de_DE", "en-US"},
      {nullptr, nullptr, "C.UTF-8", "en-US"},
  };
  for (const Case& c : cases) {
    // Lives for one pass of the loop, so the variables are put back before the next row sets its
    // own. It has to be a named object: a temporary would restore them before the culture is read.
    const LocaleEnvironment environment(c.all, c.time, c.lang);
    EXPECT_EQ(Culture::FromEnvironment().Name(), c.expected)
        << (c.all ? c.all : "unset") << " / " << (c.time ? c.time : "unset") << " / " << (c.lang ? c.lang : "unset");
  }
}

// ---- The general date-time form ------------------------------------------------

TEST(CultureGeneral, WritesTheCulturesShortDateWithFourDigitYearAndLongTime) {
  struct Case {
    const char* culture;
    DateTime moment;
    const char* expected;
  };
  // The en-US rows pin the 12-hour clock: hour 0 is written 12 AM and hour 12 is written 12 PM.
  // Padding follows the culture, so 5 January 2027 at 7:04:09 has a two-digit day and hour in
  // German, but a two-digit day and a bare 7 in Japanese. The year takes at least four digits,
  // which turns 999 into 0999. The Thai year is the Gregorian one plus 543: 2026 + 543 = 2569.
  const Case cases[] = {
      {"en-US", DateTime::FromCivil(2026, 12, 23, 21, 30, 0), "12/23/2026 9:30:00 PM"},
      {"en-US", DateTime::FromCivil(2027, 1, 5, 7, 4, 9), "1/5/2027 7:04:09 AM"},
      {"en-US", DateTime::FromCivil(2026, 3, 1, 0, 0, 0), "3/1/2026 12:00:00 AM"},
      {"en-US", DateTime::FromCivil(2026, 3, 1, 0, 30, 15), "3/1/2026 12:30:15 AM"},
      {"en-US", DateTime::FromCivil(2026, 3, 1, 12, 0, 0), "3/1/2026 12:00:00 PM"},
      {"en-US", DateTime::FromCivil(2026, 3, 1, 12, 59, 59), "3/1/2026 12:59:59 PM"},
      {"en-US", DateTime::FromCivil(2026, 3, 1, 23, 59, 59), "3/1/2026 11:59:59 PM"},
      {"en-US", DateTime::FromCivil(999, 3, 1, 1, 2, 3), "3/1/0999 1:02:03 AM"},
      {"de-DE", DateTime::FromCivil(2026, 12, 23, 21, 30, 0), "23.12.2026 21:30:00"},
      {"de-DE", DateTime::FromCivil(2027, 1, 5, 7, 4, 9), "05.01.2027 07:04:09"},
      {"fr-FR", DateTime::FromCivil(2027, 1, 5, 7, 4, 9), "05/01/2027 07:04:09"},
      {"en-GB", DateTime::FromCivil(2027, 1, 5, 7, 4, 9), "05/01/2027 07:04:09"},
      {"ja-JP", DateTime::FromCivil(2026, 12, 23, 21, 30, 0), "2026/12/23 21:30:00"},
      {"ja-JP", DateTime::FromCivil(2027, 1, 5, 7, 4, 9), "2027/01/05 7:04:09"},
      // Arabic-Indic digits, right-to-left marks after the day and month.
      {"ar-EG", DateTime::FromCivil(2027, 1, 5, 7, 4, 9),
       "\u0665\u200F/\u0661\u200F/\u0662\u0660\u0662\u0667 \u0667:\u0660\u0664:\u0660\u0669 \u0635"},
      // The culture's own calendar: Buddhist era years.
      {"th-TH", DateTime::FromCivil(2026, 12, 23, 21, 30, 0), "23/12/2569 21:30:00"},
      // A culture whose pattern carries narrow no-break spaces.
      {"bg-BG", DateTime::FromCivil(2027, 1, 5, 7, 4, 9), "5.01.2027 \u0433. 7:04:09 \u0447."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Culture(c.culture).FormatGeneral(c.moment), c.expected) << c.culture << ' ' << c.moment.ToIso();
  }
}

// Several cultures separate the time from its day-period mark, or the parts of the mark, with
// special spaces. FormatGeneral has to replace those with U+0020, whichever culture they came
// from.
TEST(CultureGeneral, WritesOnlyPlainSpaces) {
  const DateTime moment = DateTime::FromCivil(2026, 12, 23, 21, 30, 0);
  for (const char* name : {"en-US", "fr-FR", "bg-BG", "es-US", "hi-IN", "ko-KR", "ru-RU", "vi-VN"}) {
    const std::string text = Culture(name).FormatGeneral(moment);
    // A byte search is enough here: in UTF-8 the encoding of one character cannot begin in the
    // middle of another, so a match is a real narrow no-break space.
    EXPECT_EQ(text.find("\u202F"), std::string::npos) << name << ": " << text;
    EXPECT_EQ(text.find("\u00A0"), std::string::npos) << name << ": " << text;
  }
}

// Moments where date forms usually go wrong: midnight, noon, the 12 o'clock
// hours of a 12-hour clock, year ends, leap days, the epoch, the Gregorian
// reform, the ends of the four-digit years, and a year ICU writes without era.
std::vector<DateTime> EdgeMoments() {
  // DateTime{0} is 1970-01-01T00:00:00 and DateTime{-1} the second before it, so the pair
  // straddles the change of sign. Years 0 and 10000 lie just outside 1 to 9999 on either side.
  return {
      DateTime::FromCivil(2026, 6, 15, 0, 0, 0),    DateTime::FromCivil(2026, 6, 15, 0, 59, 59),
      DateTime::FromCivil(2026, 6, 15, 11, 59, 59), DateTime::FromCivil(2026, 6, 15, 12, 0, 0),
      DateTime::FromCivil(2026, 6, 15, 12, 30, 1),  DateTime::FromCivil(2026, 6, 15, 13, 0, 0),
      DateTime::FromCivil(2026, 6, 15, 23, 59, 59), DateTime::FromCivil(2026, 12, 31, 23, 59, 59),
      DateTime::FromCivil(2027, 1, 1, 0, 0, 0),     DateTime::FromCivil(2024, 2, 29, 12, 0, 0),
      DateTime::FromCivil(2000, 2, 29, 0, 0, 1),    DateTime::FromCivil(2028, 2, 29, 23, 59, 59),
      DateTime::FromCivil(2100, 3, 1, 0, 0, 0),     DateTime{0},
      DateTime{-1},                                 DateTime::FromCivil(1582, 10, 10, 8, 0, 0),
      DateTime::FromCivil(1, 1, 1, 0, 0, 0),        DateTime::FromCivil(9999, 12, 31, 23, 59, 59),
      DateTime::FromCivil(10000, 1, 1, 0, 0, 0),    DateTime::FromCivil(0, 6, 1, 12, 0, 0),
  };
}

// Returns 420 moments: the 20 edge cases, 200 random seconds from 1900 through 2200, and 200 from
// 2026 alone, which cover one year far more densely.
std::vector<DateTime> SampleMoments() {
  std::vector<DateTime> moments = EdgeMoments();
  // The fixed seed makes a failing moment come back on the next run with the same standard
  // library. Both loops draw from this one engine, so changing the number of draws in the first
  // also changes the moments of the second.
  std::mt19937_64 random(1798061400);
  // The bounds of uniform_int_distribution are inclusive, which is why the upper one is the last
  // second of the year and not the first second of the next.
  std::uniform_int_distribution<std::int64_t> anySecond(DateTime::FromCivil(1900, 1, 1).seconds,
                                                        DateTime::FromCivil(2200, 12, 31, 23, 59, 59).seconds);
  std::uniform_int_distribution<std::int64_t> secondOf2026(DateTime::FromCivil(2026, 1, 1).seconds,
                                                           DateTime::FromCivil(2026, 12, 31, 23, 59, 59).seconds);
  for (int i = 0; i < 200; ++i) moments.push_back(DateTime{anySecond(random)});
  for (int i = 0; i < 200; ++i) moments.push_back(DateTime{secondOf2026(random)});
  return moments;
}

// Chosen to differ in field order, separators, digits, calendar and clock: en-US has a 12-hour
// clock, ar-EG its own digits and th-TH Buddhist years.
const char* const kRoundTripCultures[] = {"en-US", "de-DE", "fr-FR", "ja-JP", "ar-EG", "ko-KR", "zh-TW",
                                          "th-TH", "fa-IR", "hi-IN", "bg-BG", "sr-Latn-RS", "he-IL", "en-GB",
                                          "es-US"};

TEST(CultureGeneral, ReadsBackEveryMomentItWrites) {
  const std::vector<DateTime> moments = SampleMoments();
  for (const char* name : kRoundTripCultures) {
    const Culture culture(name);
    for (const DateTime moment : moments) {
      const std::string text = culture.FormatGeneral(moment);
      // Comparing the optional with a moment covers both ways to fail, since an empty optional
      // equals no moment. ASSERT ends the test at the first mismatch, so one broken culture does
      // not flood the output with hundreds of lines.
      ASSERT_EQ(culture.ParseGeneral(text), moment) << name << ' ' << moment.ToIso() << " written as \"" << text << '"';
    }
  }
}

// Every culture ICU knows, under its canonical name, each once.
std::vector<std::string> EveryCultureName() {
  // The set drops duplicates, because different ICU locales can canonicalise to the same Culture
  // name. It also sorts the names, so the cultures are tested in a stable order.
  std::set<std::string> names;
  int32_t count = 0;
  const icu::Locale* all = icu::Locale::getAvailableLocales(count);
  for (int32_t i = 0; i < count; ++i) {
    // Has to start afresh for each locale. ICU functions return at once when handed a failed
    // status, so one tag that cannot be written would otherwise drop all the locales after it.
    UErrorCode status = U_ZERO_ERROR;
    const std::string tag = all[i].toLanguageTag<std::string>(status);
    // Going through Culture gives the name its constructor settles on, which may differ from ICU's
    // tag, for example when a bare language gains a region.
    if (U_SUCCESS(status)) names.insert(Culture(tag).Name());
  }
  return {names.begin(), names.end()};
}

// Years across the clock's range (0000 to 9999), with those where calendars
// other than the Gregorian one change era or begin (the Hijri calendar in 622,
// the Buddhist and Japanese eras, the Gregorian reform).
std::vector<DateTime> MomentsAcrossTheClocksYears() {
  std::vector<DateTime> moments;
  for (const int year : {0, 1, 2, 100, 579, 621, 622, 623, 660, 1000, 1582, 1868, 1912, 1926, 1970, 1989, 2019,
                         2026, 2100, 3000, 5000, 9999}) {
    // Three moments for each of 22 years make 66. The first and last seconds fall on either side
    // of an era change or a foreign new year that happens within the Gregorian year, and the
    // middle one has nonzero minutes and seconds.
    moments.push_back(DateTime::FromCivil(year, 1, 1, 0, 0, 0));
    moments.push_back(DateTime::FromCivil(year, 7, 16, 12, 30, 45));
    moments.push_back(DateTime::FromCivil(year, 12, 31, 23, 59, 59));
  }
  return moments;
}

TEST(CultureGeneral, EveryCultureReadsBackWhatItWritesInEveryYearOfTheClock) {
  const std::vector<DateTime> moments = MomentsAcrossTheClocksYears();
  const std::vector<std::string> names = EveryCultureName();
  // Without this check, missing locale data would leave the loop with few or no names and the test
  // would pass having compared almost nothing.
  ASSERT_GT(names.size(), 100u) << "ICU's locale data seems missing";
  for (const std::string& name : names) {
    const Culture culture(name);
    for (const DateTime moment : moments) {
      const std::string text = culture.FormatGeneral(moment);
      ASSERT_EQ(culture.ParseGeneral(text), moment) << name << ' ' << moment.ToIso() << " written as \"" << text << '"';
    }
  }
}

// ParseGeneral accepts spacing that FormatGeneral does not write: no-break spaces, tabs, runs of
// spaces, and spaces at either end. The fields themselves have to match the culture's form, as the
// next test shows.
TEST(CultureGeneral, ToleratesOtherSpacing) {
  const Culture culture("en-US");
  const DateTime expected = DateTime::FromCivil(2026, 12, 23, 21, 30, 0);
  const char* const texts[] = {
      "12/23/2026 9:30:00\u202FPM", "12/23/2026\u00A09:30:00\u00A0PM", "  12/23/2026   9:30:00  PM ",
      "12/23/2026\t9:30:00 PM",
  };
  for (const char* text : texts) EXPECT_EQ(culture.ParseGeneral(text), expected) << text;
  // ICU's own marks carry a no-break space inside ("p.\u00A0m.").
  EXPECT_EQ(Culture("es-US").ParseGeneral("23/12/2026 9:30:00 p.\u00A0m."), expected);
  // The same mark with a plain space inside, which is how it looks once FormatGeneral has made its
  // spaces plain. Both spellings have to reach the same moment.
  EXPECT_EQ(Culture("es-US").ParseGeneral("23/12/2026 9:30:00 p. m."), expected);
}

// The reader is as strict as the writer. Impossible dates are refused and not carried over as
// FromCivil would do (it turns 30 February 2026 into 2 March), and so is a valid moment in the
// wrong shape: "09:30:00 PM" fails because en-US writes the hour without a leading zero.
TEST(CultureGeneral, RefusesTextItWouldNotHaveWritten) {
  struct Case {
    const char* culture;
    // A std::string and not a char pointer, since one row holds a NUL byte. That row passes its
    // length, 10 + 1 + 11 = 22 bytes; built from a plain pointer it would end at the NUL and
    // merely repeat the date-only case.
    std::string text;
  };
  // Two rows are about size. The text with 10000 trailing spaces is refused although a few
  // trailing spaces are tolerated, and 100000 digits have to be turned down without trouble.
  const Case cases[] = {
      {"en-US", ""},
      {"en-US", "   "},
      {"en-US", "garbage"},
      {"en-US", "12/23/2026"},
      {"en-US", "12/23/2026 9:30:00"},
      {"en-US", "9:30:00 PM"},
      {"en-US", "12/23/2026 9:30 PM"},
      {"en-US", "2/30/2026 9:30:00 PM"},
      {"en-US", "2/29/2027 9:30:00 PM"},
      {"en-US", "13/1/2026 9:30:00 PM"},
      {"en-US", "0/1/2026 9:30:00 PM"},
      {"en-US", "12/23/2026 13:30:00 PM"},
      {"en-US", "12/23/2026 0:30:00 AM"},
      {"en-US", "12/23/2026 9:60:00 PM"},
      {"en-US", "12/23/2026 9:30:60 PM"},
      {"en-US", "12/23/2026 21:30:00"},
      {"en-US", "12/23/2026 9:30:00 PM x"},
      {"en-US", "12/23/2026 9:30:00 PMX"},
      {"en-US", "12/23/2026 9:30:00 P"},
      {"en-US", "12/23/26 9:30:00 PM"},
      {"en-US", "12/23/2026 09:30:00 PM"},
      {"en-US", "12/23/-2026 9:30:00 PM"},
      {"en-US", "12/23/99999 9:30:00 PM"},
      {"en-US", "12/23/2026 9:30:00 AM PM"},
      {"en-US", "\xff\xfe\xfd"},
      {"en-US", std::string("12/23/2026\0 9:30:00 PM", 22)},
      {"en-US", "12/23/2026 9:30:00 PM" + std::string(10000, ' ')},
      {"en-US", std::string(100000, '1')},
      {"en-US", "2026-02-30T00:00:00"},
      {"de-DE", "30.02.2026 07:04:09"},
      {"de-DE", "05.01.2027 24:00:00"},
      {"de-DE", "05.01.27 07:04:09"},
      {"ja-JP", "2026年12月23日 21:30:00"},
      {"ar-EG", "5/1/2027 7:04:09 \u0635"},  // Western digits where the culture writes Arabic-Indic
  };
  for (const Case& c : cases) {
    // Only the first 40 bytes go into the message, which keeps the oversized rows readable. substr
    // accepts a count beyond the end, so short texts are printed whole.
    EXPECT_FALSE(Culture(c.culture).ParseGeneral(c.text).has_value()) << c.culture << " \"" << c.text.substr(0, 40)
                                                                      << '"';
  }
}

TEST(CultureGeneral, ReadsIsoTextUnderEveryCulture) {
  // What FormatGeneral writes for moments the culture's form cannot hold.
  for (const char* name : {"en-US", "de-DE", "ja-JP"}) {
    EXPECT_EQ(Culture(name).ParseGeneral("2026-12-23T21:30:00"), DateTime::FromCivil(2026, 12, 23, 21, 30, 0))
        << name;
  }
}

// A text written under one culture and read under another must name the same
// moment or none; these pairs never leave a wrong date.
TEST(CultureGeneral, TextFromAnotherCultureReadsRightOrNotAtAll) {
  struct Case {
    const char *writer, *reader;
  };
  // Some pairs share a form and read correctly: fr-FR and en-GB both write 5 January 2027 as
  // "05/01/2027 07:04:09". Others would swap day and month if read loosely. en-US has to refuse
  // that same text, which has padded fields and no AM or PM, because its own order would make it 1
  // May. A new pair belongs here only if its forms cannot be mistaken for each other in this way.
  const Case cases[] = {
      {"de-DE", "en-US"}, {"en-US", "de-DE"}, {"fr-FR", "en-US"}, {"en-US", "fr-FR"}, {"en-GB", "en-US"},
      {"en-US", "en-GB"}, {"ja-JP", "en-US"}, {"ar-EG", "en-US"}, {"en-US", "ar-EG"}, {"fr-FR", "en-GB"},
      {"en-GB", "fr-FR"}, {"ko-KR", "ja-JP"}, {"hi-IN", "en-US"}, {"zh-TW", "ja-JP"},
  };
  const std::vector<DateTime> moments = SampleMoments();
  for (const Case& c : cases) {
    const Culture writer(c.writer);
    const Culture reader(c.reader);
    for (const DateTime moment : moments) {
      const std::string text = writer.FormatGeneral(moment);
      const std::optional<DateTime> read = reader.ParseGeneral(text);
      // Dereferencing read in the message is fine: the message is built only when the assertion
      // fails, and it can fail only when read holds a value.
      ASSERT_TRUE(!read || *read == moment) << c.writer << " \"" << text << "\" read by " << c.reader << " as "
                                            << read->ToIso();
    }
  }
}

// Stricter than the test above, which would also accept a correct reading: here the text must be
// refused. The second moment, "05.01.2027", is the telling one, since 5 and 1 are both possible
// months.
TEST(CultureGeneral, GermanTextIsNotReadAsAmerican) {
  const Culture german("de-DE");
  const Culture american("en-US");
  const DateTime moments[] = {DateTime::FromCivil(2026, 12, 23, 21, 30, 0), DateTime::FromCivil(2027, 1, 5, 7, 4, 9)};
  for (const DateTime moment : moments) {
    EXPECT_FALSE(american.ParseGeneral(german.FormatGeneral(moment)).has_value()) << german.FormatGeneral(moment);
  }
}

// ---- Grouped integers ----------------------------------------------------------

TEST(CultureGrouped, GroupsDigitsTheCulturesWay) {
  struct Case {
    const char* culture;
    std::int64_t value;
    const char* expected;
  };
  // The smallest 64-bit value has no positive counterpart in the type, so a formatter that negated
  // it before writing the digits would overflow. Hindi groups the last three digits and then
  // pairs, which splits 1234567 into 12,34,567.
  const Case cases[] = {
      {"en-US", 0, "0"},
      {"en-US", 999, "999"},
      {"en-US", 1000, "1,000"},
      {"en-US", -1000, "-1,000"},
      {"en-US", 1234567, "1,234,567"},
      {"en-US", std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
      {"en-US", std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
      {"de-DE", 1000, "1.000"},
      {"de-DE", 1234567, "1.234.567"},
      {"fr-FR", 1234567, "1 234 567"},  // ICU's narrow no-break spaces, made plain
      {"hi-IN", 1234567, "12,34,567"},
      {"ar-EG", 1000, "\u0661\u066C\u0660\u0660\u0660"},
  };
  for (const Case& c : cases) EXPECT_EQ(Culture(c.culture).FormatGrouped(c.value), c.expected) << c.culture;
}

// ---- Copies --------------------------------------------------------------

TEST(CultureCopy, CopiesFormatIndependently) {
  const DateTime moment = DateTime::FromCivil(2027, 1, 5, 7, 4, 9);
  Culture german("de-DE");
  Culture copy(german);
  Culture assigned("en-US");
  assigned = german;
  // Replaces the source after both copies were taken. If they shared state with it, the checks
  // below would see Japanese dates.
  german = Culture("ja-JP");
  const Culture& self = assigned;
  // Self-assignment, made through a reference. An assignment that released its own state before
  // copying from the other side would lose the culture here, and the later check on assigned would
  // fail.
  assigned = self;
  EXPECT_EQ(copy.Name(), "de-DE");
  EXPECT_EQ(copy.FormatGeneral(moment), "05.01.2027 07:04:09");
  EXPECT_EQ(assigned.FormatGeneral(moment), "05.01.2027 07:04:09");
  EXPECT_EQ(german.FormatGeneral(moment), "2027/01/05 7:04:09");
}

TEST(CultureGrouped, PadsToTheMinimumDigitsInsideTheCulturesGroups) {
  struct Case {
    const char* culture;
    std::int64_t value;
    int minimumDigits;
    const char* expected;
  };
  // Zeros are added on the left and grouped with the rest: 80 at five digits becomes 00080 and
  // then "00,080", and Indian grouping turns six zeros into "0,00,000". The minimum is capped as
  // well: asking for 1000 digits yields 19, as many as the largest 64-bit value has.
  const Case cases[] = {
      {"en-US", 80000, 5, "80,000"},
      {"en-US", 0, 5, "00,000"},
      {"en-US", 80, 5, "00,080"},
      {"en-US", 120000, 6, "120,000"},
      {"en-US", 1234567, 6, "1,234,567"},  // more digits than asked: all of them
      {"en-IN", 120000, 6, "1,20,000"},
      {"en-IN", 0, 6, "0,00,000"},
      {"en-IN", 80000, 5, "80,000"},
      {"de-DE", 120000, 6, "120.000"},
      // Below one digit still writes one; the formatter shared with FormatGrouped keeps its own count.
      {"en-US", 7, 0, "7"},
      {"en-US", 7, 1000, "0,000,000,000,000,000,007"},
  };
  for (const Case& c : cases) {
    const Culture culture(c.culture);
    EXPECT_EQ(culture.FormatGrouped(c.value, c.minimumDigits), c.expected) << c.culture << " " << c.value;
    // Comes after the padded call on purpose: a minimum left behind in the shared formatter would
    // turn this into "00,005" for an en-US row that asked for five digits.
    EXPECT_EQ(culture.FormatGrouped(5), "5") << c.culture;
  }
}

// ---- Without ICU -----------------------------------------------------------

TEST(IcuApi, TheGamesModuleLoadsAndOthersAreRefusedByName) {
  std::string error;
  EXPECT_NE(IcuApi::Get(error), nullptr) << error;
  // The two names fail at different stages: the first library does not exist, while the second
  // loads but lacks the functions that are looked up. libc has to stay last, because the check
  // after the loop reads the error left by the final pass.
  for (const char* absent : {"libzx-absent-icu.so", "libc.so.6"}) {
    IcuApi api;
    EXPECT_FALSE(IcuApi::Load(absent, api, error)) << absent;
    // rfind with position 0 can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(error.rfind("ICU could not be loaded: ", 0), 0u) << error;
  }
  EXPECT_NE(error.find("zx_icu_make_culture"), std::string::npos) << "names what libc lacks: " << error;
}

// A source of ICU that fails, in the form the Culture constructor takes: it fills in the error and
// returns nullptr. The table is static so that a pointer to it would stay valid after the call.
const IcuApi* AbsentIcu(std::string& error) {
  static IcuApi api;
  return IcuApi::Load("libzx-absent-icu.so", api, error) ? &api : nullptr;
}

TEST(CultureWithoutIcu, IsEnUsWithIsoDatesAndUngroupedDigitsAndSaysSoOnce) {
  // The total is compared exactly further down, so entries from earlier tests have to go first.
  Log::Clear();
  const Culture culture("de-DE", &AbsentIcu);
  const DateTime moment = DateTime::FromCivil(2026, 12, 23, 21, 30, 0);
  EXPECT_EQ(culture.Name(), "en-US");
  EXPECT_EQ(culture.FormatGeneral(moment), moment.ToIso());
  EXPECT_EQ(culture.ParseGeneral(moment.ToIso()), moment);
  // This is the en-US form, but without ICU the name "en-US" does not bring its date pattern
  // along: ISO text is what gets read.
  EXPECT_EQ(culture.ParseGeneral("12/23/2026 9:30:00 PM"), std::nullopt);
  EXPECT_EQ(culture.FormatGrouped(1234567), "1234567");
  EXPECT_EQ(culture.FormatGrouped(80, 5), "00080");
  // The minimum counts digits and not the sign, so -80 at five digits has six characters.
  EXPECT_EQ(culture.FormatGrouped(-80, 5), "-00080");
  EXPECT_EQ(culture.FormatGrouped(std::numeric_limits<std::int64_t>::min(), 1), "-9223372036854775808");
  // The copy reports the failure once for itself, which accounts for the second log entry. The
  // many calls on the original above add just one between them.
  EXPECT_EQ(Culture(culture).FormatGrouped(12345), "12345") << "a copy is without ICU too";
  // An ASSERT, so that a wrong count ends the test before front() is called on what could be an
  // empty list.
  ASSERT_EQ(Log::Total(), 2u) << "once for the culture, once for its copy";
  // The entry names the culture that was asked for, although Name() has already fallen back to
  // "en-US".
  EXPECT_EQ(Log::Entries().front().text.rfind("Culture de-DE: ICU could not be loaded: ", 0), 0u)
      << Log::Entries().front().text;
}

}  // namespace
}  // namespace zx
