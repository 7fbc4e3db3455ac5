/*
 * Launches a headless engine and steps it by a fixed frame time until the span is played or the
 * game asks to quit, flushing the reporter after launch, each frame and the final quit.
 */
#include "app/HeadlessRun.h"

#include <cmath>

#include "app/EngineSetup.h"
#include "platform/core/Engine.h"
#include "platform/driver/RunReporter.h"

namespace zx {

int HeadlessRun::Run(const AppOptions& options, double seconds, std::ostream& out) {
  Engine engine(EngineSetup::Headless(options));
  RunReporter& reporter = engine.AddSystem(std::make_unique<RunReporter>(out));
  engine.Launch();
  reporter.Flush();
  // Rounded rather than cut off, so a division landing just under a whole number loses no frame.
  const auto frames = std::llround(seconds / Engine::kHeadlessFrame);
  for (long long i = 0; i < frames && !engine.QuitRequested(); ++i) {
    engine.Frame(Engine::kHeadlessFrame);
    reporter.Flush();
  }
  engine.Quit();
  reporter.Flush();
  return 0;
}

}  // namespace zx
