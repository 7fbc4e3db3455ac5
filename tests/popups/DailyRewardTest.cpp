/*
 * Exercises a four-day cycle of coin rewards, from the panel opening to the claim. Opening through
 * GainSomethingByTime reads the day from the GameDay preference, highlights that day's button and
 * scales the panel up. A button then calls OnClaimReward with its own coin amount, which pays the
 * coins, moves GameDay on, stores the next due moment under DailyReward and closes the panel. The
 * flags isLoadedPanel and isClaimed let each step happen once, so a test that repeats a step on
 * the same fixture clears them first.
 */
#include "popups/DailyReward.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LocalTime.h"
#include "platform/core/Prefs.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"
#include "popups/SubTimer.h"
#include "profile/GameData.h"
#include "profile/StoredMoment.h"

namespace {

// Index 0 is a filler, so that kCoins[day] can be read directly with days 1 to 4.
constexpr int kCoins[] = {0, 100, 200, 300, 500};

// A reward panel with its timer, four day buttons (each with an animation
// and a shine), and today's markers; no menu in the scene.
class DailyRewardTest : public ::testing::Test {
protected:
  DailyRewardTest() {
    zx::EngineOptions options;
    // A fixed starting clock and culture keep stored moments independent of the machine and the
    // day the tests run on.
    options.clockStart = zx::DateTime::FromCivil(2026, 3, 1, 10, 0, 0);
    options.culture = "en-US";
    engine_ = std::make_unique<zx::Engine>(std::move(options));
    zx::World& world = engine_->world();
    zx::World::Batch batch(world);
    zx::GameObject& holder = world.CreateObject("DailyReward");
    reward_ = &holder.AddComponent<DailyReward>();
    timer_ = &holder.AddComponent<SubTimer>();
    timer_->prefString = "DailyReward";
    timer_->hoursToGo = 24;
    timer_->minuteToGo = 0;
    zx::GameObject& panel = world.CreateObject("Panel", &holder);
    // The panel starts both inactive and at zero scale, so opening has to undo both before it can
    // be seen.
    panel.SetActive(false);
    panel.transform().localScale = zx::Vec3::Zero();
    reward_->panel = panel;
    // An empty entry takes position 0 in both lists, because they are indexed by the day number,
    // which starts at 1.
    reward_->claimButton.emplace_back();
    reward_->todaySymbol.emplace_back();
    for (int day = 1; day <= 4; ++day) {
      zx::GameObject& object = world.CreateObject("Day" + std::to_string(day), &panel);
      auto& button = object.AddComponent<zx::Button>();
      // The amount travels with the button while the day comes from the preferences. Pressing the
      // day 3 button, for instance, calls OnClaimReward(300) whatever day is stored.
      button.AddSceneListener(*reward_, "OnClaimReward", {kCoins[day]});
      object.AddComponent<zx::Animator>().SetEnabled(false);
      world.CreateObject("Shine", &object).SetActive(false);
      reward_->claimButton.emplace_back(button);
      reward_->todaySymbol.emplace_back(&world.CreateObject("Today" + std::to_string(day), &panel));
    }
  }
  // The bonus is static and outlives the fixture, so the multiplier set by one test would
  // otherwise reach the next.
  ~DailyRewardTest() override { GameData::vipBonus = 1; }

  zx::Button& Day(int day) { return *reward_->claimButton[static_cast<std::size_t>(day)]; }
  // True only when the button, its animation, its shine and the day's marker are all on. A false
  // result means at least one of them is off, not that all are.
  bool IsHighlighted(int day) {
    zx::GameObject& object = Day(day).gameObject();
    return Day(day).interactable && object.GetComponent<zx::Animator>()->enabled() &&
           object.FindChild("Shine")->activeSelf() && reward_->todaySymbol[static_cast<std::size_t>(day)]->activeSelf();
  }
  zx::GameObject& Panel() { return *reward_->panel; }

  std::unique_ptr<zx::Engine> engine_;
  DailyReward* reward_ = nullptr;
  SubTimer* timer_ = nullptr;
};

TEST_F(DailyRewardTest, StoredDayReadsAsItsDayOfTheCycleAndAnythingElseAsDayOne) {
  EXPECT_EQ(DailyReward::GetDay(), 1) << "absent";
  const struct {
    int stored;
    // Values outside 1 to 4 are not wrapped when read: 99 gives 1, whereas counting round the
    // cycle would give 3.
    int read;
  } ints[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {0, 1}, {5, 1}, {-3, 1}, {99, 1}, {std::numeric_limits<int>::min(), 1}};
  for (const auto& c : ints) {
    zx::Prefs::SetInt("GameDay", c.stored);
    EXPECT_EQ(DailyReward::GetDay(), c.read) << c.stored;
  }
  zx::Prefs::SetString("GameDay", "3");
  EXPECT_EQ(DailyReward::GetDay(), 1) << "a text under the key";
  zx::Prefs::SetFloat("GameDay", 2.0f);
  EXPECT_EQ(DailyReward::GetDay(), 1) << "a float under the key";
}

TEST_F(DailyRewardTest, SetDayWrapsPastTheFourthDay) {
  DailyReward::SetDay(3);
  EXPECT_EQ(zx::Prefs::GetInt("GameDay"), 3);
  DailyReward::SetDay(5);
  EXPECT_EQ(zx::Prefs::GetInt("GameDay"), 1);
}

TEST_F(DailyRewardTest, OpeningHighlightsOnlyTodaysButtonAndGrowsThePanel) {
  zx::Prefs::SetInt("GameDay", 3);
  reward_->GainSomethingByTime();
  for (int day = 1; day <= 4; ++day) EXPECT_EQ(IsHighlighted(day), day == 3) << "day " << day;
  // Checked on its own because IsHighlighted would also be false if just the shine or the
  // animation were off, leaving the button open to a press.
  EXPECT_FALSE(Day(2).interactable);
  EXPECT_TRUE(Panel().activeSelf());
  engine_->Advance(0.1);
  EXPECT_EQ(Panel().transform().localScale, zx::Vec3::Zero()) << "after its 0.12 s delay";
  engine_->Advance(0.35);
  EXPECT_EQ(Panel().transform().localScale, zx::Vec3::One());
}

TEST_F(DailyRewardTest, PanelOpensOnceEvenWhenTheTimerKeepsReporting) {
  reward_->GainSomethingByTime();
  engine_->Advance(0.5);
  // An odd scale and a changed day serve as marks: a second opening would start a new tween or
  // move the highlight to day 2.
  Panel().transform().localScale = {0.5f, 0.5f, 0.5f};
  zx::Prefs::SetInt("GameDay", 2);
  reward_->GainSomethingByTime();
  EXPECT_FALSE(zx::Tween::IsTweening(Panel()));
  EXPECT_TRUE(IsHighlighted(1)) << "the highlight is not redone";
}

TEST_F(DailyRewardTest, ClaimPaysTheButtonsCoinsAdvancesTheDayAndStartsTheNextPeriod) {
  struct Case {
    int storedDay;
    int expectedNextDay;
  };
  for (const Case c : {Case{1, 2}, Case{2, 3}, Case{3, 4}, Case{4, 1}}) {
    zx::Prefs::SetInt("GameDay", c.storedDay);
    zx::Prefs::SetInt("Coins", 40);
    zx::Prefs::SetString("DailyReward", "");
    // One fixture plays all four periods, so both flags must be cleared or the second round would
    // neither open nor pay.
    reward_->isClaimed = false;
    reward_->isLoadedPanel = false;
    reward_->GainSomethingByTime();
    engine_->Advance(0.5);
    ASSERT_TRUE(Day(c.storedDay).Click());
    // The coins are set to 40 each round, so day 1 ends at 140 and day 4 at 540; day 4 also sends
    // the stored day back to 1.
    EXPECT_EQ(GameData::GetCoins(), 40 + kCoins[c.storedDay]) << "day " << c.storedDay;
    EXPECT_EQ(zx::Prefs::GetInt("GameDay"), c.expectedNextDay);
    // This must be compared before the next Advance, because the clock moves on while the stored
    // moment stays.
    EXPECT_EQ(StoredMoment::Read("DailyReward"), zx::LocalTime::Now().AddHours(24));
    engine_->Advance(0.5);
    EXPECT_EQ(Panel().transform().localScale, zx::Vec3::Zero()) << "the panel closes";
  }
}

TEST_F(DailyRewardTest, StoredDayOutsideTheCycleIsClaimedAsDayOne) {
  zx::Prefs::SetString("GameDay", "garbage");
  reward_->GainSomethingByTime();
  EXPECT_TRUE(IsHighlighted(1));
  Day(1).Click();
  EXPECT_EQ(GameData::GetCoins(), 100);
  EXPECT_EQ(zx::Prefs::GetInt("GameDay"), 2);
}

TEST_F(DailyRewardTest, SecondClaimPaysNothingAndChangesNothing) {
  reward_->OnClaimReward(100);
  const std::string nextDue = zx::Prefs::GetString("DailyReward");
  // Moving the clock means that a second claim rewriting the due moment would store a different
  // text. The different amount, 500, would likewise show up in the coins.
  engine_->Advance(2);
  reward_->OnClaimReward(500);
  EXPECT_EQ(GameData::GetCoins(), 100);
  EXPECT_EQ(zx::Prefs::GetInt("GameDay"), 2);
  EXPECT_EQ(zx::Prefs::GetString("DailyReward"), nextDue);
}

TEST_F(DailyRewardTest, CoinsAreMultipliedByTheVipBonusAndStayInRange) {
  GameData::vipBonus = 3;
  reward_->OnClaimReward(200);
  EXPECT_EQ(GameData::GetCoins(), 600);

  GameData::vipBonus = 1;
  reward_->isClaimed = false;
  // Ten below the largest int, a reward of 500 would overflow a plain addition; the total has to
  // stop at the maximum instead.
  zx::Prefs::SetInt("Coins", std::numeric_limits<int>::max() - 10);
  reward_->OnClaimReward(500);
  EXPECT_EQ(GameData::GetCoins(), std::numeric_limits<int>::max());
}

TEST_F(DailyRewardTest, AnimateToUpDoesTheBookkeepingASecondLaterWithoutCoins) {
  reward_->AnimateToUP();
  // The bookkeeping is due after 1 s, so it is still open at 0.9 s and done at 1.1 s. It sets the
  // same isClaimed flag as a real claim, which is why the later OnClaimReward pays nothing.
  engine_->Advance(0.9);
  EXPECT_FALSE(reward_->isClaimed);
  engine_->Advance(0.2);
  EXPECT_TRUE(reward_->isClaimed);
  EXPECT_EQ(zx::Prefs::GetInt("GameDay"), 2);
  EXPECT_EQ(GameData::GetCoins(), 0);
  reward_->OnClaimReward(100);
  EXPECT_EQ(GameData::GetCoins(), 0) << "the claim was already made";
}

TEST_F(DailyRewardTest, WithoutTheNotificationServiceNoReminderIsMarked) {
  zx::Prefs::SetInt("IsNotificationSet", 1);
  reward_->OnClaimReward(100);
  EXPECT_EQ(zx::Prefs::GetInt("IsNotificationSet"), 1);
}

TEST_F(DailyRewardTest, ShortButtonListsAreToleratedWhenOpening) {
  zx::Prefs::SetInt("GameDay", 4);
  // Three entries leave positions 0 to 2, so the stored day 4 has no button to highlight. The
  // marker list keeps its full length, so the two lists also differ in size.
  reward_->claimButton.resize(3);
  reward_->GainSomethingByTime();
  EXPECT_TRUE(Panel().activeSelf()) << "the panel still opens";
}

}  // namespace
