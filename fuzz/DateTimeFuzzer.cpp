// libFuzzer target for the date-time reader: the stored moments (daily reward,
// countdowns, first launch) are read back with the culture's general form and
// the ISO form. The first byte picks the culture; the rest is the text. A text
// that reads as a moment must read back the same after it is written again
// where the form can write it (years 1 to 9999 in the Gregorian cultures).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/time/Culture.h"
#include "platform/time/DateTime.h"

namespace {
const char* const kCultures[] = {"en-US", "de-DE", "fr-FR", "ja-JP", "ar-SA", "hi-IN", "ru-RU", "pt-BR"};
constexpr std::size_t kCultureCount = sizeof kCultures / sizeof kCultures[0];

const zx::Culture& CultureFor(std::uint8_t pick) {
  static const zx::Culture* cultures = [] {
    static zx::Culture all[kCultureCount] = {zx::Culture(kCultures[0]), zx::Culture(kCultures[1]),
                                             zx::Culture(kCultures[2]), zx::Culture(kCultures[3]),
                                             zx::Culture(kCultures[4]), zx::Culture(kCultures[5]),
                                             zx::Culture(kCultures[6]), zx::Culture(kCultures[7])};
    return all;
  }();
  return cultures[pick % kCultureCount];
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const zx::Culture& culture = CultureFor(data[0]);
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (const auto iso = zx::DateTime::ParseIso(text)) {
    // The ISO form reads back what it writes.
    const auto again = zx::DateTime::ParseIso(iso->ToIso());
    if (!again || *again != *iso) std::abort();
  }
  if (const auto moment = culture.ParseGeneral(text)) {
    const std::string written = culture.FormatGeneral(*moment);
    const std::string name = culture.Name();
    const bool gregorian = name != "ar-SA";
    if (gregorian && moment->Year() >= 1 && moment->Year() <= 9999) {
      const auto again = culture.ParseGeneral(written);
      if (!again || *again != *moment) std::abort();
    }
  }
  return 0;
}
