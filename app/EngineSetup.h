#pragma once
#include <memory>

#include "app/AppOptions.h"
#include "platform/core/Engine.h"

namespace zx {

// Engine options from the command line.
class EngineSetup {
public:
  // A memory store for --memory-prefs, else the SQLite store at --prefs or its default place.
  // The options below open it from inside the engine, so that what opening
  // reports lands in the run's log.
  static std::unique_ptr<PreferenceStore> OpenPrefs(const AppOptions& options);
  // Headless runs: null renderer, a manual local clock from --clock or the system's local now.
  static EngineOptions Headless(const AppOptions& options);
  // The window: real local clock, the given renderer, the log echoed to standard error.
  static EngineOptions Windowed(const AppOptions& options, std::unique_ptr<Renderer> renderer);
};

}  // namespace zx
