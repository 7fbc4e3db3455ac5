/*
 * Drives a ToastTimer through a made-up clock: Observe takes a toast number, its text and the
 * time, and Current and Opacity are then asked about chosen moments. A higher number means a newer
 * toast, and 0 means there is none.
 */
#include "platform/render/ToastTimer.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

TEST(ToastTimer, ShowsTheNewestToastForAWhileAfterItAppears) {
  ToastTimer timer;
  timer.Observe(0, "", 1.0);
  EXPECT_FALSE(timer.Current(1.0));
  timer.Observe(1, "Saved", 2.0);
  EXPECT_EQ(timer.Current(2.0), "Saved");
  timer.Observe(1, "Saved", 4.0);  // the same toast, seen again: its time runs on
  EXPECT_EQ(timer.Current(4.4), "Saved");
  // Had the second sighting at 4.0 restarted the time, the toast would still be up here. The end
  // itself no longer counts as shown.
  EXPECT_FALSE(timer.Current(2.0 + ToastTimer::kShowSeconds));
}

TEST(ToastTimer, ANewerToastReplacesTheShownOneAndRestartsTheTime) {
  ToastTimer timer;
  timer.Observe(1, "first", 0.0);
  timer.Observe(3, "third", 2.0);  // two came in one frame: the newest wins
  EXPECT_EQ(timer.Current(4.0), "third");
  // This is 2.6 seconds after "third" came, so the show time is at most that, and the first test
  // needs it to be over 2.4.
  EXPECT_FALSE(timer.Current(4.6));
}

TEST(ToastTimer, ToastsThatExistedBeforeTheFirstLookAreShown) {
  ToastTimer timer;
  timer.Observe(2, "Welcome back", 0.0);
  EXPECT_EQ(timer.Current(0.1), "Welcome back");
}

TEST(ToastTimer, ClearedRecordsOrAClockThatWentBackEndTheToast) {
  ToastTimer cleared;
  cleared.Observe(2, "old", 5.0);
  cleared.Observe(0, "", 5.1);
  EXPECT_FALSE(cleared.Current(5.1));
  // The number 1 is lower than the 2 seen earlier, yet it counts as new, because the 0 in between
  // made the timer forget the old number.
  cleared.Observe(1, "new run", 5.2);
  EXPECT_EQ(cleared.Current(5.2), "new run");

  ToastTimer restarted;
  restarted.Observe(1, "old", 10.0);
  EXPECT_FALSE(restarted.Current(0.0));
}

TEST(ToastTimer, FadesOutAtTheEnd) {
  ToastTimer timer;
  timer.Observe(1, "Saved", 0.0);
  EXPECT_FLOAT_EQ(timer.Opacity(1.0), 1.0f);
  // Half of the fade is left at this moment, so a straight fade stands at 0.5.
  const double midFade = ToastTimer::kShowSeconds - ToastTimer::kFadeSeconds / 2;
  EXPECT_NEAR(timer.Opacity(midFade), 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(timer.Opacity(ToastTimer::kShowSeconds + 1), 0.0f);
}

}  // namespace
}  // namespace zx
