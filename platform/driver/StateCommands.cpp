// Driver commands that read and change the engine's state: preferences,
// clocks and the records of what the platform did.
#include <cfloat>
#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/Records.h"
#include "platform/core/Time.h"
#include "platform/driver/Driver.h"
#include "platform/driver/DriverArgs.h"
#include "platform/driver/DriverCommands.h"
#include "platform/driver/ValuePresenter.h"

namespace zx {
namespace {
using Args = std::vector<DriverArg>;

DriverReply Pref(Engine& engine, const Args& args) {
  const std::optional<PrefValue> stored = engine.prefs().Read(args[0].text);
  // A key that is not stored gives null, which a script can tell from a stored 0 or empty string.
  if (!stored) return DriverReply::Null();
  // The branches cover int32, float and string. std::get throws if the variant holds something
  // else, so a new kind of preference needs a branch here.
  if (const auto* i = std::get_if<std::int32_t>(&*stored)) return DriverReply::Of(*i);
  // A stored 0.1f is shown as 0.1, not as 0.10000000149011612.
  if (const auto* f = std::get_if<float>(&*stored)) return DriverReply::Of(ValuePresenter::TidyJsonNumber(*f));
  return DriverReply::Of(std::get<std::string>(*stored));
}

DriverReply SetIntPref(Engine& engine, const std::string& key, const DriverArg& value) {
  const auto i = DriverArgs::Integer(value);
  // Checked before the value is narrowed: 2147483648 is one past the maximum and is refused here,
  // where the cast alone would not keep its value.
  if (!i || *i < std::numeric_limits<std::int32_t>::min() || *i > std::numeric_limits<std::int32_t>::max())
    return DriverArgs::WrongKind("setpref", "VALUE", "a 32-bit integer", value);
  engine.prefs().SetInt(key, static_cast<std::int32_t>(*i));
  return DriverReply::Null();
}

DriverReply SetFloatPref(Engine& engine, const std::string& key, const DriverArg& value) {
  const auto d = DriverArgs::Number(value);
  // One test turns away NaN, infinities and values too large for a float, such as 1e39, whose cast
  // would be undefined. What passes may still lose digits: 0.1 is stored as 0.1f.
  if (!d || !(std::fabs(*d) <= FLT_MAX)) return DriverArgs::WrongKind("setpref", "VALUE", "a float number", value);
  engine.prefs().SetFloat(key, static_cast<float>(*d));
  return DriverReply::Null();
}

DriverReply SetPref(Engine& engine, const Args& args) {
  const std::string& type = args[0].text;
  const std::string& key = args[1].text;
  if (type == "int") return SetIntPref(engine, key, args[2]);
  if (type == "float") return SetFloatPref(engine, key, args[2]);
  // Any text will do for a string, so only the int and float forms can fail on their value.
  if (type == "string") {
    engine.prefs().SetString(key, args[2].text);
    return DriverReply::Null();
  }
  return DriverReply::Error("setpref: expected int, float or string, got \"" + type + "\"");
}

DriverReply ClockSet(Engine& engine, const DriverArg& moment) {
  const std::optional<DateTime> parsed = DateTime::ParseIso(moment.text);
  if (!parsed) return DriverArgs::WrongKind("clock set", "ISO", "a date-time YYYY-MM-DDTHH:MM:SS", moment);
  engine.clock().Set(*parsed);
  return DriverReply::Null();
}

DriverReply ClockAdvance(Engine& engine, const DriverArg& seconds) {
  const auto s = DriverArgs::Number(seconds);
  // Steps below zero are refused, so this command does not turn the clock back; `clock set` takes
  // any moment that parses.
  if (!s || !(*s >= 0 && *s <= 1e12))
    return DriverArgs::WrongKind("clock advance", "SECONDS", "a number from 0 to 1e12", seconds);
  if (!engine.clock().IsManual())
    return DriverReply::Error("clock advance: the clock follows the system clock; use clock set first");
  engine.clock().Advance(*s);
  return DriverReply::Null();
}

// `clock set` on its own is within the registered argument limits but matches neither two-word
// form, so it ends at the usage text.
DriverReply Clock(Engine& engine, const Args& args) {
  if (args.empty()) return DriverReply::Of(engine.clock().Now().ToIso());
  const std::string& action = args[0].text;
  if (args.size() == 2 && action == "set") return ClockSet(engine, args[1]);
  if (args.size() == 2 && action == "advance") return ClockAdvance(engine, args[1]);
  return DriverReply::Error("usage: clock | clock set YYYY-MM-DDTHH:MM:SS | clock advance SECONDS");
}

// This is the time kept by Time, not the date and time that `clock` reads and sets through
// engine.clock().
DriverReply GameTime(Engine&, const Args&) { return DriverReply::Of(ValuePresenter::TidyJsonNumber(Time::time())); }

DriverReply TimeScale(Engine&, const Args& args) {
  if (args.empty()) return DriverReply::Of(ValuePresenter::TidyJsonNumber(Time::timeScale()));
  const auto scale = DriverArgs::Number(args[0]);
  // Time::IsValidTimeScale decides the upper limit; the 0 to 100 in the message is written by hand
  // and has to follow it.
  if (!scale || !(*scale >= 0 && Time::IsValidTimeScale(*scale)))
    return DriverArgs::WrongKind("timescale", "S", "a number from 0 to 100", args[0]);
  Time::SetTimeScale(*scale);
  return DriverReply::Null();
}

DriverReply Count(Engine&, const Args& args) { return DriverReply::Of(Records::Count(args[0].text, args[1].text)); }

DriverReply Last(Engine&, const Args& args) {
  const std::optional<std::string> last = Records::Last(args[0].text);
  // Null means there is no record of that kind, which keeps it apart from a record whose text is
  // empty.
  return last ? DriverReply::Of(*last) : DriverReply::Null();
}
}  // namespace

// The numbers are the fewest and most arguments. Pref, SetPref, Count and Last index args without
// looking at its size, so their minimum must cover the highest index they read: 3 for SetPref,
// which reads args[2].
void AddStateCommands(Driver& driver) {
  driver.AddCommand("pref", {"KEY", 1, 1, Pref});
  driver.AddCommand("setpref", {"int|float|string KEY VALUE", 3, 3, SetPref});
  driver.AddCommand("clock", {"[set YYYY-MM-DDTHH:MM:SS | advance SECONDS]", 0, 2, Clock});
  driver.AddCommand("time", {"", 0, 0, GameTime});
  driver.AddCommand("timescale", {"[S]", 0, 1, TimeScale});
  driver.AddCommand("count", {"KIND TEXT", 2, 2, Count});
  driver.AddCommand("last", {"KIND", 1, 1, Last});
}

}  // namespace zx
