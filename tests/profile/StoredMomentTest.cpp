// Moments stored as text: read back whatever culture wrote them.
#include "profile/StoredMoment.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/LocalTime.h"
#include "platform/core/Prefs.h"
#include "platform/time/Culture.h"
#include "tests/support/QuietOptions.h"

namespace {

TEST(StoredMoment, ReadsTheCurrentCultureIsoAndOtherCultures) {
  zx::Engine engine(zx::testsupport::QuietOptions());
  // Day 23 cannot be a month, so day-first and month-first texts of this date cannot be mistaken
  // for each other.
  const zx::DateTime moment = zx::DateTime::FromCivil(2026, 12, 23, 21, 30, 0);
  EXPECT_EQ(StoredMoment::Parse(zx::LocalTime::ToCultureText(moment)), moment);
  EXPECT_EQ(StoredMoment::Parse("2026-12-23T21:30:00"), moment);
  // Each text is written in the named culture but parsed under the engine's own.
  for (const char* culture : {"de-DE", "fr-FR", "ja-JP", "ru-RU", "en-GB", "pt-BR"}) {
    const std::string foreign = zx::Culture(culture).FormatGeneral(moment);
    EXPECT_EQ(StoredMoment::Parse(foreign), moment) << culture << ": " << foreign;
  }
  // Unreadable text comes back as nullopt, so callers must handle a missing moment.
  EXPECT_EQ(StoredMoment::Parse(""), std::nullopt);
  EXPECT_EQ(StoredMoment::Parse("tomorrow"), std::nullopt);
}

TEST(StoredMoment, WriteThenReadGivesTheMomentBack) {
  zx::Engine engine(zx::testsupport::QuietOptions());
  // 2 January could also be read as 1 February. The round trip holds because the text is stored in
  // the current culture's form and read back under the same culture.
  const zx::DateTime moment = zx::DateTime::FromCivil(2027, 1, 2, 3, 4, 5);
  StoredMoment::Write("NextGift", moment);
  EXPECT_EQ(zx::Prefs::GetString("NextGift"), zx::LocalTime::ToCultureText(moment));
  EXPECT_EQ(StoredMoment::Read("NextGift"), moment);
  EXPECT_EQ(StoredMoment::Read("NoSuchKey"), std::nullopt);
}

}  // namespace
