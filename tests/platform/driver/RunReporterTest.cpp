/*
 * Puts a RunReporter into an Engine, gives it a string stream to print to, and compares the
 * printed text with what was logged. Log lines and scene loads reach the reporter from the
 * engine's side, and the tests call Flush before they read the stream. The expected times depend
 * on how many frames have run, so the order of writes, frames and flushes matters.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneRegistry.h"
#include "platform/driver/RunReporter.h"

namespace zx {
namespace {

void BuildReporterScene(World& world) {
  world.CreateObject("Anything");
  Log::Write("built");
}
ZX_SCENE("RunReporterTestScene", BuildReporterScene);

TEST(RunReporter, PrintsSceneLoadsBetweenTheLogLinesAroundThem) {
  Engine engine;
  std::ostringstream out;
  RunReporter& reporter = engine.AddSystem(std::make_unique<RunReporter>(out));
  Log::Write("before the frame");
  engine.LoadScene("RunReporterTestScene");
  // The load asked for above happens in this frame: its lines carry 0.017, one sixtieth of a
  // second, while the line written earlier keeps 0.000.
  engine.Frame();
  reporter.Flush();
  EXPECT_EQ(out.str(),
            "[    0.000] before the frame\n"
            "[    0.017] scene RunReporterTestScene\n"
            "[    0.017] built\n");
  // Nothing new, nothing printed.
  reporter.Flush();
  engine.Frame();
  reporter.Flush();
  Log::Write("later");
  reporter.Flush();
  // Cutting at the last '[' leaves just the final line. Two frames have run by then, and 2/60 s
  // prints as 0.033.
  EXPECT_EQ(out.str().substr(out.str().rfind('[')), "[    0.033] later\n");
}

// The log keeps a bounded tail; a reporter that flushes every frame still
// prints every line, and one that fell behind skips only what was dropped.
TEST(RunReporter, PrintsEveryLineOfALongRunAndSkipsOnlyWhatTheTailDropped) {
  Engine engine;
  std::ostringstream out;
  RunReporter& reporter = engine.AddSystem(std::make_unique<RunReporter>(out));
  // Twice what the log keeps, so the first half has been dropped by the end and can appear in the
  // stream only if it was printed in time.
  const std::size_t lines = Log::kKept * 2;
  for (std::size_t i = 0; i < lines; ++i) {
    Log::Write("step " + std::to_string(i));
    reporter.Flush();
  }
  const std::string flushed = out.str();
  EXPECT_NE(flushed.find("] step 0\n"), std::string::npos);
  EXPECT_NE(flushed.find("] step " + std::to_string(lines - 1) + "\n"), std::string::npos);

  out.str("");
  // Writes burst 0 to burst kKept + 2 with no flush between. The newest kKept of them start at
  // burst 3, so 0, 1 and 2 are gone.
  for (std::size_t i = 0; i < Log::kKept + 3; ++i) Log::Write("burst " + std::to_string(i));
  reporter.Flush();
  const std::string burst = out.str();
  EXPECT_EQ(burst.find("] burst 2\n"), std::string::npos) << "dropped before the flush";
  EXPECT_NE(burst.find("] burst 3\n"), std::string::npos);
  EXPECT_NE(burst.find("] burst " + std::to_string(Log::kKept + 2) + "\n"), std::string::npos);
}

}  // namespace
}  // namespace zx
