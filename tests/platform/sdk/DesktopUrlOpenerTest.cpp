// Which addresses go out to the desktop, and as what. Nothing is opened
// here: only the mapping and the refusals are exercised.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/sdk/DesktopUrlOpener.h"

namespace {

// A web address comes back exactly as given, capitals included, though its scheme is matched
// without regard to case. A store address is rebuilt around its package name. Anything else gives
// an empty optional, never a repaired address: a leading space is refused, not trimmed.
TEST(DesktopUrlOpener, HandsOnWebPagesAndMapsStorePages) {
  struct Case {
    const char* url;
    const char* desktop;  // null: refused
  };
  const Case cases[] = {
      {"https://www.zentharoxgames.com/privacy.html", "https://www.zentharoxgames.com/privacy.html"},
      {"http://example.com", "http://example.com"},
      {"HTTPS://Example.com/a?b=c#d", "HTTPS://Example.com/a?b=c#d"},
      {"market://details?id=com.zentharox.beatemup",
       "https://play.google.com/store/apps/details?id=com.zentharox.beatemup"},
      {"MARKET://details?id=com.other_game.v2", "https://play.google.com/store/apps/details?id=com.other_game.v2"},
      // Refused: other schemes, no host, no package, odd package names, unsafe characters.
      {"", nullptr},
      {"file:///etc/passwd", nullptr},
      {"javascript:alert(1)", nullptr},
      {"mailto:team@zentharoxgames.com", nullptr},
      {"ftp://example.com/file", nullptr},
      {"www.zentharoxgames.com", nullptr},
      {"https://", nullptr},
      {"https:///path", nullptr},
      {"http:example.com", nullptr},
      {"market://details?id=", nullptr},
      {"market://search?q=zentharox", nullptr},
      {"market://details?id=com.x&referrer=y", nullptr},
      {"market://details?id=$(reboot)", nullptr},
      {"https://example.com/a b", nullptr},
      {"https://example.com/\n--new-window", nullptr},
      {"https://example.com/\x7f", nullptr},
      {" https://example.com", nullptr},
      // Spaces, controls and invisible or direction-changing characters beyond ASCII, and bytes that are not UTF-8.
      {"https://example.com/a\u00A0b", nullptr},   // no-break space
      {"https://example.com/a\u2028b", nullptr},   // line separator
      {"https://example.com/a\u3000b", nullptr},   // ideographic space
      {"https://example.com/a\u0085b", nullptr},   // next line, a C1 control
      {"https://example.com/a\uFEFFb", nullptr},   // zero-width no-break space
      {"https://example.com/a\u200Bb", nullptr},   // zero-width space
      {"https://example.com/\u202Egpj.exe", nullptr},  // right-to-left override
      {"https://example.com/a\u2066b", nullptr},   // left-to-right isolate
      {"https://example.com/\xC3", nullptr},        // cut-off sequence
      {"https://example.com/\xC0\xAF", nullptr},    // overlong '/'
      {"https://example.com/\xED\xA0\x80", nullptr}, // a surrogate
      {"https://example.com/\xFF", nullptr},
      // Letters of other scripts are fine.
      {"https://example.com/caf\u00E9/\u65E5\u672C", "https://example.com/caf\u00E9/\u65E5\u672C"},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> desktop = zx::DesktopUrlOpener::DesktopAddress(c.url);
    if (c.desktop) {
      // Asserted rather than expected, since the next line dereferences the optional.
      ASSERT_TRUE(desktop.has_value()) << c.url;
      EXPECT_EQ(*desktop, c.desktop) << c.url;
    } else {
      EXPECT_FALSE(desktop.has_value()) << c.url << " -> " << desktop.value_or("");
    }
  }
}

// The address carries a quote and a line break on purpose. Written raw, the break would make the
// rest of the address look like a log entry of its own.
TEST(DesktopUrlOpener, ARefusedAddressIsOneLogLineAndNothingElse) {
  zx::Engine engine;
  zx::DesktopUrlOpener::Open("javascript:alert(\"hi\")\nsecond line");
  ASSERT_EQ(zx::Log::Entries().size(), 1u);
  const std::string& line = zx::Log::Entries().front().text;
  EXPECT_NE(line.find("refused"), std::string::npos) << line;
  EXPECT_EQ(line.find('\n'), std::string::npos) << "the address cannot break the log line";
}

// The limit counts the whole address and includes its last byte: the base has 20 bytes, so 4076
// letters fill it to 4096, which passes, and one more is refused.
TEST(DesktopUrlOpener, AddressesAreCappedAtFourKibibytes) {
  const std::string base = "https://example.com/";
  const std::string longest = base + std::string(4096 - base.size(), 'a');
  EXPECT_EQ(zx::DesktopUrlOpener::DesktopAddress(longest), longest);
  EXPECT_FALSE(zx::DesktopUrlOpener::DesktopAddress(longest + "a").has_value());
}

// The log must show what was refused without letting it act on the reader's screen: a character
// that turns the text direction appears as its code point, and a byte that is not valid UTF-8 as
// its hex value. The reason follows in brackets, so each kind of refusal can be told apart.
TEST(DesktopUrlOpener, ARefusedAddressIsLoggedShortenedWithItsHiddenCharactersShown) {
  struct Case {
    std::string url;
    std::string shown;
  };
  // Each text is searched for within the line, so it may stop early, as the first one does in the
  // middle of its reason. The long address has 20 + 200000 bytes; its first 80 are shown, then its
  // full size.
  const Case cases[] = {
      {"https://example.com/\u202Egpj.exe", "\"https://example.com/\\u{202E}gpj.exe\" (it holds a space, control"},
      {"https://example.com/\xFF\xC3", "\"https://example.com/\\x{FF}\\x{C3}\" (not valid UTF-8)"},
      {"https://example.com/" + std::string(200000, 'a'),
       "\"https://example.com/" + std::string(60, 'a') + "... (200020 bytes)\" (longer than 4096 bytes)"},
  };
  for (const Case& c : cases) {
    // A new engine for each case, as the check for a single entry holds only if the line of the
    // case before is no longer in the log.
    zx::Engine engine;
    zx::DesktopUrlOpener::Open(c.url);
    ASSERT_EQ(zx::Log::Entries().size(), 1u);
    const std::string& line = zx::Log::Entries().front().text;
    EXPECT_NE(line.find("DesktopUrlOpener: refused to open " + c.shown), std::string::npos) << line;
    // Holds for the address of 200020 bytes too, so a huge one cannot flood the log.
    EXPECT_LT(line.size(), 300u);
  }
}

}  // namespace
