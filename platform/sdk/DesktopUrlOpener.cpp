#include "platform/sdk/DesktopUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>


#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <thread>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/time/IcuApi.h"

extern char** environ;

namespace zx {
namespace {
constexpr std::string_view kStoreDetails = "market://details?id=";
constexpr std::string_view kStoreWebPage = "https://play.google.com/store/apps/details?id=";
constexpr const char* kDesktopOpener = "xdg-open";

// Longer addresses than browsers and servers practically take; refusing them
// also keeps a runaway text from reaching the desktop's opener.
constexpr std::size_t kMaxAddressBytes = 4096;
// How much of a refused address a log line shows.
constexpr int32_t kShownCodePoints = 80;

// Spaces, controls, bidirectional controls and other invisible characters
// have no place in an address: a browser would guess at them, and they can
// make an address look like another one. Such an address is refused.
// ICU tells them apart. Without its module only ASCII can be, and anything
// beyond it counts as unsafe: refused rather than guessed at.
bool IsUnsafeCodePoint(int32_t c) {
  std::string error;
  if (const IcuApi* icu = IcuApi::Get(error)) return icu->unsafeInAddress(c);
  return c <= 0x20 || c >= 0x7F;
}

// The code point at `i` (moving `i` past it), negative when the bytes there are not UTF-8.
int32_t NextCodePoint(const uint8_t* bytes, int32_t& i, int32_t length) {
  std::string error;
  if (const IcuApi* icu = IcuApi::Get(error)) return icu->nextCodePoint(bytes, &i, length);
  return bytes[i++];
}

// Why `url` cannot go out as it is, or nothing when every character may.
std::optional<std::string> UnsafeReason(std::string_view url) {
  if (url.size() > kMaxAddressBytes)
    return "longer than " + std::to_string(kMaxAddressBytes) + " bytes";
  const auto* bytes = reinterpret_cast<const uint8_t*>(url.data());
  const auto length = static_cast<int32_t>(url.size());
  for (int32_t i = 0; i < length;) {
    const int32_t c = NextCodePoint(bytes, i, length);
    if (c < 0) return std::string("not valid UTF-8");
    if (IsUnsafeCodePoint(c)) return std::string("it holds a space, control or invisible character");
  }
  return std::nullopt;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](unsigned char a, unsigned char b) {
           return std::tolower(a) == std::tolower(b);
         });
}

// A web address with a host: "http://" or "https://" and at least one
// character of host before any path, query or fragment.
bool IsWebPage(std::string_view url) {
  for (std::string_view scheme : {"http://", "https://"}) {
    if (!StartsWithIgnoringCase(url, scheme)) continue;
    const std::string_view rest = url.substr(scheme.size());
    return !rest.empty() && rest.find_first_of("/?#") != 0;
  }
  return false;
}

// Store package names: letters, digits, '_' and '.'.
bool IsPackageName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '.';
  });
}

// The address as it can go in a log line: its first characters, with those
// an address may not hold written as \u{XXXX} and bytes that are not UTF-8
// as \x{XX}, and its length when it was cut.
std::string Printable(std::string_view url) {
  std::string shown;
  const auto* bytes = reinterpret_cast<const uint8_t*>(url.data());
  const auto length = static_cast<int32_t>(std::min<std::size_t>(url.size(), INT32_MAX));
  int32_t i = 0;
  for (int32_t count = 0; i < length && count < kShownCodePoints; ++count) {
    const int32_t start = i;
    const int32_t c = NextCodePoint(bytes, i, length);
    char escaped[16];
    if (c < 0) {
      for (int32_t b = start; b < i; ++b) {
        std::snprintf(escaped, sizeof escaped, "\\x{%02X}", bytes[b]);
        shown += escaped;
      }
    } else if (IsUnsafeCodePoint(c) || c == '"' || c == '\\') {
      std::snprintf(escaped, sizeof escaped, "\\u{%04X}", static_cast<unsigned>(c));
      shown += escaped;
    } else {
      shown.append(url.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
    }
  }
  if (static_cast<std::size_t>(i) < url.size()) shown += "... (" + std::to_string(url.size()) + " bytes)";
  return shown;
}

// The child is reaped off the main thread, so that a slow opener never
// stalls a frame and never lingers as a zombie.
void ReapInBackground(pid_t child) {
  std::thread([child] {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

void Spawn(const std::string& address) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The opener's chatter stays off the game's own output.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::string program = kDesktopOpener;
  std::string argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int failure = posix_spawnp(&child, kDesktopOpener, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failure != 0) {
    Log::Write(std::string("DesktopUrlOpener: could not start ") + kDesktopOpener + " for " + Printable(address) + ": " +
               std::strerror(failure));
    return;
  }
  ReapInBackground(child);
}
}  // namespace

std::optional<std::string> DesktopUrlOpener::DesktopAddress(const std::string& url) {
  if (url.empty() || UnsafeReason(url)) return std::nullopt;
  if (IsWebPage(url)) return url;
  if (StartsWithIgnoringCase(url, kStoreDetails)) {
    const std::string_view package = std::string_view(url).substr(kStoreDetails.size());
    if (IsPackageName(package)) return std::string(kStoreWebPage) + std::string(package);
  }
  return std::nullopt;
}

void DesktopUrlOpener::Open(const std::string& url) {
  if (const std::optional<std::string> reason = UnsafeReason(url)) {
    Log::Write("DesktopUrlOpener: refused to open \"" + Printable(url) + "\" (" + *reason + ")");
    return;
  }
  const std::optional<std::string> address = DesktopAddress(url);
  if (!address) {
    Log::Write("DesktopUrlOpener: refused to open \"" + Printable(url) + "\" (only http, https and store addresses)");
    return;
  }
  Spawn(*address);
}

void DesktopUrlOpener::Install() { Application::SetUrlOpener(&DesktopUrlOpener::Open); }

}  // namespace zx
