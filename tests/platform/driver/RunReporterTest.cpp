#include <gtest/gtest.h>

#include <sstream>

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
  EXPECT_EQ(out.str().substr(out.str().rfind('[')), "[    0.033] later\n");
}

}  // namespace
}  // namespace zx
