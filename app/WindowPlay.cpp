#include "app/WindowPlay.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "app/EngineSetup.h"
#include "app/HeadlessRun.h"
#include "app/WindowSound.h"
#include "combat/TouchCommands.h"
#include "platform/core/Log.h"
#include "platform/driver/Driver.h"
#include "platform/core/Engine.h"
#include "platform/render/WindowRenderer.h"
#include "platform/notify/DesktopNotifier.h"
#include "platform/sdk/DesktopUrlOpener.h"
#include "platform/share/SdlClipboard.h"

namespace zx {
namespace {
// A longer gap (the window dragged, the machine busy) counts as this much, so
// that the game does not jump ahead.
constexpr double kMaxFrameGap = 0.1;
constexpr std::chrono::duration<double> kFramePeriod(1.0 / 60.0);
}  // namespace

int WindowPlay::Run(const AppOptions& options, std::ostream& out, std::ostream& err) {
  // Only named here: opening SDL's video just to ask would connect to the
  // display twice, and a display that cannot be reached fails the window below.
  if (!DisplayNamed()) return RunHeadless(options, "there is no display", out, err);
  std::string error;
  std::unique_ptr<Renderer> window = CreateWindowRenderer(1280, 720, "Zentharox", error);
  if (!window) return RunHeadless(options, "no window could be opened (" + error + ")", out, err);

  // Declared before the driver: the engine's player uses its mixer until the engine goes.
  WindowSound sound;
  // The driver owns the engine, so that a script can drive the window before it plays on.
  Driver driver([&options, &window] { return std::make_unique<Engine>(EngineSetup::Windowed(options, std::move(window))); });
  AddTouchCommands(driver);
  if (!driver.engine()) return 1;
  Engine& engine = *driver.engine();
  DesktopUrlOpener::Install();  // only a played window opens addresses on the desktop
  DesktopNotifier::Install();   // ... shows notifications on the desktop
  SdlClipboard::Install();      // ... and shares through the clipboard
  engine.Launch();
  if (options.scene) engine.LoadScene(*options.scene);
  if (options.script) {
    sound.Start(engine);  // a script's frames are heard as the player's are
    if (!RunScript(driver, *options.script, out, err)) return 2;
  }
  PlayFrames(engine, options, sound);
  int status = 0;
  if (options.screenshot) {
    if (engine.renderer().SaveScreenshot(*options.screenshot)) {
      out << "Screenshot written to " << *options.screenshot << '\n';
    } else {
      err << "zentharox: the screenshot " << *options.screenshot << " could not be written\n";
      status = 1;
    }
  }
  engine.Quit();
  return status;
}

bool WindowPlay::RunScript(Driver& driver, const std::string& path, std::ostream& out, std::ostream& err) {
  std::ifstream script(path);
  if (!script) {
    err << "zentharox: the script " << path << " could not be read\n";
    return false;
  }
  for (std::string line; std::getline(script, line);) {
    const std::string reply = driver.Execute(line);
    if (!reply.empty()) out << reply << '\n';
  }
  return true;
}

int WindowPlay::RunHeadless(const AppOptions& options, const std::string& reason, std::ostream& out,
                            std::ostream& err) {
  const double seconds = options.screenshot ? options.screenshotAfter : kFallbackSeconds;
  out << "Playing headless for " << seconds << " s of game because " << reason << '\n';
  HeadlessRun::Run(options, seconds, out);
  if (!options.screenshot) return 0;
  err << "zentharox: no screenshot is written without a window (" << *options.screenshot << ")\n";
  return 1;
}

void WindowPlay::PlayFrames(Engine& engine, const AppOptions& options, WindowSound& sound) {
  using Clock = std::chrono::steady_clock;
  const auto period = std::chrono::duration_cast<Clock::duration>(kFramePeriod);
  auto previous = Clock::now() - period;
  double played = 0;
  while (!engine.QuitRequested()) {
    const auto start = Clock::now();
    const double delta = std::min(std::chrono::duration<double>(start - previous).count(), kMaxFrameGap);
    previous = start;
    engine.Frame(delta);
    sound.Start(engine);  // once the first frame is up
    played += delta;
    if (options.screenshot && played >= options.screenshotAfter) return;
    std::this_thread::sleep_until(start + period);
  }
}

}  // namespace zx
