/*
 * Runs the notification service inside short game runs that share one preference file, and moves
 * the clock by hand to see what is delivered, kept or refused. A notification is scheduled, saved
 * in the preferences, and delivered by a frame once the clock has reached its time. Records and
 * log lines show the outcome. Ending one GameRun and starting another on the same file stands for
 * closing and reopening the game, so the first must be gone before the next begins.
 */
#include "platform/notify/LocalNotificationService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/LocalTime.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Records.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "tests/support/TempDir.h"

namespace zx {
namespace {

const DateTime kStart = DateTime::FromCivil(2026, 12, 23, 21, 30, 0);

PendingNotification At(const std::string& title, DateTime when, const std::string& channel = "game_reward") {
  PendingNotification n;
  n.title = title;
  n.body = title + " body";
  n.group = channel;
  n.deliveryTime = when;
  return n;
}

// Counts matching entries, not matches, so a text that holds the part twice counts once.
int LogLinesContaining(const std::string& part) {
  int count = 0;
  for (const auto& entry : Log::Entries()) count += entry.text.find(part) != std::string::npos ? 1 : 0;
  return count;
}

// One run of the game on a preference file, starting at a given local time.
class GameRun {
public:
  GameRun(const std::string& prefsPath, DateTime start) {
    EngineOptions options;
    options.culture = "en-US";
    options.clockStart = start;
    // Opening the same path again is what gives a later run the notifications of an earlier one.
    options.prefs = SqlitePreferenceStore::Open(prefsPath);
    engine_ = std::make_unique<Engine>(std::move(options));
  }
  LocalNotificationService& service() { return *LocalNotificationService::Get(); }
  Engine& engine() { return *engine_; }

private:
  std::unique_ptr<Engine> engine_;
};

class LocalNotificationServiceTest : public ::testing::Test {
protected:
  // Declared before the path, which is made from it. The file stays for the whole test, across its
  // runs.
  testsupport::TempDir dir_;
  std::string prefs_ = dir_.File("prefs.db");
};

TEST_F(LocalNotificationServiceTest, DeliversWhenTheClockReachesTheTimeAndNotBefore) {
  GameRun run(prefs_, kStart);
  int delivered = 0;
  run.service().AddDeliveredHandler([&delivered](const PendingNotification&) { ++delivered; });
  // The later one is scheduled first, so the order of Pending has to come from the delivery times
  // and not from the calls.
  ASSERT_NE(run.service().Schedule(At("Later", kStart.AddHours(3))), nullptr);
  ASSERT_NE(run.service().Schedule(At("Soon", kStart.AddHours(1))), nullptr);
  ASSERT_EQ(run.service().Pending().size(), 2u);
  EXPECT_EQ(run.service().Pending().front().title, "Soon");  // oldest delivery first

  // One second short of the hour. The single second added below reaches the time exactly, and that
  // must be enough.
  run.engine().clock().Advance(3599);
  run.engine().Frame();
  EXPECT_EQ(Records::Count("notification", "Soon"), 0);
  run.engine().clock().Advance(1);
  run.engine().Frame();
  EXPECT_EQ(Records::Count("notification", "Soon"), 1);
  EXPECT_EQ(Records::Last("notification"), "Soon");
  EXPECT_EQ(delivered, 1);
  EXPECT_EQ(run.service().Pending().size(), 1u);
}

TEST_F(LocalNotificationServiceTest, CancelledNotificationsAreNeverDelivered) {
  GameRun run(prefs_, kStart);
  // Both are due at the same moment, so the one cancelled has to be picked out by its id.
  const int first = run.service().Schedule(At("One", kStart.AddHours(1)))->id;
  run.service().Schedule(At("Two", kStart.AddHours(1)));
  EXPECT_TRUE(run.service().Cancel(first));
  // The id is no longer pending, and a second cancel says so by returning false.
  EXPECT_FALSE(run.service().Cancel(first));
  // Two hours, an hour past both delivery times.
  run.engine().clock().Advance(7200);
  run.engine().Frame();
  EXPECT_EQ(Records::Count("notification", "One"), 0);
  EXPECT_EQ(Records::Count("notification", "Two"), 1);
  run.service().Schedule(At("Three", kStart.AddHours(9)));
  run.service().CancelAll();
  EXPECT_TRUE(run.service().Pending().empty());
}

TEST_F(LocalNotificationServiceTest, PendingNotificationsOutliveTheRunAndOneDueMeanwhileIsReportedAtTheNextStart) {
  {
    // The block ends this run and its engine before the second run opens the file.
    GameRun first(prefs_, kStart);
    first.service().Schedule(At("Today Reward", kStart.AddHours(24)));
    first.service().Schedule(At("Next Week", kStart.AddHours(24 * 6)));
  }
  // At 25 hours the first notification has been due for one hour, while the second, due at 144
  // hours, is still ahead.
  GameRun second(prefs_, kStart.AddHours(25));
  second.service();  // starts with the game
  EXPECT_EQ(Records::Count("notification", "Today Reward"), 1);
  EXPECT_EQ(LogLinesContaining("while the game was closed (due 2026-12-24T21:30:00)"), 1);
  ASSERT_EQ(second.service().Pending().size(), 1u);
  EXPECT_EQ(second.service().Pending().front().title, "Next Week");
  // Ids go on from the stored ones.
  EXPECT_GT(second.service().Schedule(At("New", kStart.AddHours(30)))->id, 2);
}

// The first run is a temporary that ends with its statement, so the notification is stored and the
// engine gone before the later run starts.
TEST_F(LocalNotificationServiceTest, OneLongOverdueAtStartExpiresInsteadOfBeingDelivered) {
  { GameRun(prefs_, kStart).service().Schedule(At("Stale", kStart.AddHours(1))); }
  // 193 hours after the start, so the notification has been due for eight days. The test above
  // shows that one hour late is still delivered.
  GameRun later(prefs_, kStart.AddHours(1 + 24 * 8));
  later.service();
  EXPECT_EQ(Records::Count("notification", "Stale"), 0);
  EXPECT_EQ(Records::Count("notification expired", "Stale"), 1);
  EXPECT_TRUE(later.service().Pending().empty());
}

TEST_F(LocalNotificationServiceTest, UnreadableStoredDataIsKeptAsideWithOneLogLine) {
  struct Case {
    const char* stored;
    std::size_t pending;
    const char* logPart;
  };
  // The first three texts are unusable as a whole and are set aside. In the last one three of four
  // entries are bad: an id that is a string, a due time that is no date, and an id too large for
  // 32 bits.
  const std::vector<Case> cases = {
      {"not json at all", 0, "unreadable; kept under LocalNotifications.unreadable"},
      {"[1, 2, 3]", 0, "unreadable; kept under LocalNotifications.unreadable"},
      {R"({"version":1,"pending":"nope"})", 0, "unreadable; kept under LocalNotifications.unreadable"},
      // Foreign entries are dropped one by one; good ones stay.
      {R"({"version":1,"pending":[{"id":"x"},{"id":4,"title":"Good","body":"","group":"game_reward",)"
       R"("due":"2027-01-01T10:00:00"},{"id":5,"title":"Bad date","due":"tomorrow"},)"
       R"({"id":99999999999,"title":"Huge id","due":"2027-01-01T10:00:00"}]})",
       1, "3 stored notification(s) were not readable"},
  };
  for (const Case& c : cases) {
    {
      // Writes the stored text directly and ends, so that the run below finds it when it starts.
      GameRun setup(prefs_, kStart);
      Prefs::SetString(LocalNotificationService::kStoreKey, c.stored);
    }
    GameRun run(prefs_, kStart);
    EXPECT_EQ(run.service().Pending().size(), c.pending) << c.stored;
    // Several cases expect the same message, so a count of one also means that log lines of
    // earlier runs are not carried over.
    EXPECT_EQ(LogLinesContaining(c.logPart), 1) << c.stored;
    if (c.pending == 0) {
      // The unreadable text must be kept exactly as it was found.
      EXPECT_EQ(Prefs::GetString(LocalNotificationService::kUnreadableKey), c.stored);
    }
    // The service goes on working.
    EXPECT_NE(run.service().Schedule(At("After", kStart.AddHours(1))), nullptr);
    run.service().CancelAll();
  }
}

TEST_F(LocalNotificationServiceTest, AClockSetBackKeepsPendingTimesAndSaysSoOnce) {
  GameRun run(prefs_, kStart);
  run.service().Schedule(At("Tomorrow", kStart.AddHours(24)));
  run.engine().Frame();
  // Two days before the start, so the notification due at 24 hours is now 72 hours away. The
  // second frame shows that the message is not repeated.
  run.engine().clock().Set(kStart.AddHours(-48));
  run.engine().Frame();
  run.engine().Frame();
  EXPECT_EQ(LogLinesContaining("the clock went back"), 1);
  EXPECT_EQ(Records::Count("notification", "Tomorrow"), 0);
  // Only when the clock reaches the time again.
  run.engine().clock().Set(kStart.AddHours(24));
  run.engine().Frame();
  // Delivered once, at its original time: the step back neither moved nor lost it.
  EXPECT_EQ(Records::Count("notification", "Tomorrow"), 1);
}

TEST_F(LocalNotificationServiceTest, RefusesMoreThanItsCapWithOneLogLine) {
  GameRun run(prefs_, kStart);
  // Fills the service exactly to its cap, and scheduling must succeed up to there. The next one is
  // refused with a null result.
  for (std::size_t i = 0; i < LocalNotificationService::kMaxPending; ++i)
    ASSERT_NE(run.service().Schedule(At("N" + std::to_string(i), kStart.AddHours(1))), nullptr);
  EXPECT_EQ(run.service().Schedule(At("One too many", kStart.AddHours(1))), nullptr);
  EXPECT_EQ(LogLinesContaining("\"One too many\" not scheduled"), 1);
}

}  // namespace
}  // namespace zx
