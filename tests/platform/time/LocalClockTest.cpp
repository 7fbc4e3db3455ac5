/*
 * Checks LocalClock in its two modes. A clock built from a moment is manual: Advance collects
 * fractions of a second and moves Now by whole seconds. A default-built clock follows the system's
 * local time and ignores Advance until Set makes it manual. The tests of the real clock take a
 * reading before and after, since the exact time cannot be known in advance.
 */
#include "platform/time/LocalClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "tests/support/ScopedEnv.h"

namespace zx {
namespace {

// Two seconds before the year ends, so advancing by 2 or more also crosses into 2027.
const DateTime kStart = DateTime::FromCivil(2026, 12, 31, 23, 59, 58);

// Sets TZ for one test and puts the previous value back afterwards.
class TimeZoneOverride {
public:
  // The C library keeps its own copy of the zone, so tzset has to run after zone_ has changed the
  // variable; members are built before this body runs.
  explicit TimeZoneOverride(const char* zone) : zone_("TZ", zone) { tzset(); }

private:
  // Declared first so it goes last: the C library rereads TZ after zone_ restored it.
  struct Reread {
    ~Reread() { tzset(); }
  } reread_;
  testsupport::ScopedEnv zone_;
};

TEST(LocalClockManual, FractionsAccumulateIntoWholeSeconds) {
  struct Case {
    const char* name;
    std::vector<double> advances;
    std::int64_t expectedSeconds;
  };
  // Ten additions of 0.1 in double give 0.9999999999999999, so cutting off the fraction of a plain
  // sum would report 0 seconds and not 1. The tolerance for such rounding has to stay small,
  // because 0.999 must still count as 0.
  const Case cases[] = {
      {"two halves", {0.5, 0.5}, 1},
      {"one half", {0.5}, 0},
      {"three quarters", {0.25, 0.25, 0.25}, 0},
      {"fraction carried past a whole step", {1.75, 0.25}, 2},
      {"ten tenths", std::vector<double>(10, 0.1), 1},
      {"one second of 60 Hz frames", std::vector<double>(60, 1.0 / 60.0), 1},
      {"one minute of 60 Hz frames", std::vector<double>(3600, 1.0 / 60.0), 60},
      {"just short of a second", {0.999}, 0},
      {"an hour at once", {3600.0}, 3600},
      {"zero", {0.0, 0.0}, 0},
  };
  for (const Case& c : cases) {
    LocalClock clock(kStart);
    for (double step : c.advances) clock.Advance(step);
    EXPECT_EQ(clock.Now() - kStart, c.expectedSeconds) << c.name;
  }
}

TEST(LocalClockManual, AnHourOfFramesLosesNoTime) {
  LocalClock clock(kStart);
  // 216000 frames. An error too small to matter over a second or a minute would build up here and
  // cost a whole second.
  for (int frame = 0; frame < 60 * 60 * 60; ++frame) clock.Advance(1.0 / 60.0);
  EXPECT_EQ(clock.Now() - kStart, 3600);
}

TEST(LocalClockManual, RefusesBackwardOrNonFiniteAdvances) {
  // 1e300 is finite and positive, but far beyond what a 64-bit count of seconds can hold.
  const double refused[] = {-1.0, -0.5, std::nan(""), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), 1e300};
  for (double step : refused) {
    LocalClock clock(kStart);
    clock.Advance(0.75);
    // Cleared right before the refused step, so an entry found afterwards comes from that step and
    // not from the advance by 0.75.
    Log::Clear();
    clock.Advance(step);
    EXPECT_FALSE(Log::Entries().empty()) << step;
    clock.Advance(0.25);
    EXPECT_EQ(clock.Now() - kStart, 1) << "the pending fraction survives a refused advance of " << step;
  }
}

TEST(LocalClockManual, SetSwitchesToManualAndDropsThePendingFraction) {
  LocalClock clock(kStart);
  clock.Advance(0.75);
  const DateTime moment = DateTime::FromCivil(2030, 6, 1, 12, 0, 0);
  clock.Set(moment);
  // Had the 0.75 survived Set, the sum of 1.25 would move the clock one second past the moment;
  // 0.5 alone leaves it in place.
  clock.Advance(0.5);
  EXPECT_TRUE(clock.IsManual());
  EXPECT_EQ(clock.Now(), moment);

  LocalClock real;
  real.Set(moment);
  EXPECT_TRUE(real.IsManual());
  EXPECT_EQ(real.Now(), moment);
}

TEST(LocalClockReal, FollowsTheSystemLocalTime) {
  // A zone far from UTC shows whether the clock reads local rather than UTC time.
  const TimeZoneOverride zone("ZXT-09:30");
  const std::time_t before = std::time(nullptr);
  const DateTime now = LocalClock::SystemNow();
  const std::time_t after = std::time(nullptr);
  const std::int64_t offset = 9 * 3600 + 30 * 60;
  EXPECT_GE(now.seconds, static_cast<std::int64_t>(before) + offset);
  EXPECT_LE(now.seconds, static_cast<std::int64_t>(after) + offset);
}

TEST(LocalClockReal, IgnoresAdvancesAndTracksTheSystem) {
  LocalClock clock;
  EXPECT_FALSE(clock.IsManual());
  const DateTime before = LocalClock::SystemNow();
  // More than a day, so if the real clock took it in, Now would land well past the reading taken
  // afterwards.
  clock.Advance(100000.0);
  const DateTime now = clock.Now();
  const DateTime after = LocalClock::SystemNow();
  EXPECT_FALSE(clock.IsManual());
  EXPECT_GE(now, before);
  EXPECT_LE(now, after);
}

}  // namespace
}  // namespace zx
