// Driver commands that open scenes, run frames and quit.
#include "platform/core/Engine.h"
#include "platform/core/SceneRegistry.h"
#include "platform/driver/Driver.h"
#include "platform/driver/DriverArgs.h"
#include "platform/driver/DriverCommands.h"

namespace zx {
namespace {
// One command runs at most an hour of frames: a script that wants more says
// so in several commands, and a typing slip cannot hang a test run.
constexpr double kMaxAdvanceSeconds = 3600;
// Matches kMaxAdvanceSeconds: 3600 * 60 = 216000. The number is also written out in the error text
// of Frames.
constexpr std::int64_t kMaxFrames = 216000;  // an hour of 1/60 s frames

using Args = std::vector<DriverArg>;

DriverReply Launch(Engine& engine, const Args&) {
  const std::string& first = SceneRegistry::FirstScene();
  if (first.empty()) return DriverReply::Error("launch: no first scene is registered");
  if (!SceneRegistry::Find(first))
    return DriverReply::Error("launch: the first scene " + first + " is not in the build");
  engine.Launch();
  return DriverReply::Null();
}

// The name is looked up before the engine is touched, so a misspelt scene leaves the loaded one in
// place.
DriverReply Load(Engine& engine, const Args& args) {
  const std::string& name = args[0].text;
  if (!SceneRegistry::Find(name)) return DriverReply::Error("load: no scene \"" + name + "\" is in the build");
  engine.LoadScene(name);
  // Applies the request just made, so the scene change is done before the reply goes out and is
  // not left for a later frame.
  engine.ApplyPendingSceneLoad();
  return DriverReply::Null();
}

DriverReply Scene(Engine& engine, const Args&) {
  const std::string& name = engine.LoadedSceneName();
  return name.empty() ? DriverReply::Null() : DriverReply::Of(name);
}

DriverReply Advance(Engine& engine, const Args& args) {
  const auto seconds = DriverArgs::Number(args[0]);
  // The range is tested in the positive and then negated because a NaN fails both comparisons and
  // is refused that way; `*seconds < 0 || *seconds > kMaxAdvanceSeconds` would let it through.
  if (!seconds || !(*seconds >= 0 && *seconds <= kMaxAdvanceSeconds))
    return DriverArgs::WrongKind("advance", "SECONDS", "a number from 0 to 3600", args[0]);
  engine.Advance(*seconds);
  return DriverReply::Null();
}

DriverReply Frames(Engine& engine, const Args& args) {
  const auto count = DriverArgs::Integer(args[0]);
  if (!count || *count < 0 || *count > kMaxFrames)
    return DriverArgs::WrongKind("frames", "N", "a whole number from 0 to 216000", args[0]);
  // Quit is checked before each frame, so `frames 100` ends early once a frame asks to quit; the
  // reply is null either way.
  for (std::int64_t i = 0; i < *count && !engine.QuitRequested(); ++i) engine.Frame(Engine::kHeadlessFrame);
  return DriverReply::Null();
}

DriverReply Quit(Engine& engine, const Args&) {
  engine.Quit();
  return DriverReply::Null();
}
}  // namespace

// The two numbers are the least and greatest argument counts. Load, Advance and Frames read
// args[0] unchecked and rely on them.
void AddSceneCommands(Driver& driver) {
  driver.AddCommand("launch", {"", 0, 0, Launch});
  driver.AddCommand("load", {"NAME", 1, 1, Load});
  driver.AddCommand("scene", {"", 0, 0, Scene});
  driver.AddCommand("advance", {"SECONDS", 1, 1, Advance});
  driver.AddCommand("frames", {"N", 1, 1, Frames});
  driver.AddCommand("quit", {"", 0, 0, Quit});
}

}  // namespace zx
