// The zentharox executable: the game in a window, a headless run, or the
// scripted driver (see OptionParser::Usage).
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/AutoplayRun.h"
#include "app/DriveSession.h"
#include "app/HeadlessRun.h"
#include "app/OptionParser.h"
#include "app/WindowPlay.h"
#include "platform/core/ClassDB.h"
#include "platform/core/SharedLibrary.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/prefs/StoreLock.h"
#include "profile/MenuVariant.h"

namespace {
constexpr int kUsageError = 2;
constexpr int kStoreInUse = 3;
// A class or member registered twice: the build itself is wrong, so nothing
// by name can be trusted to reach what it meant to.
constexpr int kBrokenBuild = 70;

bool ClassDatabaseIsSound() {
  const auto& problems = zx::ClassDB::Get().problems();
  for (const std::string& problem : problems) std::cerr << "zentharox: class database: " << problem << '\n';
  return problems.empty();
}

// The reference ads-data server is a tool beside the game, with options of
// its own, in a module of its own: linked in, its HTTP and TLS libraries
// would load with every start of the game.
int RunAdsServer(const std::vector<std::string>& args) {
  zx::SharedLibrary module = zx::SharedLibrary::Open(ZX_ADS_SERVER_MODULE);
  auto* serve = module.Symbol<int(int, const std::string*)>("zx_ads_server_main");
  if (!serve) {
    std::cerr << "zentharox: the ads-data server could not be loaded: " << module.error() << '\n';
    return 1;
  }
  return serve(static_cast<int>(args.size()) - 1, args.data() + 1);
}

int RunMode(const zx::AppOptions& options) {
  switch (options.mode) {
    case zx::AppMode::Help: std::cout << zx::OptionParser::Usage(); return 0;
    case zx::AppMode::Play: return zx::WindowPlay::Run(options, std::cout, std::cerr);
    case zx::AppMode::Run: return zx::HeadlessRun::Run(options, options.seconds, std::cout);
    case zx::AppMode::Drive: return zx::DriveSession::Run(options, std::cin, std::cout);
    case zx::AppMode::Autoplay: return zx::AutoplayRun::Run(options, std::cout, std::cerr);
  }
  return kUsageError;
}

// Two games on one preference store would overwrite each other's progress,
// so the second one is refused before it starts.
int RunWithStoreLock(const zx::AppOptions& options) {
  if (options.mode == zx::AppMode::Help || options.memoryPrefs) return RunMode(options);
  const std::string path = options.prefsPath.value_or(zx::SqlitePreferenceStore::DefaultPath());
  const zx::StoreLock lock = zx::StoreLock::Acquire(path);
  if (lock.state() == zx::StoreLock::State::kInUse) {
    std::cerr << "zentharox: " << lock.message() << '\n';
    return kStoreInUse;
  }
  return RunMode(options);
}
}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "ads-server") return RunAdsServer(args);
  std::string error;
  const auto options = zx::OptionParser::Parse(args, error);
  if (!options) {
    std::cerr << "zentharox: " << error << "\n" << zx::OptionParser::Usage();
    return kUsageError;
  }
  if (!ClassDatabaseIsSound()) return kBrokenBuild;
  if (options->legacyMenu) MenuVariant::UseLegacyMenu(*options->legacyMenu);
  // The game and the platform report their own failures; this only keeps a
  // stray exception from ending the process without a word.
  try {
    return RunWithStoreLock(*options);
  } catch (const std::exception& e) {
    std::cerr << "zentharox: stopped by an unexpected error: " << e.what() << '\n';
  } catch (...) {
    std::cerr << "zentharox: stopped by an unexpected error\n";
  }
  return 1;
}
