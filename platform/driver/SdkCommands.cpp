// The driver's `sdk` command: the sandbox ad networks' habits, the player's
// close button on a full-screen ad, and rewarded event texts forwarded to
// the game's relay.
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/NamedInstance.h"
#include "platform/core/Time.h"
#include "platform/driver/Driver.h"
#include "platform/driver/DriverArgs.h"
#include "platform/driver/DriverCommands.h"
#include "platform/sdk/SandboxAds.h"

namespace zx {
namespace {
using Args = std::vector<DriverArg>;

constexpr const char* kUsage =
    "usage: sdk bannernet|videonet fill|repeat-reward|late-result|hang on|off | sdk NETWORK latency|show-seconds S"
    " | sdk NETWORK result finished|skipped|failed | sdk close | sdk state | sdk events TEXT";
// The relay that turns rewarded event texts into rewards, by name.
constexpr const char* kRelay = "JRewardVideoHandler";
constexpr const char* kRelayOperation = "onAppLovinEventReceived";
constexpr double kMaxSeconds = 3600;

// Only these exact lower-case words count; the empty optional lets the caller word the error for
// its own habit.
std::optional<bool> OnOff(const std::string& text) {
  if (text == "on") return true;
  if (text == "off") return false;
  return std::nullopt;
}

// The habit must be one of the four names SetHabit lets through: the last branch takes whatever is
// left as `hang`, so a new switch needs its own branch here as well as its name there.
DriverReply SetSwitch(SandboxAdHabits& habits, const std::string& habit, const DriverArg& value) {
  const std::optional<bool> on = OnOff(value.text);
  if (!on) return DriverArgs::WrongKind("sdk " + habit, "VALUE", "on or off", value);
  if (habit == "fill") habits.fill = *on;
  else if (habit == "repeat-reward") habits.repeatReward = *on;
  else if (habit == "late-result") habits.lateResult = *on;
  else habits.hangLoads = *on;
  return DriverReply::Null();
}

// `field` refers straight into the network's habits and is written only after the check, so a
// refused value leaves the old one. The negated range also turns away NaN.
DriverReply SetSeconds(double& field, const std::string& habit, const DriverArg& value) {
  const auto s = DriverArgs::Number(value);
  if (!s || !(*s >= 0 && *s <= kMaxSeconds))
    return DriverArgs::WrongKind("sdk " + habit, "S", "a number of seconds from 0 to 3600", value);
  field = *s;
  return DriverReply::Null();
}

DriverReply SetHabit(SandboxAds& ads, const Args& args) {
  // The command is registered for one to three words, so `sdk bannernet fill` gets this far and
  // has to be refused before args[2] is read.
  if (args.size() != 3) return DriverReply::Error(kUsage);
  SandboxAdHabits& habits = ads.Habits(args[0].text);
  const std::string& habit = args[1].text;
  if (habit == "fill" || habit == "repeat-reward" || habit == "late-result" || habit == "hang")
    return SetSwitch(habits, habit, args[2]);
  if (habit == "latency") return SetSeconds(habits.latencySeconds, habit, args[2]);
  if (habit == "show-seconds") return SetSeconds(habits.showSeconds, habit, args[2]);
  if (habit == "result") {
    const std::optional<AdShowResult> result = AdShowResultFromName(args[2].text);
    if (!result) return DriverArgs::WrongKind("sdk result", "RESULT", "finished, skipped or failed", args[2]);
    habits.result = *result;
    return DriverReply::Null();
  }
  return DriverReply::Error(kUsage);
}

// `showing` and `banner` are in each answer, as null when nothing is up; `remaining` is there only
// with a full-screen ad.
nlohmann::json State(const SandboxAds& ads) {
  nlohmann::json state = nlohmann::json::object();
  if (const auto& ad = ads.showing()) {
    state["showing"] = ad->network + " " + ad->placement;
    // Rounded up, so an ad with 4.2 s left shows 5 and one with 0.3 s left shows 1, not 0. The
    // time is unscaled, so the `timescale` command does not stretch it.
    state["remaining"] = static_cast<int>(std::ceil(ad->Remaining(Time::unscaledTimeExact())));
  } else {
    state["showing"] = nullptr;
  }
  state["banner"] = ads.visibleBanner() ? nlohmann::json(*ads.visibleBanner()) : nlohmann::json(nullptr);
  return state;
}

DriverReply Sdk(Engine&, const Args& args) {
  SandboxAds* ads = SandboxAds::Current();
  if (!ads) return DriverReply::Error("sdk: no engine");
  const std::string& what = args[0].text;
  // Network names are tried first, so whatever follows one is read as a habit and its value. The
  // other forms check the word count too, which sends `sdk close now` to the usage text.
  if (SandboxAds::IsNetwork(what)) return SetHabit(*ads, args);
  if (what == "close" && args.size() == 1) {
    if (!ads->CloseByPlayer()) return DriverReply::Error("sdk close: no full-screen ad is up");
    return DriverReply::Null();
  }
  if (what == "state" && args.size() == 1) return DriverReply::Of(State(*ads));
  if (what == "events" && args.size() == 2) {
    // A false result is reported as the relay being absent, not as a mistake in the command.
    if (!NamedInstance::Call(kRelay, kRelayOperation, Value(args[1].text))) return DriverReply::Absent(kRelay);
    return DriverReply::Null();
  }
  return DriverReply::Error(kUsage);
}
}  // namespace

void AddSdkCommands(Driver& driver) {
  driver.AddCommand("sdk", {"bannernet|videonet HABIT VALUE | close | state | events TEXT", 1, 3, Sdk});
}

}  // namespace zx
