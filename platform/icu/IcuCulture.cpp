#include "platform/icu/IcuCulture.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <utility>
#include <set>


namespace zx {
namespace {
const char* const kDefaultName = "en-US";
// Longer texts cannot be a date and time; refusing them early bounds ICU's work.
constexpr std::size_t kLongestReadableText = 256;
// More zeros than any int64 has digits are no use to anyone.
constexpr int kMaxPaddedDigits = 19;

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// ICU's data uses no-break and narrow no-break spaces (before AM/PM, as digit
// group separators); texts shown to the player and stored use plain spaces.
bool IsExoticSpace(UChar32 c) { return c != u' ' && u_isUWhiteSpace(c) && c != u'\t' && c != u'\n' && c != u'\r'; }

icu::UnicodeString WithPlainSpaces(const icu::UnicodeString& text) {
  icu::UnicodeString out;
  for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
    const UChar32 c = text.char32At(i);
    out.append(IsExoticSpace(c) ? UChar32{u' '} : c);
  }
  return out;
}

// Any run of white space counts as one plain space; none at either end.
icu::UnicodeString WithCollapsedSpaces(const icu::UnicodeString& text) {
  icu::UnicodeString out;
  bool pendingSpace = false;
  for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
    const UChar32 c = text.char32At(i);
    if (u_isUWhiteSpace(c)) {
      pendingSpace = !out.isEmpty();
      continue;
    }
    if (pendingSpace) out.append(u' ');
    pendingSpace = false;
    out.append(c);
  }
  return out;
}

// Every run of the year letter outside quoted literals becomes "yyyy".
icu::UnicodeString WithFourDigitYear(const icu::UnicodeString& pattern) {
  icu::UnicodeString out;
  bool quoted = false;
  for (int32_t i = 0; i < pattern.length(); ++i) {
    const char16_t c = pattern.charAt(i);
    if (c == u'\'') quoted = !quoted;
    if (quoted || c != u'y') {
      out.append(c);
      continue;
    }
    while (i + 1 < pattern.length() && pattern.charAt(i + 1) == u'y') ++i;
    out.append(u"yyyy", 4);
  }
  return out;
}

// ---- Names ------------------------------------------------------------------

icu::Locale Maximized(const icu::Locale& locale) {
  icu::Locale out(locale);
  UErrorCode status = U_ZERO_ERROR;
  out.addLikelySubtags(status);
  return U_FAILURE(status) ? locale : out;
}

std::string Key(const icu::Locale& maximized) {
  return std::string(maximized.getLanguage()) + "_" + maximized.getScript() + "_" + maximized.getCountry();
}

// ICU's locales with their likely script and region filled in, so "zh-TW"
// meets "zh_Hant_TW" and "en" meets "en_US".
const std::set<std::string>& KnownLocales() {
  static const std::set<std::string> known = [] {
    std::set<std::string> keys;
    int32_t count = 0;
    const icu::Locale* all = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i) keys.insert(Key(Maximized(all[i])));
    return keys;
  }();
  return known;
}

// Whether some available locale maximizes to `key`. The locale named like the
// key itself (with or without its script) is tried first, which answers the
// usual request without maximizing the hundreds of others at start; only a
// miss falls back to the full set.
bool Known(const icu::Locale& maximized) {
  const std::string key = Key(maximized);
  const std::string language = maximized.getLanguage(), script = maximized.getScript(),
                    country = maximized.getCountry();
  const std::string guesses[] = {language + "_" + country, language + "_" + script + "_" + country, language};
  int32_t count = 0;
  const icu::Locale* all = icu::Locale::getAvailableLocales(count);
  for (const std::string& guess : guesses)
    for (int32_t i = 0; i < count; ++i)
      if (guess == all[i].getName() && Key(Maximized(all[i])) == key) return true;
  return KnownLocales().count(key) != 0;
}

// "de_DE.UTF-8@euro" -> "de-DE": the POSIX encoding and modifier say nothing
// about the culture, and BCP 47 separates with hyphens.
std::string AsLanguageTag(const std::string& name) {
  std::string tag = name.substr(0, name.find_first_of(".@"));
  for (char& c : tag) {
    if (c == '_') c = '-';
  }
  return tag;
}

// The shortest name that still says the script when it is not the region's usual one.
std::string NameOf(const icu::Locale& maximized) {
  const icu::Locale usual = Maximized(icu::Locale(maximized.getLanguage(), maximized.getCountry()));
  const bool usualScript = std::string(usual.getScript()) == maximized.getScript();
  std::string name = maximized.getLanguage();
  if (!usualScript) name += std::string("-") + maximized.getScript();
  return name + "-" + maximized.getCountry();
}

std::string CanonicalName(const std::string& requested) {
  const std::string tag = AsLanguageTag(requested);
  if (tag.empty() || tag == "C" || tag == "POSIX") return kDefaultName;
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale parsed = icu::Locale::forLanguageTag(tag, status);
  if (U_FAILURE(status) || parsed.isBogus() || *parsed.getLanguage() == '\0') return kDefaultName;
  const icu::Locale maximized = Maximized(parsed);
  if (Known(maximized)) return NameOf(maximized);
  // An unknown region (or script) of a known language: the language's usual region.
  const icu::Locale languageOnly = Maximized(icu::Locale(parsed.getLanguage()));
  if (Known(languageOnly)) return NameOf(languageOnly);
  return kDefaultName;
}

// ---- Formatters -------------------------------------------------------------

// Whether the moment's civil fields are exact (DateTime clamps beyond its calendar's years).
bool WithinCalendar(DateTime m) {
  return DateTime::FromCivil(m.Year(), m.Month(), m.Day(), m.Hour(), m.Minute(), m.Second()) == m;
}


icu::UnicodeString GeneralPattern(const icu::Locale& locale, UErrorCode& status) {
  std::unique_ptr<icu::DateFormat> shortDate(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
  const auto* simpleDate = dynamic_cast<const icu::SimpleDateFormat*>(shortDate.get());
  std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(locale, status));
  if (U_FAILURE(status) || simpleDate == nullptr || generator == nullptr) {
    if (U_SUCCESS(status)) status = U_MISSING_RESOURCE_ERROR;
    return {};
  }
  icu::UnicodeString datePattern;
  simpleDate->toPattern(datePattern);
  // "j" is the hour letter the culture uses (12- or 24-hour).
  const icu::UnicodeString timePattern = generator->getBestPattern(u"jmmss", status);
  return WithPlainSpaces(WithFourDigitYear(datePattern) + u" " + timePattern);
}

// The culture's calendar, in UTC (DateTime carries no zone) and, for the
// Gregorian family, Gregorian all the way back like std::chrono's calendar
// (ICU switches to Julian dates before 1582 by default).
icu::Calendar* ZoneFreeCalendar(const icu::Locale& locale, UErrorCode& status) {
  icu::Calendar* calendar = icu::Calendar::createInstance(icu::TimeZone::createTimeZone(u"UTC"), locale, status);
  if (U_FAILURE(status)) {
    delete calendar;
    return nullptr;
  }
  if (auto* gregorian = dynamic_cast<icu::GregorianCalendar*>(calendar)) {
    gregorian->setGregorianChange(-std::numeric_limits<double>::infinity(), status);
  }
  return calendar;
}

// The general date-time formatter, also used to read texts back: strict
// calendar fields (no "2/30" rolling into March) and plain-space AM/PM marks.
std::unique_ptr<icu::SimpleDateFormat> MakeGeneralFormat(const icu::Locale& locale, UErrorCode& status) {
  const icu::UnicodeString pattern = GeneralPattern(locale, status);
  if (U_FAILURE(status)) return nullptr;
  auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
  if (U_FAILURE(status)) return nullptr;
  icu::Calendar* calendar = ZoneFreeCalendar(locale, status);
  if (U_FAILURE(status)) return nullptr;
  format->adoptCalendar(calendar);
  format->setLenient(false);
  icu::DateFormatSymbols symbols(*format->getDateFormatSymbols());
  int32_t count = 0;
  const icu::UnicodeString* marks = symbols.getAmPmStrings(count);
  if (count == 2) {
    const icu::UnicodeString plain[2] = {WithPlainSpaces(marks[0]), WithPlainSpaces(marks[1])};
    symbols.setAmPmStrings(plain, 2);
    format->setDateFormatSymbols(symbols);
  }
  return format;
}

icu::Locale LocaleOf(const std::string& canonicalName) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale = icu::Locale::forLanguageTag(canonicalName, status);
  return U_SUCCESS(status) ? locale : icu::Locale::getUS();
}

std::unique_ptr<icu::SimpleDateFormat> GeneralFormatFor(const icu::Locale& locale, const std::string& name,
                                                        CultureFormats::LogLine log) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::SimpleDateFormat> format = MakeGeneralFormat(locale, status);
  if (U_SUCCESS(status) && format != nullptr) return format;
  log("Culture " + name + ": no date-time format from ICU (" + u_errorName(status) + "); dates use ISO form");
  return nullptr;
}

std::unique_ptr<icu::NumberFormat> GroupedFormatFor(const icu::Locale& locale, const std::string& name,
                                                     CultureFormats::LogLine log) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(locale, status));
  if (U_SUCCESS(status) && format != nullptr) return format;
  log("Culture " + name + ": no number format from ICU (" + u_errorName(status) + "); digits are not grouped");
  return nullptr;
}
}  // namespace

IcuCulture::IcuCulture(std::string requestedName, LogLine log) : requested_(std::move(requestedName)), log_(log) {}

IcuCulture::~IcuCulture() = default;

const std::string& IcuCulture::Name() {
  if (!named_) {
    name_ = CanonicalName(requested_);
    named_ = true;
  }
  return name_;
}

std::unique_ptr<CultureFormats> IcuCulture::Copy() {
  auto copy = std::make_unique<IcuCulture>(requested_, log_);
  copy->name_ = name_;
  copy->named_ = named_;
  return copy;
}

void IcuCulture::Ready() {
  if (ready_) return;
  ready_ = true;
  Name();
  locale_ = std::make_unique<icu::Locale>(LocaleOf(name_));
  general_ = GeneralFormatFor(*locale_, name_, log_);
  grouped_ = GroupedFormatFor(*locale_, name_, log_);
}

// ISO form for moments the culture's form cannot hold, so that every text
// written reads back to the same moment: ICU writes years before 1 as the
// year of the BC era, which would read back as AD, and calendars with a
// later epoch (the Hijri calendar of ar-SA before 622) as years of no era
// at all.
std::string IcuCulture::FormatGeneral(DateTime moment) {
  Ready();
  if (general_ == nullptr) return moment.ToIso();
  const bool writable = moment.Year() >= 1 && WithinCalendar(moment);
  std::optional<icu::UnicodeString> text = writable ? FormatIcu(moment) : std::nullopt;
  if (text && Parse(WithCollapsedSpaces(*text)) != moment) text.reset();
  if (!text) {
    log_("Culture " + name_ + ": cannot format " + moment.ToIso() + "; using ISO form");
    return moment.ToIso();
  }
  return ToUtf8(*text);
}

std::optional<icu::UnicodeString> IcuCulture::FormatIcu(DateTime moment) {
  icu::UnicodeString text;
  icu::FieldPosition position;
  UErrorCode status = U_ZERO_ERROR;
  general_->format(static_cast<UDate>(moment.seconds) * 1000.0, text, position, status);
  if (U_FAILURE(status) || text.isEmpty()) return std::nullopt;
  return WithPlainSpaces(text);
}

// ICU's parser forgives more than the form allows (a lone "P" for PM, a
// two-digit year read as year 26, "09" hours); a text counts only when the
// moment it names is written back exactly as the text, spacing aside.
std::optional<DateTime> IcuCulture::Parse(const icu::UnicodeString& input) {
  if (general_ == nullptr) return std::nullopt;
  icu::ParsePosition position(0);
  const UDate millis = general_->parse(input, position);
  if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) return std::nullopt;
  const DateTime moment{static_cast<std::int64_t>(std::floor(millis / 1000.0))};
  const std::optional<icu::UnicodeString> written = FormatIcu(moment);
  if (!written || WithCollapsedSpaces(*written) != input || !WithinCalendar(moment)) return std::nullopt;
  return moment;
}

std::optional<DateTime> IcuCulture::ParseGeneral(const std::string& text) {
  if (text.size() > kLongestReadableText) return std::nullopt;
  const icu::UnicodeString input = WithCollapsedSpaces(icu::UnicodeString::fromUTF8(text));
  if (input.isEmpty()) return std::nullopt;
  Ready();
  if (const std::optional<DateTime> moment = Parse(input)) return moment;
  // What FormatGeneral writes when the culture's form cannot hold the moment.
  return DateTime::ParseIso(ToUtf8(input));
}

std::string IcuCulture::FormatGrouped(std::int64_t value) {
  Ready();
  if (grouped_ == nullptr) return std::to_string(value);
  icu::UnicodeString text;
  grouped_->format(static_cast<int64_t>(value), text);
  return ToUtf8(WithPlainSpaces(text));
}

std::string IcuCulture::FormatGrouped(std::int64_t value, int minimumDigits) {
  Ready();
  if (grouped_ == nullptr) return std::to_string(value);
  // A copy, so that the shared formatter keeps its own digit count.
  const std::unique_ptr<icu::NumberFormat> padded(grouped_->clone());
  if (padded == nullptr) return std::to_string(value);
  padded->setMinimumIntegerDigits(std::clamp(minimumDigits, 1, kMaxPaddedDigits));
  icu::UnicodeString text;
  padded->format(static_cast<int64_t>(value), text);
  return ToUtf8(WithPlainSpaces(text));
}

}  // namespace zx
