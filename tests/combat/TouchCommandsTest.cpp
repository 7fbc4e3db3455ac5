// The driver's touch commands on the training ground, and the hero's
// members as the driver reaches them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/TouchCommands.h"
#include "platform/driver/Driver.h"
#include "tests/support/QuietOptions.h"

namespace combattest {
namespace {

// Talks to the game as a driver client would: each test sends text lines through Execute and
// compares the text that comes back. A command with nothing to report answers "null", a get
// answers with a JSON value, and wrong use answers with a message naming what was expected. Tests
// that need the hero call Load first; time then moves only by the advance and frames commands.
class TouchCommandsTest : public ::testing::Test {
protected:
  // The driver receives a function that makes the engine, not an engine, and the touch commands
  // have to be added to it separately.
  TouchCommandsTest() : driver([] { return std::make_unique<zx::Engine>(zx::testsupport::QuietOptions()); }) {
    AddTouchCommands(driver);
  }
  std::string Run(const std::string& line) { return driver.Execute(line); }
  void Load() {
    // These assertions end only Load itself, not the test that called it.
    ASSERT_EQ(Run("load FightTraining"), "null");
    ASSERT_EQ(Run("advance 0.3"), "null");
  }

  zx::Driver driver;
};

TEST_F(TouchCommandsTest, TheJoystickWalksTheHeroAndReleaseStopsIt) {
  Load();
  EXPECT_EQ(Run("touch joystick 1 0"), "null");
  Run("advance 0.5");
  // Enum values come back as JSON strings, hence the quotes inside the expected text.
  EXPECT_EQ(Run("get #Player:UnitState currentState"), "\"WALK\"");
  EXPECT_EQ(Run("get Player:PlayerMovement currentDirection"), "\"Right\"");
  EXPECT_EQ(Run("touch release"), "null");
  Run("advance 0.2");
  EXPECT_EQ(Run("get #Player:UnitState currentState"), "\"IDLE\"");
}

TEST_F(TouchCommandsTest, ButtonsPunchAndHoldTheDefence) {
  Load();
  EXPECT_EQ(Run("touch button punch down"), "null");
  Run("frames 1");
  EXPECT_EQ(Run("get #Player:UnitState currentState"), "\"PUNCH\"");
  Run("touch button punch up");
  // The punch has to run its course before the defence is tried, or the hero would still be busy
  // with it.
  Run("advance 1");
  EXPECT_EQ(Run("touch button defend down"), "null");
  Run("frames 2");
  EXPECT_EQ(Run("get #Player:UnitState currentState"), "\"DEFEND\"");
  Run("touch button defend up");
  // The defence lasts only as long as the button is down, so letting go is enough to end it.
  Run("frames 2");
  EXPECT_EQ(Run("get #Player:UnitState currentState"), "\"IDLE\"");
}

TEST_F(TouchCommandsTest, WrongUseSaysWhatFits) {
  Load();
  // Looking for a part of the reply leaves the rest of the message free to change.
  EXPECT_NE(Run("touch button slap down").find("expected punch, kick, jump or defend"), std::string::npos);
  EXPECT_NE(Run("touch button punch sideways").find("expected down or up"), std::string::npos);
  EXPECT_NE(Run("touch joystick left 0").find("X must be a number"), std::string::npos);
  EXPECT_NE(Run("touch wave").find("expected joystick, release or button"), std::string::npos);
}

TEST_F(TouchCommandsTest, WithoutTheControlsTheyAreAbsent) {
  // Nothing has been loaded, so there are no controls to touch. That is answered with an "absent"
  // object, which a client can tell from a misuse message.
  EXPECT_EQ(Run("touch joystick 1 0"), R"({"absent":"TouchJoystick"})");
  EXPECT_EQ(Run("touch button jump down"), R"({"absent":"TouchButton jump"})");
}

TEST_F(TouchCommandsTest, TheHeroHasItsHealthAndAttackRecordsByName) {
  Load();
  EXPECT_EQ(Run("get #Player:HealthSystem CurrentHp"), "20");
  EXPECT_EQ(Run("call #Player:HealthSystem SubstractHealth 5"), "null");
  EXPECT_EQ(Run("get #Player:HealthSystem CurrentHp"), "15");
  // Only the first two fields of the record are given; the others are filled in without an error.
  EXPECT_EQ(Run("set #Player:PlayerCombat GroundPunchData [\"Stomp\", 9]"), "null");
  const std::string stomp = Run("get #Player:PlayerCombat GroundPunchData");
  // rfind with position 0 tests the start of the reply, so the fields after the third are left
  // open.
  EXPECT_EQ(stomp.rfind("[\"Stomp\",9,1", 0), 0u) << stomp;
  // Items are counted from 0, so "item 1" is the second one, where text stands in place of a
  // number.
  EXPECT_NE(Run("set #Player:PlayerCombat GroundPunchData [\"Stomp\", \"lots\"]").find("attack record item 1"), std::string::npos);
}

}  // namespace
}  // namespace combattest
