// A number label counting up when its value rises.
#include "platform/ui/CountUpText.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Records.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

class CountUp : public ::testing::Test {
protected:
  // The label and the rolling figure are two separate Text components, the second on a child
  // object beside the counter. The alpha of 0.9 is deliberately not 1, so the tests can tell a
  // restored colour from a default one.
  CountUp() {
    World::Batch scene(engine_.world());
    GameObject& labelObject = engine_.world().CreateObject("Coins");
    label_ = &labelObject.AddComponent<Text>();
    label_->text = "100";
    label_->color = {1, 0.8f, 0.2f, 0.9f};
    label_->fontSize = 34;
    GameObject& rollObject = engine_.world().CreateObject("Roll", &labelObject);
    shown_ = &rollObject.AddComponent<Text>();
    counter_ = &rollObject.AddComponent<CountUpText>();
    counter_->target = label_;
    counter_->sound = "Coin";
  }
  // Empty text is reported as -1 because std::stoi throws when it finds no number.
  int Shown() const { return shown_->text.empty() ? -1 : std::stoi(shown_->text); }

  Engine engine_{testsupport::QuietOptions()};
  Text* label_;
  Text* shown_;
  CountUpText* counter_;
};

TEST_F(CountUp, ARisingValueRollsUpOverTheLabelAndSettles) {
  // The first frame lets the counter take 100 as its starting value, so the label's initial text
  // does not count as a rise.
  engine_.Frame();
  EXPECT_FALSE(counter_->IsRolling());
  label_->text = "250";
  engine_.Frame();
  ASSERT_TRUE(counter_->IsRolling());
  EXPECT_EQ(Records::Count("sound", "Coin"), 1);
  EXPECT_GT(Shown(), 100);
  EXPECT_LT(Shown(), 250);
  EXPECT_EQ(label_->text, "250") << "the label holds the true value throughout";
  EXPECT_EQ(label_->color.a, 0) << "hidden under the rolling figure";
  EXPECT_EQ(shown_->fontSize, 34);
  EXPECT_FLOAT_EQ(shown_->color.a, 0.9f);
  int previous = Shown();
  for (int i = 0; i < 60 && counter_->IsRolling(); ++i) {
    engine_.Frame();
    // Rolling is asked again after the frame because the frame that ends the roll also empties the
    // figure; Shown() would then be -1 and look like a fall.
    if (counter_->IsRolling()) {
      EXPECT_GE(Shown(), previous);
      previous = Shown();
    }
  }
  EXPECT_FALSE(counter_->IsRolling());
  engine_.Advance(0.5);
  EXPECT_FALSE(counter_->IsRolling());
  EXPECT_EQ(shown_->text, "");
  EXPECT_FLOAT_EQ(label_->color.a, 0.9f);
}

TEST_F(CountUp, FallingOrUnreadableValuesShowAtOnce) {
  engine_.Frame();
  // 40 is below the starting 100 and 7 is below 40, while the three texts between them are not
  // plain numbers. None may start a roll or leave the label hidden.
  for (const char* text : {"40", "", "lots", "12abc", "7"}) {
    label_->text = text;
    engine_.Frame();
    EXPECT_FALSE(counter_->IsRolling()) << text;
    EXPECT_FLOAT_EQ(label_->color.a, 0.9f) << text;
  }
  label_->text = "9";  // rising from 7 again rolls
  engine_.Frame();
  EXPECT_TRUE(counter_->IsRolling());
}

TEST_F(CountUp, AFallDuringARollEndsItOnTheNewValue) {
  engine_.Frame();
  label_->text = "500";
  engine_.Frame();
  // 50 is below both the old 100 and the 500 being rolled to, so the roll is abandoned, not run
  // backwards, and the label becomes visible again.
  label_->text = "50";
  engine_.Frame();
  EXPECT_FALSE(counter_->IsRolling());
  EXPECT_FLOAT_EQ(label_->color.a, 0.9f);
  EXPECT_EQ(shown_->text, "");
}

TEST_F(CountUp, ARollCountsInUnscaledTimeSoAPauseDoesNotFreezeIt) {
  engine_.Frame();
  Time::SetTimeScale(0);
  label_->text = "200";
  // With game time stopped, one second of real time must still be enough to finish the roll and
  // bring the label back.
  engine_.Advance(1);
  EXPECT_FALSE(counter_->IsRolling());
  EXPECT_FLOAT_EQ(label_->color.a, 0.9f);
  Time::SetTimeScale(1);
}

}  // namespace
}  // namespace zx
