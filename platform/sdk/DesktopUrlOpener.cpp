#include "platform/sdk/DesktopUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <thread>

#include "platform/core/Application.h"
#include "platform/core/Log.h"

extern char** environ;

namespace zx {
namespace {
constexpr std::string_view kStoreDetails = "market://details?id=";
constexpr std::string_view kStoreWebPage = "https://play.google.com/store/apps/details?id=";
constexpr const char* kDesktopOpener = "xdg-open";

// Spaces and control characters have no place in an address; a browser
// would guess at them, so such an address is refused instead.
bool HasUnsafeCharacter(std::string_view url) {
  return std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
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

// The address as it can go in a log line: control characters shown as '?'.
std::string Printable(std::string_view url) {
  std::string shown(url);
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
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
    Log::Write(std::string("DesktopUrlOpener: could not start ") + kDesktopOpener + " for " + address + ": " +
               std::strerror(failure));
    return;
  }
  ReapInBackground(child);
}
}  // namespace

std::optional<std::string> DesktopUrlOpener::DesktopAddress(const std::string& url) {
  if (url.empty() || HasUnsafeCharacter(url)) return std::nullopt;
  if (IsWebPage(url)) return url;
  if (StartsWithIgnoringCase(url, kStoreDetails)) {
    const std::string_view package = std::string_view(url).substr(kStoreDetails.size());
    if (IsPackageName(package)) return std::string(kStoreWebPage) + std::string(package);
  }
  return std::nullopt;
}

void DesktopUrlOpener::Open(const std::string& url) {
  const std::optional<std::string> address = DesktopAddress(url);
  if (!address) {
    Log::Write("DesktopUrlOpener: refused to open \"" + Printable(url) + "\" (only http, https and store addresses)");
    return;
  }
  Spawn(*address);
}

void DesktopUrlOpener::Install() { Application::SetUrlOpener(&DesktopUrlOpener::Open); }

}  // namespace zx
