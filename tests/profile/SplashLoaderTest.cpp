/*
 * Checks the splash screen component on a small scene built by hand: it stretches its image over
 * the screen, waits four seconds of scaled time, then loads the sign-in page or the menu.
 * BuildSplash creates the objects and returns handles to them; the tests then move the engine on
 * with Frame or Advance and look at the loaded scene, the log and which handles are still alive.
 * Prefs, Time and Log are reached through static calls, so each test constructs its engine before
 * using them. The stored sign-in flag is read at the end of the wait, not at the start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "profile/SplashLoader.h"

namespace {

// A splash set up the way a scene builder does it: fields wired before the
// objects wake.
struct SplashRig {
  // These are handles and not raw pointers: they test false once their object is destroyed, so a
  // test can keep them across a scene load and ask what survived.
  zx::ObjectRef splashObject;
  zx::Ref<zx::Image> bg;
  zx::ObjectRef ads;
  zx::ObjectRef adsChild;
};

// Passing false for withBg or withAds leaves just the loader's field unset. The object itself is
// still created and returned in the rig, so a test can check that it was left untouched.
SplashRig BuildSplash(zx::World& world, bool withBg = true, bool withAds = true) {
  // The batch lasts until the function returns and holds back waking until then. Without it the
  // loader would wake as soon as it is added, before bg and adsParents are wired below.
  zx::World::Batch batch(world);
  SplashRig rig;
  zx::GameObject& splash = world.CreateObject("Splash");
  auto& loader = splash.AddComponent<SplashLoader>();
  rig.splashObject = splash;
  rig.bg = world.CreateObject("Background", &splash).AddComponent<zx::Image>();
  zx::GameObject& ads = world.CreateObject("Ads");
  rig.ads = ads;
  rig.adsChild = world.CreateObject("Service", &ads);
  if (withBg) loader.bg = rig.bg;
  if (withAds) loader.adsParents = ads;
  return rig;
}

// Matches the whole text of an entry, anywhere in the log, so other messages before or after do
// not matter.
bool LogHas(const std::string& text) {
  const auto& entries = zx::Log::Entries();
  return std::any_of(entries.begin(), entries.end(), [&](const zx::Log::Entry& e) { return e.text == text; });
}

TEST(SplashLoader, CoversTheScreenAtAnyResolution) {
  struct Size {
    int width, height;
  };
  // Landscape, portrait and a single pixel: the rectangle must equal the screen size itself, with
  // no fixed aspect ratio or minimum. One frame is enough for it to be set.
  for (Size size : {Size{1280, 720}, Size{720, 1280}, Size{2400, 1080}, Size{1080, 2400}, Size{800, 600}, Size{1, 1}}) {
    zx::EngineOptions options;
    options.screenWidth = size.width;
    options.screenHeight = size.height;
    zx::Engine engine(std::move(options));
    SplashRig rig = BuildSplash(engine.world());
    engine.Frame();
    ASSERT_TRUE(rig.bg);
    EXPECT_TRUE(rig.bg->usePixelRect);
    EXPECT_EQ(rig.bg->pixelX, 0);
    EXPECT_EQ(rig.bg->pixelY, 0);
    EXPECT_EQ(rig.bg->pixelWidth, size.width) << size.width << "x" << size.height;
    EXPECT_EQ(rig.bg->pixelHeight, size.height) << size.width << "x" << size.height;
  }
}

TEST(SplashLoader, NextSceneFollowsTheSignInRewardFlag) {
  struct Case {
    const char* flag;  // null: absent
    const char* scene;
  };
  // Just the exact lower-case "true" leads to the menu. "True" goes to the sign-in page, the same
  // as an absent key.
  const Case cases[] = {
      {nullptr, "SignInPage"}, {"true", "Menu"}, {"True", "SignInPage"}, {"false", "SignInPage"}, {"", "SignInPage"}};
  for (const Case& c : cases) {
    zx::Engine engine;
    if (c.flag) zx::Prefs::SetString("IsSignInGoogleCreditGet", c.flag);
    BuildSplash(engine.world());
    engine.Advance(4.0);
    // The extra frame gives a load requested at the very end of the wait the chance to complete.
    engine.Frame();
    EXPECT_EQ(engine.LoadedSceneName(), c.scene) << (c.flag ? c.flag : "absent");
  }
}

// The flag is stored two seconds into the four-second wait. A loader that read it on waking would
// find it absent and go to SignInPage.
TEST(SplashLoader, TheFlagIsReadWhenTheWaitEnds) {
  zx::Engine engine;
  BuildSplash(engine.world());
  engine.Advance(2.0);
  zx::Prefs::SetString("IsSignInGoogleCreditGet", "true");
  engine.Advance(2.0);
  engine.Frame();
  EXPECT_EQ(engine.LoadedSceneName(), "Menu");
}

TEST(SplashLoader, WaitsFourSecondsOfScaledTime) {
  struct Case {
    float timeScale;
    double stillWaitingAt;  // real seconds
    double loadedBy;
  };
  // The real wait is 4 divided by the time scale: 8 seconds at 0.5 and 2 seconds at 2.0. Each case
  // looks 0.1 seconds before and after that point.
  for (const Case& c : {Case{1.0f, 3.9, 4.1}, Case{0.5f, 7.9, 8.1}, Case{2.0f, 1.9, 2.1}}) {
    zx::Engine engine;
    zx::Time::SetTimeScale(c.timeScale);
    BuildSplash(engine.world());
    engine.Advance(c.stillWaitingAt);
    EXPECT_EQ(engine.LoadedSceneName(), "") << "time scale " << c.timeScale;
    // An empty scene name could also mean a load that has been requested but not finished, so the
    // pending state is checked too.
    EXPECT_FALSE(engine.IsLoadPending()) << "time scale " << c.timeScale;
    engine.Advance(c.loadedBy - c.stillWaitingAt);
    EXPECT_EQ(engine.LoadedSceneName(), "SignInPage") << "time scale " << c.timeScale;
  }
}

TEST(SplashLoader, TimeScaleZeroHoldsTheSplash) {
  zx::Engine engine;
  BuildSplash(engine.world());
  // One frame at normal speed lets the splash begin its wait before time is frozen. The 60 real
  // seconds that follow then add nothing to it.
  engine.Frame();
  zx::Time::SetTimeScale(0);
  engine.Advance(60.0);
  EXPECT_EQ(engine.LoadedSceneName(), "");
  zx::Time::SetTimeScale(1);
  engine.Advance(4.0);
  EXPECT_EQ(engine.LoadedSceneName(), "SignInPage");
}

// A scene load destroys the splash and its image, while the ads object wired into adsParents is
// kept together with its child.
TEST(SplashLoader, AdsObjectOutlivesSceneLoadsAndTheSplashDoesNot) {
  zx::Engine engine;
  SplashRig rig = BuildSplash(engine.world());
  engine.Advance(4.1);
  ASSERT_EQ(engine.LoadedSceneName(), "SignInPage");
  EXPECT_TRUE(rig.ads);
  EXPECT_TRUE(rig.adsChild) << "the ads object keeps its children";
  EXPECT_FALSE(rig.splashObject);
  EXPECT_FALSE(rig.bg);

  // A second load shows that the ads object is kept for good and not just through the change away
  // from the splash.
  engine.LoadScene("Menu");
  engine.Frame();
  ASSERT_EQ(engine.LoadedSceneName(), "Menu");
  EXPECT_TRUE(rig.ads);
  EXPECT_TRUE(rig.adsChild);
}

TEST(SplashLoader, MissingFieldsAreLoggedAndTheSplashStillMovesOn) {
  struct Case {
    bool withBg, withAds;
    const char* logLine;
  };
  const Case cases[] = {
      {false, true, "SplashLoader: no splash image is set"},
      {true, false, "SplashLoader: no ads object is set"},
  };
  for (const Case& c : cases) {
    zx::Engine engine;
    SplashRig rig = BuildSplash(engine.world(), c.withBg, c.withAds);
    engine.Frame();
    EXPECT_TRUE(LogHas(c.logLine)) << c.logLine;
    // The image exists in both cases, but the loader can reach it only through its bg field, so
    // without the wiring usePixelRect stays false.
    EXPECT_EQ(rig.bg->usePixelRect, c.withBg);
    engine.Advance(4.0);
    EXPECT_EQ(engine.LoadedSceneName(), "SignInPage") << c.logLine;
    EXPECT_EQ(static_cast<bool>(rig.ads), c.withAds) << "an unmarked ads object goes with the first scene";
  }
}

}  // namespace
