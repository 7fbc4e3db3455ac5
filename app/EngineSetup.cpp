#include "app/EngineSetup.h"

#include <random>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace zx {

std::unique_ptr<PreferenceStore> EngineSetup::OpenPrefs(const AppOptions& options) {
  if (options.memoryPrefs) return std::make_unique<MemoryPreferenceStore>();
  return SqlitePreferenceStore::Open(options.prefsPath.value_or(SqlitePreferenceStore::DefaultPath()));
}

EngineOptions EngineSetup::Headless(const AppOptions& options) {
  EngineOptions engine;
  engine.openPrefs = [options] { return OpenPrefs(options); };
  engine.clockStart = options.clock.value_or(LocalClock::SystemNow());
  engine.culture = options.culture;
  // Headless runs repeat exactly unless asked otherwise.
  engine.seed = options.seed.value_or(0);
  engine.developmentMode = options.developmentMode;
  engine.operatingSystem = options.operatingSystem;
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
  engine.renderer = std::move(renderer);
  return engine;
}

}  // namespace zx
