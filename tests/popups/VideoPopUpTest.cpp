// The hero video offer on its own: the count per hero, the message, and the
// panel's opening and closing.
#include "popups/VideoPopUp.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "tests/support/QuietOptions.h"

namespace {

// The panel's state is read from its scale: 0 is closed, 1 is fully open, and values between are
// an animation under way. The engine is declared first because the members after it are created in
// its world.
class VideoPopUpTest : public ::testing::Test {
protected:
  zx::Engine engine{zx::testsupport::QuietOptions()};
  zx::GameObject& object = engine.world().CreateObject("VideoPopUp");
  VideoPopUp& popup = object.AddComponent<VideoPopUp>();
  zx::Text& label = engine.world().CreateObject("Msg", &object).AddComponent<zx::Text>();

  void SetUp() override {
    object.transform().localScale = zx::Vec3::Zero();
    popup.msg = label;
  }
  float Scale() const { return object.transform().localScale.x; }
};

TEST_F(VideoPopUpTest, CountForAHero) {
  struct Case {
    std::vector<int> list;
    int hero;
    int count;
  };
  // The hero number indexes the list directly, so hero 2 of {0, 0, 5, 10} needs 5. A number
  // outside the list, negative ones included, takes the last entry: hero 9 of {0, 0, 5, 7} needs
  // 7. An empty list gives 5.
  const std::vector<Case> cases = {
      {{}, 1, 5},          {{}, 9, 5},          {{0, 0, 5, 10}, 2, 5},
      {{0, 0, 5, 10}, 3, 10}, {{0, 0, 5, 7}, 9, 7}, {{0, 0, 5, 7}, std::numeric_limits<int>::max(), 7},
      {{0, 0, 5, 7}, -1, 7},
  };
  for (const Case& c : cases) {
    popup.nVideosToWatch = c.list;
    EXPECT_EQ(popup.GetNVideoCount(c.hero), c.count) << "hero " << c.hero << " of " << c.list.size();
  }
}

// Without a menu the shown hero is hero 1.
TEST_F(VideoPopUpTest, MessageReplacesEveryTokenWithTheCount) {
  struct Case {
    std::vector<int> list;
    std::string templ;
    std::string shown;
  };
  // Hero 1 reads the second entry, so {0, 12} puts 12 in place of each XTIME. Adjacent tokens are
  // replaced separately: 1000 gives "10001000".
  const std::vector<Case> cases = {
      {{}, "Watch XTIME video to unlock this Bus", "Watch 5 video to unlock this Bus"},
      {{0, 12}, "XTIME videos, XTIME rewards", "12 videos, 12 rewards"},
      {{0, 12}, "No count here", "No count here"},
      {{0, 1000}, "XTIMEXTIME", "10001000"},
      {{0, 3}, "", ""},
  };
  for (const Case& c : cases) {
    popup.nVideosToWatch = c.list;
    EXPECT_EQ(popup.GetExpectedStr(c.templ), c.shown) << c.templ;
  }
  popup.nVideosToWatch.clear();
  popup.ShowPopUp();
  EXPECT_EQ(label.text, "Watch 5 video to unlock this Bus") << "the default message";
}

TEST_F(VideoPopUpTest, OpensAfterADelayAndCloses) {
  popup.ShowPopUp();
  engine.Advance(0.4);
  EXPECT_FLOAT_EQ(Scale(), 0.0f) << "still waiting out the delay";
  engine.Advance(0.6);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  // Closing starts without the opening's delay: it is partway after 0.2 seconds and complete after
  // 0.4.
  popup.Close();
  engine.Advance(0.2);
  EXPECT_GT(Scale(), 0.0f);
  EXPECT_LT(Scale(), 1.0f);
  engine.Advance(0.2);
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
}

TEST_F(VideoPopUpTest, ClosingDuringTheOpeningLeavesItClosed) {
  popup.ShowPopUp();
  engine.Advance(0.6);
  popup.Close();
  // Long enough for the interrupted opening to have finished, so an opening that was not cancelled
  // would show up as a scale above zero.
  engine.Advance(1.5);
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
}

TEST_F(VideoPopUpTest, AcceptingWithoutAMenuDoesNothing) {
  popup.Ok();
  engine.Advance(0.1);
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
}

}  // namespace
