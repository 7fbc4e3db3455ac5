#include "app/EngineSetup.h"

#include <random>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/sdk/ServiceFiles.h"
#include "promo/PromoAddresses.h"

namespace zx {

std::unique_ptr<PreferenceStore> EngineSetup::OpenPrefs(const AppOptions& options) {
  if (options.memoryPrefs) {
    ServiceFiles::SetPrefsPath(std::nullopt);
    return std::make_unique<MemoryPreferenceStore>();
  }
  const std::string path = options.prefsPath.value_or(SqlitePreferenceStore::DefaultPath());
  ServiceFiles::SetPrefsPath(path);  // the SDK stand-ins keep their files beside it
  return SqlitePreferenceStore::Open(path);
}

namespace {
// --ads-server points the ads-data request and the promo pictures at one server for the process.
void UseAdsServer(const AppOptions& options) {
  if (!options.adsServer.empty()) PromoAddresses::UseServer(options.adsServer);
}
}  // namespace

EngineOptions EngineSetup::Headless(const AppOptions& options) {
  EngineOptions engine;
  engine.openPrefs = [options] { return OpenPrefs(options); };
  engine.clockStart = options.clock.value_or(LocalClock::SystemNow());
  engine.culture = options.culture;
  // Headless runs repeat exactly unless asked otherwise.
  engine.seed = options.seed.value_or(0);
  engine.developmentMode = options.developmentMode;
  engine.operatingSystem = options.operatingSystem;
  UseAdsServer(options);
  return engine;
}

EngineOptions EngineSetup::Windowed(const AppOptions& options, std::unique_ptr<Renderer> renderer) {
  EngineOptions engine;
  engine.openPrefs = [options] { return OpenPrefs(options); };
  engine.culture = options.culture;
  // A played game differs from one session to the next, as on the device.
  engine.seed = options.seed ? *options.seed : std::random_device{}();
  engine.echoLog = true;
  engine.developmentMode = options.developmentMode;
  engine.operatingSystem = options.operatingSystem;
  UseAdsServer(options);
  engine.renderer = std::move(renderer);
  return engine;
}

}  // namespace zx
