// The driver's view of engine state: preferences, clocks, records, input, focus.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "tests/platform/driver/DriverFixture.h"

namespace zx::drivertest {
namespace {

using DriverState = DriverFixture;

// The stored type decides how a value is shown: 2 written as a float reads back as 2.0, and 007
// written as a string keeps its zeros and gains quotes. A key that was never written reads as
// null.
TEST_F(DriverState, PreferencesReadBackWithTheTypeTheyWereWrittenWith) {
  ExpectReplies({{"pref coins", "null"},
                 {"setpref int coins 12", "null"},
                 {"pref coins", "12"},
                 {"setpref int coins -2147483648", "null"},
                 {"pref coins", "-2147483648"},
                 {"setpref float volume 0.3", "null"},
                 {"pref volume", "0.3"},
                 {"setpref float volume 2", "null"},
                 {"pref volume", "2.0"},
                 {"setpref string name \"Ann \\u00c9. Lee\"", "null"},
                 {"pref name", "\"Ann \xC3\x89. Lee\""},
                 // A bare number written as a string stays the text it was.
                 {"setpref string code 007", "null"},
                 {"pref code", "\"007\""},
                 {"pref \"no such key\"", "null"}});
  // The lowest int is written as a subtraction because 2147483648 does not fit an int, and the
  // minus sign would only be applied after the literal.
  EXPECT_EQ(engine().prefs().GetInt("coins"), -2147483647 - 1);
  EXPECT_FLOAT_EQ(engine().prefs().GetFloat("volume"), 2.0f);
}

TEST_F(DriverState, PreferencesWrittenByTheGameAreSeen) {
  engine().prefs().SetFloat("ratio", 0.1f);
  // Neither byte can occur in UTF-8, and each is replaced by its own U+FFFD, so two replacement
  // characters are expected.
  engine().prefs().SetString("bad", "\xff\xfe");
  EXPECT_EQ(Run("pref ratio"), "0.1");
  // Bytes that are not UTF-8 still give a line of JSON.
  EXPECT_EQ(Run("pref bad"), "\"\xEF\xBF\xBD\xEF\xBF\xBD\"");
}

// The clock shows whole seconds but keeps the fraction: 21:30:02 plus 90.5 is 21:31:32.5, shown as
// 32, and another 0.5 brings it to 33.
TEST_F(DriverState, TheManualClockMovesWithFramesAndOnRequest) {
  ExpectReplies({{"clock", "\"2026-12-23T21:30:00\""},
                 {"advance 2", "null"},
                 {"clock", "\"2026-12-23T21:30:02\""},
                 {"clock advance 90.5", "null"},
                 {"clock", "\"2026-12-23T21:31:32\""},
                 {"clock advance 0.5", "null"},
                 {"clock", "\"2026-12-23T21:31:33\""},
                 {"clock set 2027-01-01T00:00:00", "null"},
                 {"clock", "\"2027-01-01T00:00:00\""}});
}

// One second at scale 1 gives 1.0, the next at scale 0.5 adds 0.5, and one at scale 0 adds
// nothing, so the time stays at 1.5.
TEST_F(DriverState, GameTimeFollowsTheTimeScale) {
  ExpectReplies({{"time", "0.0"},
                 {"timescale", "1.0"},
                 {"advance 1", "null"},
                 {"time", "1.0"},
                 {"timescale 0.5", "null"},
                 {"timescale", "0.5"},
                 {"advance 1", "null"},
                 {"time", "1.5"},
                 {"timescale 0", "null"},
                 {"advance 1", "null"},
                 {"time", "1.5"}});
}

// Counting compares the whole text, so "it" does not match the longer lines. The escaped quote
// mark and its raw UTF-8 bytes are the same text, so either spelling finds the two records.
TEST_F(DriverState, RecordsAreCountedByKindAndText) {
  LoadScene();
  ExpectReplies({{"count scene DriverTestScene", "1"},
                 {"last scene", "\"DriverTestScene\""},
                 {"last nothingOfThisKind", "null"},
                 {"count log \"it\\u2019s here\"", "0"},
                 {"call DriverProbe Say \"it\\u2019s here\"", "null"},
                 {"call DriverProbe Say \"it\\u2019s here\"", "null"},
                 {"count log \"it\xE2\x80\x99s here\"", "2"},
                 {"last log", "\"it\xE2\x80\x99s here\""},
                 {"count log it", "0"}});
}

// A press is spread over two frames, down in the first and up in the second.
TEST_F(DriverState, QueuedKeysReachTheGameAtTheNextFrames) {
  LoadScene();
  EXPECT_EQ(Run("key press space"), "null");
  EXPECT_FALSE(Input::GetKey("space"));  // queued, not yet seen
  EXPECT_EQ(Run("frames 1"), "null");
  EXPECT_TRUE(Input::GetKeyDown("space"));
  EXPECT_EQ(Run("frames 1"), "null");
  EXPECT_TRUE(Input::GetKeyUp("space"));
  EXPECT_FALSE(Input::GetKey("space"));
  // Two frames have run, but only one saw the key go down, so jumps is 1. The right key stays held
  // across frames until key up is seen by a frame.
  ExpectReplies({{"get DriverProbe jumps", "1"},
                 {"key down right", "null"},
                 {"frames 2", "null"},
                 {"get DriverProbe holdingRight", "true"},
                 {"key up right", "null"},
                 {"frames 1", "null"},
                 {"get DriverProbe holdingRight", "false"},
                 {"key down \"left shift\"", "null"},
                 {"frames 1", "null"}});
  EXPECT_TRUE(Input::GetKey("left shift"));
}

TEST_F(DriverState, FocusReachesTheEngine) {
  EXPECT_EQ(Run("focus lost"), "null");
  EXPECT_FALSE(engine().HasFocus());
  EXPECT_EQ(Run("focus gained"), "null");
  EXPECT_TRUE(engine().HasFocus());
}

}  // namespace
}  // namespace zx::drivertest
