/*
 * Turns the argument list into AppOptions, or into an error text. Parse finds the mode, walks the
 * remaining arguments against the options that mode takes, and hands each value to ApplyValue,
 * which checks and stores it. Rules that span several options are checked after the walk, using
 * the set of names that were given. The helpers report success by leaving the error text empty, so
 * the caller must pass Parse an empty string.
 */
#include "app/OptionParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <set>

#include "platform/prefs/SqlitePreferenceStore.h"

namespace zx {
namespace {
// Longer than anyone would run headless; keeps the frame count well defined.
constexpr double kMaxSeconds = 1e7;

// A mode and the option names it accepts. --menu is in none of the sets, because Parse handles it
// before looking here.
struct ModeOptions {
  AppMode mode;
  std::set<std::string> options;
};

// Built once, on the first call. An option added here also needs handling in Parse if it is a
// flag, or in ApplyValue if it takes a value.
const std::map<std::string, ModeOptions>& Modes() {
  static const std::map<std::string, ModeOptions> modes = {
      {"play", {AppMode::Play, {"--prefs", "--culture", "--seed", "--screenshot", "--after", "--scene", "--dev", "--script", "--os", "--ads-server"}}},
      {"run", {AppMode::Run, {"--seconds", "--prefs", "--culture", "--seed", "--dev", "--os", "--ads-server"}}},
      {"drive", {AppMode::Drive, {"--prefs", "--memory-prefs", "--seed", "--clock", "--culture", "--dev", "--os", "--ads-server"}}},
      {"autoplay",
       {AppMode::Autoplay, {"--levels", "--seed", "--skill", "--videos", "--prefs", "--report", "--journal", "--log", "--clock", "--culture"}}},
  };
  return modes;
}

bool IsHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }

// --menu legacy|current: taken by every mode, since each plays with one of the two menus.
bool ApplyMenu(const std::string& value, AppOptions& out, std::string& error) {
  // The setting stays unset unless the option is given, so "current" stores false, which differs
  // from not asking.
  if (value == "legacy" || value == "current") out.legacyMenu = value == "legacy";
  else error = "--menu needs legacy or current, got \"" + value + "\"";
  return error.empty();
}

// The whole text has to be a number: "1e3" gives 1000, while "10s", an empty text and a leading
// space are refused.
std::optional<double> ParseSeconds(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, value);
  // Written as a negated range so that NaN, which fails both comparisons, is refused along with
  // negative and too large values.
  if (ec != std::errc() || p != end || !(value >= 0 && value <= kMaxSeconds)) return std::nullopt;
  return value;
}

// Takes decimal digits only. A minus sign does not parse into an unsigned type, and a number too
// large for 64 bits is refused rather than wrapped.
std::optional<std::uint64_t> ParseSeed(const std::string& text) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || p != end) return std::nullopt;
  return value;
}

// "A-B" or "A", levels 1 to 30 with A at most B.
bool ParseLevels(const std::string& text, AppOptions& out) {
  // "3-7" splits into 3 and 7, and "5" stands for both ends. In "-5" the first part is empty and
  // in "3-" the last one, so neither can be read; in "1-2-3" the rest, "2-3", does not parse to
  // its end.
  const std::size_t dash = text.find('-');
  const std::string first = text.substr(0, dash);
  const std::string last = dash == std::string::npos ? first : text.substr(dash + 1);
  int a = 0, b = 0;
  const auto read = [](const std::string& t, int& v) {
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    return ec == std::errc() && p == t.data() + t.size();
  };
  // Checking a, b and their order is enough to keep both within 1 to 30. The options are changed
  // only once the whole range has passed.
  if (!read(first, a) || !read(last, b) || a < 1 || b > 30 || a > b) return false;
  out.firstLevel = a;
  out.lastLevel = b;
  return true;
}

// Stores one value under its option and checks it. Some branches store before checking, which is
// harmless because Parse returns no options once an error is set. A repeated option overwrites its
// earlier value.
bool ApplyValue(const std::string& option, const std::string& value, AppOptions& out, std::string& error) {
  if (option == "--levels") {
    if (!ParseLevels(value, out)) error = "--levels needs A-B with 1 <= A <= B <= 30, got \"" + value + "\"";
  } else if (option == "--skill") {
    out.skill = value;
    if (value != "novice" && value != "average" && value != "expert")
      error = "--skill needs novice, average or expert, got \"" + value + "\"";
  } else if (option == "--videos") {
    // An empty text is refused here, so an empty videos field after parsing means that the option
    // was not given.
    out.videos = value;
    if (value != "none" && value != "some" && value != "all")
      error = "--videos needs none, some or all, got \"" + value + "\"";
  } else if (option == "--report") {
    out.reportDir = value;
  } else if (option == "--prefs") {
    out.prefsPath = value;
  } else if (option == "--culture") {
    out.culture = value;
  } else if (option == "--screenshot") {
    out.screenshot = value;
  } else if (option == "--scene") {
    out.scene = value;
  } else if (option == "--script") {
    out.script = value;
  } else if (option == "--os") {
    out.operatingSystem = value;
  } else if (option == "--ads-server") {
    out.adsServer = value;
    if (!value.starts_with("http://") && !value.starts_with("https://"))
      error = "--ads-server needs an http:// or https:// address, got \"" + value + "\"";
  } else if (option == "--seed") {
    // A failed parse leaves the field empty, which is then what triggers the error.
    out.seed = ParseSeed(value);
    if (!out.seed) error = "--seed needs a whole number from 0, got \"" + value + "\"";
  } else if (option == "--clock") {
    out.clock = DateTime::ParseIso(value);
    if (!out.clock) error = "--clock needs a date-time YYYY-MM-DDTHH:MM:SS, got \"" + value + "\"";
  } else {
    // Reached by --seconds and --after, the two value options without a branch of their own. Any
    // new value option needs its branch above, or its text would be read as seconds.
    const std::optional<double> seconds = ParseSeconds(value);
    if (!seconds) error = option + " needs a number of seconds from 0 to 1e7, got \"" + value + "\"";
    if (option == "--seconds")
      out.seconds = seconds.value_or(0);
    else
      out.screenshotAfter = seconds.value_or(0);
  }
  return error.empty();
}

// Looks at which options were given, not at their values. The two rules cannot both fail in one
// run, since no mode takes both --memory-prefs and --screenshot.
bool CheckCombination(const std::set<std::string>& given, std::string& error) {
  auto has = [&](const char* option) { return given.count(option) > 0; };
  if (has("--prefs") && has("--memory-prefs")) error = "--prefs and --memory-prefs exclude each other";
  // Unequal means that exactly one of the pair was given; both or neither is accepted.
  if (has("--screenshot") != has("--after")) error = "--screenshot and --after go together";
  return error.empty();
}
}  // namespace

std::optional<AppOptions> OptionParser::Parse(const std::vector<std::string>& args, std::string& error) {
  AppOptions options;
  // Help wins wherever it stands, even after an unknown mode or in the place of an option's value.
  // The returned options still have their default mode, Help.
  if (std::any_of(args.begin(), args.end(), IsHelp)) return options;
  if (args.empty()) {
    error = "no mode given";
    return std::nullopt;
  }
  const auto mode = Modes().find(args[0]);
  if (mode == Modes().end()) {
    error = "unknown mode \"" + args[0] + "\"";
    return std::nullopt;
  }
  options.mode = mode->second.mode;
  std::set<std::string> given;
  // Starts after the mode name. An option that takes a value moves i on by one more, so the value
  // is not read as an option.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option == "--menu") {
      // A missing value is passed as an empty text, which ApplyMenu refuses with its own message.
      if (!ApplyMenu(i + 1 < args.size() ? args[++i] : "", options, error)) return std::nullopt;
      continue;
    }
    // Comes before the flags are handled, so a flag that belongs to another mode is refused too:
    // "run --journal" is an unknown option for run.
    if (!mode->second.options.count(option)) {
      error = "unknown option \"" + option + "\" for " + args[0];
      return std::nullopt;
    }
    // Remembered because a field alone cannot always tell: seconds is 0 both by default and after
    // "--seconds 0".
    given.insert(option);
    if (option == "--memory-prefs") {
      options.memoryPrefs = true;
      continue;
    }
    if (option == "--dev") {
      options.developmentMode = true;
      continue;
    }
    if (option == "--journal") {
      options.journal = true;
      continue;
    }
    if (option == "--log") {
      options.echoLog = true;
      continue;
    }
    // An argument starting with two dashes is taken as the next option, so "--prefs --seed 5"
    // reports that --prefs needs a value. A single leading dash is let through, to be judged by
    // ApplyValue.
    if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
      error = option + " needs a value";
      return std::nullopt;
    }
    if (!ApplyValue(option, args[++i], options, error)) return std::nullopt;
  }
  // An explicit "--seconds 0" passes this check; only leaving the option out is an error.
  if (options.mode == AppMode::Run && !given.count("--seconds")) {
    error = "run needs --seconds";
    return std::nullopt;
  }
  // Waits until all arguments are read, because the paired options may come in either order.
  if (!CheckCombination(given, error)) return std::nullopt;
  // A bot never plays on the player's own progress unless told where to play.
  if (options.mode == AppMode::Autoplay && !options.prefsPath) options.memoryPrefs = true;
  return options;
}

// The text is written by hand apart from the default preferences path, which is looked up on each
// call. A change to Modes() or to the accepted values has to be repeated here.
std::string OptionParser::Usage() {
  return "usage:\n"
         "  zentharox play [--prefs PATH] [--culture NAME] [--seed N] [--scene NAME] [--screenshot FILE.png --after SECONDS]\n"
         "                 [--script FILE] [--dev]\n"
         "      The game in a window, in real time. With --scene, opens that scene right after the first one\n"
         "      (for example InGame: the level and hero in the prefs). With --screenshot, writes the picture\n"
         "      after that many seconds and exits. With --script, first runs the file's driver commands\n"
         "      (as drive reads them; replies on standard output) in the window, then plays on.\n"
         "      Where there is no display, runs headless instead.\n"
         "  --menu legacy, in any mode, plays with the older menu (scene MenuOld, its levels in scene Game);\n"
         "      --menu current (the default) with the usual one.\n"
         "  zentharox run --seconds S [--prefs PATH] [--culture NAME] [--seed N] [--dev]\n"
         "      Headless from launch for S seconds of 1/60 s frames, printing each scene load and log line.\n"
         "  zentharox drive [--prefs PATH | --memory-prefs] [--seed N] [--clock YYYY-MM-DDTHH:MM:SS] [--culture NAME] [--dev]\n"
         "      Driver commands from standard input; one line of JSON per command on standard output,\n"
         "      the log on standard error.\n"
         "      Exits 1 when any command gave an error.\n"
         "  zentharox autoplay --levels A-B --seed N [--skill novice|average|expert] [--videos none|some|all]\n"
         "                     [--prefs PATH] [--report DIR] [--journal] [--log] [--clock YYYY-MM-DDTHH:MM:SS]\n"
         "                     [--culture NAME]\n"
         "      A bot plays headless from the first launch through the menus and the fights of levels A to B,\n"
         "      printing a line per level and the simulated seconds per wall second. Without --prefs it plays\n"
         "      on a store in memory. --report DIR adds the run to DIR/balance.csv and redraws DIR/balance.png.\n"
         "      --journal prints a line before and after each commit of the store; --log echoes the game's log\n"
         "      to standard error. --videos says which rewarded videos the bot watches (none; some: the level's\n"
         "      free coins, a hero a day and a free-coins video a day in the menu; all: every offer); without it\n"
         "      the skill decides. With --menu legacy the bot plays the older menu.\n"
         "  --dev runs with the development shortcuts (a rewarded video counts as watched where the game allows it).\n"
         "  --os TEXT (play, run, drive) is the device's operating-system description the ads read, for example\n"
         "      \"Android OS 9 / API-28 (PPR1.180610.011)\"; this machine's by default.\n"
         "  --ads-server URL (play, run, drive) takes the ads data and the promo pictures from the server at URL,\n"
         "      for example http://127.0.0.1:8080 (zentharox ads-server); the configured addresses by default.\n"
         "  zentharox --help\n"
         "Preferences default to " +
         SqlitePreferenceStore::DefaultPath() + "; the clock of run and drive starts at the local now.\n";
}

}  // namespace zx
