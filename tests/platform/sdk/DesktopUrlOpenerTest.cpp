// Which addresses go out to the desktop, and as what. Nothing is opened
// here: only the mapping and the refusals are exercised.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/sdk/DesktopUrlOpener.h"

namespace {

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
  };
  for (const Case& c : cases) {
    const std::optional<std::string> desktop = zx::DesktopUrlOpener::DesktopAddress(c.url);
    if (c.desktop) {
      ASSERT_TRUE(desktop.has_value()) << c.url;
      EXPECT_EQ(*desktop, c.desktop) << c.url;
    } else {
      EXPECT_FALSE(desktop.has_value()) << c.url << " -> " << desktop.value_or("");
    }
  }
}

TEST(DesktopUrlOpener, ARefusedAddressIsOneLogLineAndNothingElse) {
  zx::Engine engine;
  zx::DesktopUrlOpener::Open("javascript:alert(\"hi\")\nsecond line");
  ASSERT_EQ(zx::Log::Entries().size(), 1u);
  const std::string& line = zx::Log::Entries().front().text;
  EXPECT_NE(line.find("refused"), std::string::npos) << line;
  EXPECT_EQ(line.find('\n'), std::string::npos) << "the address cannot break the log line";
}

}  // namespace
