/*
 * Exercises SubTimer, a countdown to a moment stored as text in the preferences, by moving that
 * moment and reading the words, label texts and callbacks that follow. The fixture starts an
 * engine on a fixed clock, MakeTimer builds the timer with a label and a counting receiver, and
 * EndIn sets the stored moment relative to now. Some tests then ask for the word or a label update
 * directly, while others advance the engine so that the timer refreshes itself. MakeTimer has to
 * run first, because the fixture's pointers are null until then.
 */
#include "popups/SubTimer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "platform/core/ClassDB.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LocalTime.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "profile/StoredMoment.h"

// Stands in for the daily reward: counts the timer's calls.
class SubTimerTestReceiver : public zx::Component {
public:
  int gains = 0;
  void GainSomethingByTime() { ++gains; }
};
// Registration makes the method callable by its name, which is how a component that knows nothing
// of this class can reach it.
ZX_REGISTER(SubTimerTestReceiver) { c.method("GainSomethingByTime", &SubTimerTestReceiver::GainSomethingByTime); }

namespace {

constexpr const char* kKey = "TestTimerEnd";
constexpr const char* kWord = "TimeLeft";

class SubTimerTest : public ::testing::Test {
protected:
  // The default argument lets GoogleTest construct the fixture without parameters, while a derived
  // fixture could pick another culture. The fixed start keeps moments repeatable between runs.
  explicit SubTimerTest(const std::string& culture = "en-US") {
    zx::EngineOptions options;
    options.clockStart = zx::DateTime::FromCivil(2026, 3, 1, 10, 0, 0);
    options.culture = culture;
    engine_ = std::make_unique<zx::Engine>(std::move(options));
  }

  // A timer with one UI label, configured before it wakes.
  SubTimer& MakeTimer(float updateDelay = 1, bool useTextSystem = true) {
    zx::World& world = engine_->world();
    // The batch lasts until this function returns, so the timer wakes with its key, words and
    // label already set. Filling the fields after waking would be too late for the word
    // registration that happens on creation.
    zx::World::Batch batch(world);
    zx::GameObject& object = world.CreateObject("Timer");
    timer_ = &object.AddComponent<SubTimer>();
    // The receiver sits on the timer's own object, since that is the object told when the moment
    // has passed.
    receiver_ = &object.AddComponent<SubTimerTestReceiver>();
    label_ = &world.CreateObject("Label").AddComponent<zx::Text>();
    timer_->prefString = kKey;
    timer_->dicKeyType = kWord;
    timer_->keys = {kWord};
    timer_->text = "Next in {0}";
    timer_->emptyText = "READY";
    timer_->useTextSystem = useTextSystem;
    timer_->updateDelay = updateDelay;
    timer_->timeTextUI = *label_;
    return *timer_;
  }
  // Writes the moment in the current culture's text form, the form the timer reads. Zero or a
  // negative number gives a moment that has already passed.
  void EndIn(std::int64_t seconds) {
    zx::Prefs::SetString(kKey, zx::LocalTime::ToCultureText(zx::LocalTime::Now().AddSeconds(seconds)));
  }
  // "mm:ss" of a time left below an hour.
  static std::string MinutesAndSeconds(std::int64_t left) {
    // Five characters and the terminator fit as long as the time left is from 0 to 3599 seconds.
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(left / 60), static_cast<int>(left % 60));
    return text;
  }
  // Empty when no moment can be read, so a test must have stored one before it dereferences the
  // result.
  std::optional<zx::DateTime> StoredEnd() const { return StoredMoment::Read(kKey); }

  // The pointers below refer to objects in this engine's world and must not be used after it is
  // gone.
  std::unique_ptr<zx::Engine> engine_;
  SubTimer* timer_ = nullptr;
  SubTimerTestReceiver* receiver_ = nullptr;
  zx::Text* label_ = nullptr;
};

TEST_F(SubTimerTest, RemainingTimeWordShowsDaysOrMinutesAndSeconds) {
  MakeTimer();
  struct Case {
    std::int64_t secondsLeft;
    const char* shown;
  };
  // From 86400 seconds on, only whole days are shown: 2 days and 3 hours give "2 Days". Below
  // that, the hours are left out: 3903 seconds are 1 h 5 min 3 s and show "05:03", and 86399
  // seconds show "59:59".
  const Case cases[] = {
      {2 * 86400 + 3 * 3600, "2 Days"}, {86400, "1 Days"},  {90, "01:30"},  {30 * 60, "30:00"},
      {3600 + 5 * 60 + 3, "05:03"},     {86399, "59:59"},   {1, "00:01"},
  };
  for (const Case& c : cases) {
    EndIn(c.secondsLeft);
    EXPECT_EQ(timer_->RemainingTimeWord(), c.shown) << c.secondsLeft << " s left";
  }
  EXPECT_EQ(receiver_->gains, 0) << "nothing is due while time is left";
}

TEST_F(SubTimerTest, PassedMomentGivesTheEmptyTextAndTellsItsObjectEachTime) {
  MakeTimer();
  // Zero seconds left already counts as passed. Each of the three reads reports it again, hence
  // three gains.
  for (std::int64_t left : {0, -1, -86400 * 30}) {
    EndIn(left);
    EXPECT_EQ(timer_->RemainingTimeWord(), "READY") << left;
  }
  EXPECT_EQ(receiver_->gains, 3);
}

TEST_F(SubTimerTest, WithoutTheTextSystemTheWordIsEmptyWhileTimeIsLeft) {
  MakeTimer(1, false);
  EndIn(90);
  EXPECT_EQ(timer_->RemainingTimeWord(), "");
  EndIn(-5);
  EXPECT_EQ(timer_->RemainingTimeWord(), "READY");
}

TEST_F(SubTimerTest, LabelsShowTheTemplateFilledWithTheWords) {
  MakeTimer();
  EndIn(90);
  // Placeholders are numbered by position in keys, so {0} takes the first key's word and {1} the
  // second's.
  timer_->keys = {kWord, "NoSuchWord"};
  timer_->text = "{0} / {1}";
  timer_->UpdateLabel();
  EXPECT_EQ(label_->text, "01:30 / READY") << "a key without a word shows the empty text";
}

TEST_F(SubTimerTest, EveryKindOfLabelGetsTheTextAndRichLabelsCopyTheFirst) {
  MakeTimer();
  zx::World& world = engine_->world();
  auto& gui = world.CreateObject("Gui").AddComponent<zx::Text>();
  auto& plain = world.CreateObject("Plain").AddComponent<zx::Text>();
  auto& rich1 = world.CreateObject("Rich1").AddComponent<zx::Text>();
  auto& rich2 = world.CreateObject("Rich2").AddComponent<zx::Text>();
  auto& rich3 = world.CreateObject("Rich3").AddComponent<zx::Text>();
  timer_->timeTextGui = gui;
  // The null entries here and in the next list check that an empty slot is skipped and the labels
  // after it are still filled.
  timer_->timeText = {plain, nullptr};
  timer_->timeTextMesh = {rich1, rich2, nullptr, rich3};
  EndIn(30 * 60);
  timer_->UpdateLabel();
  for (const zx::Text* label : {label_, &gui, &plain, &rich1, &rich2, &rich3}) EXPECT_EQ(label->text, "Next in 30:00");
}

TEST_F(SubTimerTest, RefreshesEveryUpdateDelayOfUnscaledTime) {
  MakeTimer(1);
  EndIn(600);
  const zx::DateTime end = *StoredEnd();
  engine_->Advance(0.9);
  EXPECT_EQ(label_->text, "") << "the first refresh comes once the delay has passed since the start";
  engine_->Advance(0.2);
  // The expected text is worked out from the clock at this point, 1.1 seconds in, shortly after
  // the refresh that came due at 1 second.
  EXPECT_EQ(label_->text, "Next in " + MinutesAndSeconds(end - zx::LocalTime::Now()));
  zx::Time::SetTimeScale(0);
  engine_->Advance(2.05);
  EXPECT_EQ(label_->text, "Next in " + MinutesAndSeconds(end - zx::LocalTime::Now())) << "a paused game still counts down";
  // About 3.15 of the 600 seconds have gone by, leaving roughly 597. This proves that the clock
  // moved on at time scale zero; otherwise the comparison above could hold with a frozen clock.
  EXPECT_LT(end - zx::LocalTime::Now(), 598);
  zx::Time::SetTimeScale(1);
}

TEST_F(SubTimerTest, UpdateDelayOfZeroNeverRefreshes) {
  MakeTimer(0);
  // The moment is already past, so a single refresh would fill the label and raise the count.
  EndIn(-10);
  engine_->Advance(3);
  EXPECT_EQ(label_->text, "");
  EXPECT_EQ(receiver_->gains, 0);
}

TEST_F(SubTimerTest, StartNextTimeStoresOnePeriodFromNow) {
  SubTimer& timer = MakeTimer();
  timer.hoursToGo = 24;
  timer.minuteToGo = 0;
  timer.StartNextTime();
  // Comparing with a fresh Now() works because the engine's clock does not advance between the two
  // calls.
  EXPECT_EQ(StoredEnd(), zx::LocalTime::Now().AddHours(24));
  timer.hoursToGo = 1;
  timer.minuteToGo = 30;
  timer.secondsToGo = 15;
  timer.StartNextTime();
  // 1 h 30 min 15 s is 3600 + 1800 + 15 = 5415 seconds.
  EXPECT_EQ(StoredEnd(), zx::LocalTime::Now().AddSeconds(5415));
  EXPECT_EQ(zx::Prefs::GetString(kKey), zx::LocalTime::ToCultureText(*StoredEnd())) << "written in the current culture";
}

TEST_F(SubTimerTest, FinishTimeEndsThePeriodForARefreshMoreThanASecondLater) {
  // FinishTime leaves one second on the clock, so the delay must be longer than that for the first
  // refresh, at 1.5 seconds, to find the moment passed. Advancing 1.6 seconds allows just that one
  // refresh.
  MakeTimer(1.5f);
  EndIn(3600);
  timer_->FinishTime();
  EXPECT_EQ(StoredEnd(), zx::LocalTime::Now().AddSeconds(1));
  engine_->Advance(1.6);
  EXPECT_EQ(receiver_->gains, 1);
  EXPECT_EQ(label_->text, "Next in READY");
}

TEST_F(SubTimerTest, ContinuingTimerStartsTheNextPeriodFromTheRefreshThatFoundItPassed) {
  SubTimer& timer = MakeTimer(1);
  timer.shouldContinuToNextTime = true;
  timer.minuteToGo = 10;
  EndIn(-3600);
  engine_->Advance(1.05);
  EXPECT_EQ(receiver_->gains, 1);
  ASSERT_TRUE(StoredEnd());
  // The period counts from the refresh, not from the old end an hour ago, which would give a
  // moment still in the past. The tolerance covers the time between the refresh and this check.
  EXPECT_NEAR(static_cast<double>(*StoredEnd() - zx::LocalTime::Now()), 600, 1) << "one period from that refresh";
  engine_->Advance(2);
  EXPECT_EQ(receiver_->gains, 1) << "the new period is running";
}

TEST_F(SubTimerTest, UnreadableMomentCountsAsPassed) {
  MakeTimer();
  for (const char* stored : {"", "garbage", "32/13/2026 99:99:99 PM", "2026-02-30T10:00:00"}) {
    zx::Prefs::SetString(kKey, stored);
    EXPECT_EQ(timer_->RemainingTimeWord(), "READY") << stored;
  }
  zx::Prefs::SetInt(kKey, 12345);  // wrong kind of value
  EXPECT_EQ(timer_->RemainingTimeWord(), "READY");
  zx::Prefs::DeleteKey(kKey);
  EXPECT_EQ(timer_->RemainingTimeWord(), "READY");
  // Four unreadable texts, one integer and one missing key each count as a passed moment: 4 + 1 +
  // 1 = 6.
  EXPECT_EQ(receiver_->gains, 6);
}

TEST_F(SubTimerTest, WordIsRegisteredOnceOnCreation) {
  MakeTimer();
  ASSERT_TRUE(timer_->initialized);
  EXPECT_EQ(timer_->lootWords.count(kWord), 1u);
}

// Needs no engine, as FormatTemplate is static and works on its arguments alone. A format after
// the colon is ignored, doubled braces become single ones, and an index beyond the values, such as
// {5}, leaves nothing. Names, unclosed braces and the very large index stay in the text as
// written.
TEST(SubTimerFormat, FillsNumberedPlaceholdersLikeTheCompositeFormat) {
  struct Case {
    const char* format;
    const char* expected;
  };
  const std::vector<std::string> values = {"A", "B"};
  const Case cases[] = {
      {"{0}-{1}", "A-B"},       {"{1}{0}{1}", "BAB"},       {"{0:00} left", "A left"},
      {"{{0}} {0}", "{0} A"},   {"x {5} y", "x  y"},        {"{name} {0}", "{name} A"},
      {"{0", "{0"},             {"}", "}"},                 {"", ""},
      {"{99999999} z", "{99999999} z"},
  };
  for (const Case& c : cases) EXPECT_EQ(SubTimer::FormatTemplate(c.format, values), c.expected) << c.format;
}

}  // namespace
