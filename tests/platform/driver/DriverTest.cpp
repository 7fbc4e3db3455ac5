// The driver's command loop: skipping, replies, errors, its own commands.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"
#include "platform/driver/Driver.h"
#include "tests/platform/driver/DriverFixture.h"

namespace zx::drivertest {
namespace {

using DriverLoop = DriverFixture;

// A lone carriage return counts as blank, so scripts with CRLF line ends can hold empty lines.
// Skipping gives an empty reply and is no error.
TEST_F(DriverLoop, SkipsBlankAndCommentLinesWithoutAnswering) {
  for (const char* line : {"", "   ", "\t", "# a comment", "   # indented comment", "\r"})
    EXPECT_EQ(Run(line), "") << '"' << line << '"';
  EXPECT_FALSE(driver_.HadError());
}

TEST_F(DriverLoop, RunAnswersEachCommandOnItsOwnLineAndStopsAtQuit) {
  // The comment and the empty line print nothing, and the carriage return after clock is ignored.
  // Four commands answer: clock, setpref with null, pref with 3, and quit with null. The pref
  // after quit is never run.
  std::istringstream in("# setup\n\nclock\r\nsetpref int coins 3\npref coins\nquit\npref coins\n");
  std::ostringstream out;
  EXPECT_EQ(driver_.Run(in, out), 0);
  EXPECT_EQ(out.str(), "\"2026-12-23T21:30:00\"\nnull\n3\nnull\n");
  EXPECT_TRUE(engine().QuitRequested());
}

// An error does not end the loop, so the second clock still answers. The run returns 1 because one
// command failed, and the end of the input requests a quit just as the quit command does.
TEST_F(DriverLoop, RunQuitsAtTheEndOfInputAndReportsAnyError) {
  std::istringstream in("clock\nnonsense\nclock\n");
  std::ostringstream out;
  EXPECT_EQ(driver_.Run(in, out), 1);
  EXPECT_EQ(out.str(),
            "\"2026-12-23T21:30:00\"\n{\"error\":\"unknown command \\\"nonsense\\\"\"}\n"
            "\"2026-12-23T21:30:00\"\n");
  EXPECT_TRUE(engine().QuitRequested());
}

TEST_F(DriverLoop, NamesWhatWasWrongWithEachBadCommand) {
  LoadScene();
  // errorPart is only a piece of the message, so rows can check the telling words without fixing
  // the full text. Rows that reach into components rely on the scene loaded above.
  const struct {
    const char* line;
    const char* errorPart;
  } cases[] = {
      {"bogus 1 2", "unknown command \"bogus\""},
      {"say \"open", "unterminated quoted argument"},
      // Argument counts of commands.
      {"frames", "usage: frames N"},
      {"scene now", "usage: scene"},
      {"get DriverProbe", "usage: get CLASS FIELD"},
      {"clock tick", "usage: clock"},
      // Argument kinds of commands.
      {"advance soon", "advance: SECONDS must be a number"},
      {"advance -1", "advance: SECONDS must be a number"},
      {"frames 1.5", "frames: N must be a whole number"},
      {"frames -2", "frames: N must be a whole number"},
      {"key hop space", "expected down, up or press"},
      {"key down Space", "key names are lowercase"},
      {"focus maybe", "expected gained or lost"},
      {"setpref bool k 1", "expected int, float or string"},
      {"setpref int k 1.5", "VALUE must be a 32-bit integer"},
      {"setpref int k 3000000000", "VALUE must be a 32-bit integer"},
      {"setpref float k big", "VALUE must be a float number"},
      {"clock set yesterday", "ISO must be a date-time"},
      {"clock set 2026-02-30T00:00:00", "ISO must be a date-time"},
      {"clock advance -1", "SECONDS must be a number from 0"},
      {"timescale -1", "S must be a number from 0"},
      // Bounds that keep a slip of the keyboard from hanging a run.
      {"frames 216001", "frames: N must be a whole number from 0 to 216000"},
      {"frames 9223372036854775807", "frames: N must be a whole number from 0 to 216000"},
      {"advance 3600.5", "advance: SECONDS must be a number from 0 to 3600"},
      {"advance 1e7", "advance: SECONDS must be a number from 0 to 3600"},
      {"timescale 1e30", "timescale: S must be a number from 0 to 100"},
      {"timescale 100.5", "timescale: S must be a number from 0 to 100"},
      {"load NoSuchDriverScene", "no scene \"NoSuchDriverScene\""},
      // Classes, operations and fields.
      {"call NoSuchClass Run", "unknown class \"NoSuchClass\""},
      {"get Probe:NoSuchClass x", "unknown class \"NoSuchClass\""},
      {"list NoSuchClass", "unknown class \"NoSuchClass\""},
      {"call DriverProbe Fly", "DriverProbe has no operation \"Fly\""},
      {"call DriverProbe Add", "DriverProbe.Add takes 1 or 2 arguments, got 0"},
      {"call DriverProbe Bump 1", "DriverProbe.Bump takes 0 arguments, got 1"},
      {"call DriverProbe Greet", "DriverProbe.Greet takes 1 argument, got 0"},
      {"call DriverProbe Add many", "DriverProbe.Add: expected an integer, got string"},
      {"get DriverProbe speed", "DriverProbe has no field \"speed\""},
      {"set DriverProbe speed 1", "DriverProbe has no field \"speed\""},
      {"set DriverProbe doubled 4", "DriverProbe.doubled is read-only"},
      {"set DriverProbe count lots", "DriverProbe.count: expected an integer"},
      {"set DriverProbe mood Furious", "no member Furious in ProbeMood"},
      {"set DriverProbe offset [1, 2]", "expected a list of 3 numbers"},
      // A float cannot hold these; converting them anyway is undefined.
      {"set DriverProbe offset [1e300, 0, 0]", "DriverProbe.offset: item 0: number 1e+300 is out of range"},
      {"set DriverProbe offset [0, -3.5e38, 0]", "DriverProbe.offset: item 1: number -3.5e+38 is out of range"},
      {"set DriverProbe ratio 1e39", "DriverProbe.ratio: number 1e+39 is out of range"},
      {"set Probe:Transform localPosition [1e300, 0, 0]", "Transform.localPosition: item 0: number 1e+300"},
      // Addressing.
      {"get DriverCrate weight", "2 live DriverCrate components"},
      {"get Probe:DriverCrate weight", "object Probe has no DriverCrate component"},
  };
  for (const auto& c : cases) {
    const std::string error = ErrorOf(c.line);
    // The message is built only when the check fails. An empty error means the command was
    // accepted, and the line is then run once more to show what it answered.
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.line << " -> " << (error.empty() ? Run(c.line) : error);
  }
  EXPECT_TRUE(driver_.HadError());
}

// With no registered instance, a bare class name stands for its single live component. Active ones
// are considered first, and inactive ones only when no active one is left. Several candidates are
// an error that names them.
TEST_F(DriverLoop, AClassWithoutInstanceMeansItsOnlyLiveComponentActiveOnesFirst) {
  LoadScene();
  // CrateA and CrateB are active, CrateC is not.
  const std::string error = ErrorOf("get DriverCrate weight");
  // CrateC is live too but inactive, so it is neither counted nor named.
  EXPECT_NE(error.find("2 live DriverCrate components (on CrateA, CrateB)"), std::string::npos) << error;
  EXPECT_NE(error.find("address one as OBJECT:DriverCrate"), std::string::npos) << error;
  ASSERT_EQ(Run("call DriverProbe DropObject CrateA"), "null");
  ASSERT_EQ(Run("frames 1"), "null");
  // CrateB is now the only active crate, so its weight of 2 is returned although CrateC still
  // exists.
  EXPECT_EQ(Run("get DriverCrate weight"), "2");
  ASSERT_EQ(Run("call DriverProbe DropObject CrateB"), "null");
  ASSERT_EQ(Run("frames 1"), "null");
  // No active crate is left, so the name falls back to the inactive CrateC with weight 3.
  EXPECT_EQ(Run("get DriverCrate weight"), "3");
  // The lamp is only on an inactive object.
  EXPECT_EQ(Run("get DriverLamp lit"), "true");
}

TEST_F(DriverLoop, CommandsAddedLaterRunLikeBuiltInOnes) {
  // The two numbers bound the argument count. A bare echo is therefore answered with the usage
  // line, made from the command name and TEXT, and the handler can read args[0] without checking.
  driver_.AddCommand("echo", {"TEXT", 1, 1, [](Engine&, const std::vector<DriverArg>& args) {
                                return DriverReply::Of(args[0].text);
                              }});
  driver_.AddCommand("boom", {"", 0, 0, [](Engine&, const std::vector<DriverArg>&) -> DriverReply {
                                // An exception from a handler becomes an error reply that carries
                                // its text, and the clock command below shows that the driver goes
                                // on working.
                                throw std::runtime_error("kaput");
                              }});
  EXPECT_TRUE(driver_.HasCommand("echo"));
  EXPECT_EQ(Run("echo \"two words\""), "\"two words\"");
  EXPECT_EQ(Run("echo"), "{\"error\":\"usage: echo TEXT\"}");
  EXPECT_EQ(Run("boom"), "{\"error\":\"boom failed: kaput\"}");
  EXPECT_EQ(Run("clock"), "\"2026-12-23T21:30:00\"");
}

// The factory yields no engine. The command name is looked up before the engine is needed, so
// nonsense is still reported as unknown, while a real command reports the missing engine.
TEST(DriverWithoutEngine, EveryCommandFailsButNothingBreaks) {
  Driver driver([] { return std::unique_ptr<Engine>(); });
  EXPECT_EQ(driver.Execute("clock"), "{\"error\":\"no engine is running\"}");
  EXPECT_EQ(driver.Execute("nonsense"), "{\"error\":\"unknown command \\\"nonsense\\\"\"}");
  std::istringstream in("scene\n");
  std::ostringstream out;
  EXPECT_EQ(driver.Run(in, out), 1);
}

// Before the load, a known class without components lists as empty, not as an error. The second
// load builds new objects, so the weight of 50 is gone and CrateA is back at 1, and both loads are
// recorded.
TEST_F(DriverLoop, LoadAppliesTheSceneBeforeTheNextCommand) {
  EXPECT_EQ(Run("scene"), "null");
  EXPECT_EQ(Run("list DriverCrate"), "[]");
  LoadScene();
  EXPECT_EQ(Run("scene"), "\"DriverTestScene\"");
  EXPECT_EQ(Run("list DriverCrate"), "[\"CrateA\",\"CrateC\",\"CrateB\"]");
  // Loading again starts the scene afresh.
  EXPECT_EQ(Run("set CrateA:DriverCrate weight 50"), "null");
  LoadScene();
  EXPECT_EQ(Run("get CrateA:DriverCrate weight"), "1");
  EXPECT_EQ(Run("count scene DriverTestScene"), "2");
}

// Points the first scene elsewhere for one test.
class FirstSceneOverride {
public:
  // The old name is saved before it is replaced, and the destructor puts it back. The registry is
  // shared by the whole process, so without this, later tests would launch the wrong scene.
  explicit FirstSceneOverride(const std::string& name) : saved_(SceneRegistry::FirstScene()) {
    SceneRegistry::SetFirstScene(name);
  }
  ~FirstSceneOverride() { SceneRegistry::SetFirstScene(saved_); }

private:
  std::string saved_;
};

TEST_F(DriverLoop, LaunchOpensTheFirstScene) {
  {
    // The block ends this override before the next one starts, so each saves and restores the name
    // that was registered before the test.
    FirstSceneOverride first("DriverTestScene");
    EXPECT_EQ(Run("launch"), "null");
    EXPECT_EQ(Run("scene"), "\"DriverTestScene\"");
  }
  FirstSceneOverride none("");
  EXPECT_EQ(ErrorOf("launch"), "launch: no first scene is registered");
}

TEST_F(DriverLoop, FramesAndAdvanceRunTheGameAndQuitEndsIt) {
  // Half a second adds 30 frames to the first 3, which makes 33, so advance steps 60 frames to the
  // second. After quit, frames still answers null but runs none, and the counter stays at 33.
  EXPECT_EQ(Run("frames 3"), "null");
  EXPECT_EQ(Time::frameCount(), 3u);
  EXPECT_EQ(Run("advance 0.5"), "null");
  EXPECT_EQ(Time::frameCount(), 33u);
  EXPECT_EQ(Run("quit"), "null");
  EXPECT_TRUE(engine().QuitRequested());
  EXPECT_EQ(Run("frames 5"), "null");
  EXPECT_EQ(Time::frameCount(), 33u);
}

}  // namespace
}  // namespace zx::drivertest
