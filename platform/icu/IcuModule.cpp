// The game's ICU module: everything that needs ICU, opened by IcuApi at its
// first use, so that ICU's libraries are loaded only by a run that needs them
// rather than before every start's first frame.
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

#include "platform/icu/IcuCulture.h"

extern "C" {

zx::CultureFormats* zx_icu_make_culture(const char* requestedName, zx::CultureFormats::LogLine log) {
  return new zx::IcuCulture(requestedName, log);
}

bool zx_icu_unsafe_in_address(std::int32_t c) {
  return u_isUWhiteSpace(c) || u_charType(c) == U_CONTROL_CHAR || u_charType(c) == U_SPACE_SEPARATOR ||
         u_charType(c) == U_LINE_SEPARATOR || u_charType(c) == U_PARAGRAPH_SEPARATOR ||
         u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL) || u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

std::int32_t zx_icu_next_code_point(const std::uint8_t* text, std::int32_t* at, std::int32_t length) {
  UChar32 c = 0;
  U8_NEXT(text, *at, length, c);
  return c;
}

}  // extern "C"
