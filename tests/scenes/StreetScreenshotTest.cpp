// The street of a level of each map in a window: the sky shades from its top
// colour down towards the horizon, the skyline and the shop fronts change
// with the map, and the night's towers have lit windows. Read back from
// screenshots taken under a virtual X server.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "scenes/levels/LevelCamera.h"
#include "scenes/levels/StreetPalette.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/PlayInWindow.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempDir.h"
#include "tests/support/XvfbServer.h"

namespace zx::apptest {
namespace {

using testsupport::Rgb;
using testsupport::Screenshot;

constexpr int kWidth = 1280, kHeight = 720;
// Above the shop fronts at rest: where the sky and the skyline show.
constexpr int kSkyRows = 130;

Rgb Of(zx::Color c) { return testsupport::ToRgb(c.r, c.g, c.b); }
// The colour as the theme's grade shows it.
Rgb Of(zx::Color c, const zx::ColorGrade& grade) { return Of(grade.Apply(c)); }

// Where a pixel lies on the sky's gradient (0 at the top colour, 1 at the
// bottom one), or a negative number when it is no colour of the gradient.
float OnGradient(Rgb p, Rgb top, Rgb bottom) {
  const float d[3] = {float(bottom.r - top.r), float(bottom.g - top.g), float(bottom.b - top.b)};
  const float v[3] = {float(p.r - top.r), float(p.g - top.g), float(p.b - top.b)};
  const float length = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
  const float t = (v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / length;
  if (t < -0.02f || t > 1.02f) return -1;
  float off = 0;
  for (int i = 0; i < 3; ++i) off += (v[i] - t * d[i]) * (v[i] - t * d[i]);
  return std::sqrt(off) <= 2.5f ? t : -1;
}

struct SkyReading {
  int pixels = 0;
  float upperShare = 0, lowerShare = 0;  // mean place on the gradient in the upper and lower half of the rows
};

// The sky's pixels in the top rows, away from the hero's bar and the pause button.
SkyReading ReadSky(const Screenshot& shot, const StreetPalette& palette, const zx::ColorGrade& grade) {
  SkyReading out;
  double sums[2] = {0, 0};
  int counts[2] = {0, 0};
  for (int y = 0; y < kSkyRows; ++y)
    for (int x = 420; x < 1160; ++x) {
      const float t = OnGradient(shot.At(x, y), Of(palette.skyTop, grade), Of(palette.skyBottom, grade));
      if (t < 0) continue;
      const int half = y < kSkyRows / 2 ? 0 : 1;
      sums[half] += t;
      ++counts[half];
    }
  out.pixels = counts[0] + counts[1];
  out.upperShare = counts[0] ? static_cast<float>(sums[0] / counts[0]) : 0;
  out.lowerShare = counts[1] ? static_cast<float>(sums[1] / counts[1]) : 0;
  return out;
}

class StreetScreenshot : public ::testing::Test {
protected:
  // A returning player's level `level` after three seconds in the window.
  Screenshot Shoot(int level) {
    const std::string prefs = dir_.File("prefs" + std::to_string(level) + ".db");
    const std::string shot = dir_.File("street" + std::to_string(level) + ".png");
    const auto setup = testsupport::ChildProcess::Run(
        ZX_EXECUTABLE, {"drive", "--prefs", prefs, "--culture", "en-US"},
        "setpref int FirstTime 1\nsetpref int Level " + std::to_string(level) +
            "\nsetpref int CurrentPlayerNo 1\nsetpref int HelpShowed 1\n");
    EXPECT_EQ(setup.status, 0) << setup.err;
    const auto play = testsupport::PlayInWindow(xvfb_, {"--prefs", prefs, "--culture", "en-US", "--seed", "1", "--scene",
                                                        "InGame", "--screenshot", shot, "--after", "3"});
    EXPECT_EQ(play.status, 0) << play.out << play.err;
    return Screenshot::Load(shot);
  }

  void SetUp() override {
    if (!xvfb_.installed()) GTEST_SKIP() << xvfb_.problem();
    ASSERT_TRUE(xvfb_.running()) << xvfb_.problem();
  }

  testsupport::XvfbServer xvfb_{kWidth, kHeight};
  testsupport::TempDir dir_;
};

TEST_F(StreetScreenshot, EachMapHasItsSkyGradientSkylineAndShops) {
  const Screenshot day = Shoot(6), night = Shoot(20);
  ASSERT_EQ(day.width(), kWidth);
  ASSERT_EQ(night.width(), kWidth);
  const StreetPalette& downtown = StreetPalette::ForMap(1);
  const StreetPalette& neon = StreetPalette::ForMap(2);
  // Every colour of the level's picture goes through its theme's grade.
  const zx::ColorGrade dayGrade = LevelCamera::kDayGrade, nightGrade = LevelCamera::kNightGrade;

  // The sky shows between and over the towers, lighter towards the horizon.
  for (const auto& [shot, palette, grade, name] : {std::tuple{&day, &downtown, &dayGrade, "day"},
                                                   std::tuple{&night, &neon, &nightGrade, "night"}}) {
    const SkyReading sky = ReadSky(*shot, *palette, *grade);
    EXPECT_GT(sky.pixels, 3000) << name;
    EXPECT_GT(sky.lowerShare, sky.upperShare + 0.03f) << name << ": a gradient, not one colour";
  }
  // The day's sky is no colour of the night's, and the other way round.
  EXPECT_LT(ReadSky(day, neon, dayGrade).pixels, 300);
  EXPECT_LT(ReadSky(night, downtown, nightGrade).pixels, 300);

  // Lit tower windows by night only, in the skyline's two colours.
  const auto litWindows = [](const Screenshot& s, const StreetPalette& p, const zx::ColorGrade& grade) {
    return s.CountNear(0, 0, kWidth, kSkyRows, Of(p.skylineLit, grade), 6) +
           s.CountNear(0, 0, kWidth, kSkyRows, Of(p.skylineLitCool, grade), 6);
  };
  EXPECT_GT(litWindows(night, neon, nightGrade), 150);
  EXPECT_EQ(litWindows(day, neon, dayGrade), 0);

  // The shop fronts: the pavement in front of them in each map's stone.
  const auto pavement = [](const Screenshot& s, const StreetPalette& p, const zx::ColorGrade& grade) {
    return s.CountNear(0, 380, kWidth, 480, Of(p.pavement, grade), 8);
  };
  // By day under the evening theme's warm equator light (1, 0.97, 0.93).
  const Rgb dayStone = Of({downtown.pavement.r, downtown.pavement.g * 0.97f, downtown.pavement.b * 0.93f, 1}, dayGrade);
  EXPECT_GT(day.CountNear(0, 380, kWidth, 480, dayStone, 8), 20000) << day.At(100, 420);
  EXPECT_EQ(pavement(day, neon, dayGrade), 0);
  // By night under the dark blue ambient light (brighter in the lamps' pools).
  const zx::Color n = LevelCamera::kNight;
  const Rgb nightStone = Of({neon.pavement.r * n.r, neon.pavement.g * n.g, neon.pavement.b * n.b, 1}, nightGrade);
  EXPECT_GT(night.CountNear(0, 380, kWidth, 480, nightStone, 8), 20000) << night.At(100, 440);
}

}  // namespace
}  // namespace zx::apptest
