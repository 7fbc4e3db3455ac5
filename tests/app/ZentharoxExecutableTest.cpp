// The zentharox executable end to end: its modes, exit statuses and output.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <utility>

#include "platform/render/WindowRenderer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/XvfbServer.h"

namespace zx::apptest {
namespace {

// Runs the built executable to its end. The input becomes its standard input, and unset names
// environment variables to take away from the child, as the test without a display does.
testsupport::ChildProcess::Result Zentharox(const std::vector<std::string>& args, const std::string& input = "",
                               const std::vector<std::string>& unset = {}) {
  return testsupport::ChildProcess::Run(ZX_EXECUTABLE, args, input, unset);
}

// A final newline adds no empty entry, so "0.0\nnull\n" gives two lines and empty output gives
// none. Blank lines in between are kept and would fail a comparison.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Ten lines go in and eight replies come out, since the comment and the blank line are not
// answered. The unknown command does not stop the session: count still replies after it, and only
// the exit status of 1 remembers the error.
TEST(ZentharoxDrive, AnswersEachCommandWithOneJsonLineAndFailsWhenOneErred) {
  const auto run = Zentharox({"drive", "--memory-prefs", "--clock", "2026-12-23T21:30:00", "--seed", "7"},
                             "# set up\n"
                             "\n"
                             "clock\n"
                             "setpref string name \"Zed \\u00d6 Q\"\n"
                             "pref name\n"
                             "advance 1\n"
                             "time\n"
                             "clock\n"
                             "fly away\n"
                             "count log nothing\n");
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(Lines(run.out),
            (std::vector<std::string>{"\"2026-12-23T21:30:00\"", "null", "\"Zed \xC3\x96 Q\"", "null", "1.0",
                                      "\"2026-12-23T21:30:01\"", "{\"error\":\"unknown command \\\"fly\\\"\"}", "0"}));
  EXPECT_EQ(run.err, "");
}

// The unknown command after quit is the probe: had it been read, there would be a third reply and
// a status of 1.
TEST(ZentharoxDrive, SucceedsWhenNoCommandErredAndStopsAtQuit) {
  const auto run = Zentharox({"drive", "--memory-prefs"}, "time\nquit\nfly away\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Lines(run.out), (std::vector<std::string>{"0.0", "null"}));
}

TEST(ZentharoxDrive, PreferencesOutliveTheSessionInTheStoreFile) {
  testsupport::TempDir dir;
  const std::string prefs = dir.File("prefs.db");
  // No quit: the end of the input quits cleanly, committing the store.
  const auto first = Zentharox({"drive", "--prefs", prefs}, "setpref int coins 12\n");
  ASSERT_EQ(first.status, 0) << first.err;
  // A new process, so the 12 can only come from the store file.
  const auto second = Zentharox({"drive", "--prefs", prefs}, "pref coins\n");
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(Lines(second.out), (std::vector<std::string>{"12"}));
}

TEST(ZentharoxCommandLine, BadCommandLinesPrintTheUsageAndExit2) {
  // Covers a missing or unknown mode, unknown options, absent or malformed values, and options
  // that exclude each other, need a partner or belong to another mode. Level ranges are refused
  // when they include 0 or 31 or run backwards. In the case of --prefs followed by --memory-prefs,
  // the next option must not be taken for the path.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--bogus"},
      {"fly"},
      {"drive", "--bogus"},
      {"drive", "--seed"},
      {"drive", "--seed", "seven"},
      {"drive", "--seed", "-1"},
      {"drive", "--menu"},
      {"drive", "--menu", "old"},
      {"drive", "--clock", "2026-13-01T00:00:00"},
      {"drive", "--prefs", "a.db", "--memory-prefs"},
      {"drive", "--prefs", "--memory-prefs"},
      {"run"},
      {"run", "--seconds", "soon"},
      {"run", "--seconds", "-1"},
      {"run", "--seconds", "1", "--memory-prefs"},
      {"play", "--screenshot", "shot.png"},
      {"play", "--after", "2"},
      {"play", "--clock", "2026-12-23T21:30:00"},
      {"play", "--script"},
      {"run", "--seconds", "1", "--script", "steps.txt"},
      {"drive", "--dev", "yes"},
      {"autoplay", "--levels", "0-3"},
      {"autoplay", "--levels", "5-2"},
      {"autoplay", "--levels", "1-31"},
      {"autoplay", "--levels", "one"},
      {"autoplay", "--skill", "godlike"},
      {"autoplay", "--videos", "most"},
      {"autoplay", "--videos"},
      {"autoplay", "--prefs", "a.db", "--memory-prefs"},
  };
  for (const auto& args : cases) {
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    const auto run = Zentharox(args);
    EXPECT_EQ(run.status, 2) << joined;
    EXPECT_NE(run.err.find("usage:"), std::string::npos) << joined;
    // Usage errors go to standard error alone, so a caller reading the output gets nothing to
    // mistake for a result.
    EXPECT_EQ(run.out, "") << joined;
  }
}

TEST(ZentharoxCommandLine, HelpPrintsTheUsage) {
  // Only the first element names its type; the loop deduces the list's type from it and converts
  // the others.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"drive", "--help"}, {"-h"}}) {
    const auto run = Zentharox(args);
    EXPECT_EQ(run.status, 0);
    // Help that was asked for goes to standard output with status 0, unlike the same request made
    // by mistake above.
    EXPECT_NE(run.out.find("zentharox drive"), std::string::npos);
  }
}

TEST(ZentharoxRun, PrintsEveryLineWithItsGameTime) {
  testsupport::TempDir dir;
  const auto run = Zentharox({"run", "--seconds", "5", "--prefs", dir.File("prefs.db")});
  EXPECT_EQ(run.status, 0) << run.err;
  // Brackets around the game time, padded with spaces and given to three decimals, then a space
  // and the text.
  const std::regex stamped(R"(\[ *\d+\.\d{3}\] .*)");
  const auto lines = Lines(run.out);
  EXPECT_FALSE(lines.empty());
  for (const auto& line : lines) EXPECT_TRUE(std::regex_match(line, stamped)) << line;
  // The splash waits 4 s from its first frame, which runs at 1/60 s.
  std::vector<std::string> scenes;
  for (const auto& line : lines)
    if (line.find("] scene ") != std::string::npos) scenes.push_back(line);
  // One frame is 1/60 s, about 0.0167 s, so the change comes at 4.0167 s and prints as 4.017.
  EXPECT_EQ(scenes, (std::vector<std::string>{"[    0.000] scene Start", "[    4.017] scene SignInPage"}));
}

TEST(ZentharoxPlay, FallsBackToAHeadlessRunWithoutADisplay) {
  testsupport::TempDir dir;
  // Both variables are removed, since either one could lead to a real display on the machine
  // running the test.
  const std::vector<std::string> noDisplay = {"DISPLAY", "WAYLAND_DISPLAY"};
  const auto plain = Zentharox({"play", "--prefs", dir.File("prefs.db")}, "", noDisplay);
  EXPECT_EQ(plain.status, 0) << plain.err;
  // Searching backwards from position 0 can match only at the start, so this checks that the
  // notice is the first line.
  EXPECT_EQ(plain.out.rfind("Playing headless for 10 s of game because there is no display\n", 0), 0u) << plain.out;

  const std::string shot = dir.File("shot.png");
  const auto withShot =
      Zentharox({"play", "--prefs", dir.File("prefs.db"), "--screenshot", shot, "--after", "0.5"}, "", noDisplay);
  // Without a screenshot the fallback counts as success, but a picture that was asked for cannot
  // be taken without a window, so this run must fail.
  EXPECT_EQ(withShot.status, 1);
  EXPECT_NE(withShot.err.find("no screenshot"), std::string::npos) << withShot.err;
}

// Width and height from a PNG's header; 0 x 0 when it is not a PNG.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::string& path) {
  // The first 24 bytes suffice: the signature with "PNG" at bytes 1 to 3, then the header chunk
  // with the width at byte 16 and the height at byte 20. A shorter file fails the read and gives 0
  // x 0.
  std::ifstream png(path, std::ios::binary);
  unsigned char header[24] = {};
  png.read(reinterpret_cast<char*>(header), sizeof header);
  if (!png || std::string(reinterpret_cast<char*>(header) + 1, 3) != "PNG") return {0, 0};
  // PNG numbers are big-endian: the bytes 0, 0, 5, 0 give 5 * 256 = 1280. Each byte is widened
  // before its shift so that the top one cannot overflow a signed int.
  const auto word = [&](int at) {
    return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 | std::uint32_t{header[at + 2]} << 8 |
           std::uint32_t{header[at + 3]};
  };
  return {word(16), word(20)};
}

TEST(ZentharoxPlay, OpensAWindowUnderXvfbAndWritesItsScreenshotAfterTheGivenTime) {
  // A virtual display of the test's own, so that the window opens on any machine with Xvfb.
  testsupport::XvfbServer server(1280, 720);
  // Skips only when there is neither Xvfb nor a display already present; with just the latter, the
  // window opens there.
  if (!server.installed() && !HasDisplay()) GTEST_SKIP() << "no display to open a window on: " << server.problem();
  // Declared outside the block so that the settings made inside it last until the executable has
  // run.
  std::optional<testsupport::ScopedEnv> display, wayland;
  if (server.installed()) {
    ASSERT_TRUE(server.running()) << server.problem();
    display.emplace("DISPLAY", server.display());
    // Unset so that the window goes to the virtual X server and not to a Wayland session that
    // happens to be running.
    wayland.emplace("WAYLAND_DISPLAY", std::nullopt);
  }
  // Drawn in software: the OpenGL drivers leave allocations that sanitizer builds report at exit.
  const testsupport::ScopedEnv software("SDL_RENDER_DRIVER", "software");

  testsupport::TempDir dir;
  const std::string shot = dir.File("shot.png");
  const auto run = Zentharox({"play", "--prefs", dir.File("prefs.db"), "--screenshot", shot, "--after", "0.5"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Screenshot written to " + shot + "\n");
  EXPECT_EQ(PngSize(shot), std::make_pair(std::uint32_t{1280}, std::uint32_t{720})) << "the window's picture";
}

}  // namespace
}  // namespace zx::apptest
