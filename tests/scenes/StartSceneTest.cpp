/*
 * Checks the scene the platform opens first, from its objects and their links to the hand-over to
 * the next scene. The tests build an engine, call Launch to load that scene, move time on with
 * Frame or Advance where needed, and then look at the world, the preferences or the loaded scene's
 * name. Tests of the stored settings share a recording store with the engine, so reads and writes
 * can be inspected afterwards. The ads object is expected to outlast the scene, and later loads
 * must neither destroy nor double it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/PrefSetUpManager.h"
#include "profile/SplashLoader.h"
#include "services/JAllCalls.h"
#include "tests/profile/RecordingPreferenceStore.h"

namespace {

using Shared = RecordingPreferenceStore::Shared;

std::vector<std::string> RootNames(const zx::World& world) {
  std::vector<std::string> names;
  for (const zx::GameObject* root : world.roots()) names.push_back(root->name());
  return names;
}

// Gives -1 for a missing name, which keeps the order checks honest: a root that is absent fails
// its comparison instead of passing as an early one.
std::ptrdiff_t IndexOf(const std::vector<std::string>& names, const std::string& name) {
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : it - names.begin();
}

TEST(StartScene, IsWhatThePlatformOpensFirst) {
  EXPECT_EQ(zx::SceneRegistry::FirstScene(), "Start");
  zx::Engine engine;
  engine.Launch();
  EXPECT_EQ(engine.LoadedSceneName(), "Start");
}

TEST(StartScene, HoldsSetupSplashLoaderAndAdsInThatOrder) {
  zx::Engine engine;
  engine.Launch();
  const auto names = RootNames(engine.world());
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "PrefSetUp");
  const auto canvas = IndexOf(names, "SplashCanvas");
  const auto loader = IndexOf(names, "SplashLoader");
  const auto ads = IndexOf(names, "AdsParent");
  // Index 0 is already taken by PrefSetUp, so the canvas has to come later; a missing canvas gives
  // -1 and fails here too.
  EXPECT_GT(canvas, 0);
  EXPECT_GT(loader, canvas);
  EXPECT_GT(ads, loader);
}

TEST(StartScene, SplashLoaderIsWiredToTheSplashAndTheAdsObject) {
  zx::Engine engine;
  engine.Launch();
  zx::World& world = engine.world();
  zx::GameObject* setUp = world.Find("PrefSetUp");
  ASSERT_NE(setUp, nullptr);
  EXPECT_NE(setUp->GetComponent<PrefSetUpManager>(), nullptr);

  zx::GameObject* canvas = world.Find("SplashCanvas");
  ASSERT_NE(canvas, nullptr);
  EXPECT_NE(canvas->GetComponent<zx::Canvas>(), nullptr);
  zx::GameObject* splash = world.Find("SplashCanvas/Splash");
  ASSERT_NE(splash, nullptr);

  zx::GameObject* loaderObject = world.Find("SplashLoader");
  ASSERT_NE(loaderObject, nullptr);
  const SplashLoader* loader = loaderObject->GetComponent<SplashLoader>();
  ASSERT_NE(loader, nullptr);
  // Identity is compared, not just presence: the loader must point at the very image and ads
  // object found in this world.
  EXPECT_EQ(loader->bg.get(), splash->GetComponent<zx::Image>());
  EXPECT_EQ(loader->adsParents.get(), world.Find("AdsParent"));

  zx::GameObject* facadeObject = world.Find("AdsParent/JAllCalls");
  ASSERT_NE(facadeObject, nullptr);
  EXPECT_EQ(JAllCalls::instance.get(), facadeObject->GetComponent<JAllCalls>());
}

TEST(StartScene, SplashShowsTheTitleOverItsBackdrop) {
  zx::Engine engine;
  engine.Launch();
  zx::GameObject* canvas = engine.world().Find("SplashCanvas");
  ASSERT_NE(canvas, nullptr);
  const auto labels = canvas->GetComponentsInChildren<zx::Text>();
  const auto title =
      std::find_if(labels.begin(), labels.end(), [](const zx::Text* t) { return t->text == "ZENTHAROX"; });
  ASSERT_NE(title, labels.end());
  EXPECT_GT((*title)->fontSize, 60) << "the title is the big text of the splash";
  EXPECT_GE(labels.size(), 2u) << "a subtitle goes with the title";
  // Drawn in scene order: the backdrop must come before the texts over it.
  const auto objects = engine.world().AllObjects();
  // Positions in the list stand for drawing order. A backdrop that is not found gives end(), which
  // is not less than the title's place, so the comparison fails then as well.
  const auto backdrop = std::find(objects.begin(), objects.end(), engine.world().Find("SplashCanvas/Splash"));
  const auto titleObject = std::find(objects.begin(), objects.end(), &(*title)->gameObject());
  EXPECT_LT(backdrop, titleObject);
}

TEST(StartScene, FirstLaunchSetupTouchesTheStoreBeforeAnythingElse) {
  auto store = std::make_shared<Shared>();
  // The clock is fixed at 21:30:00 on 23 December 2026, which is where the expected DailyReward
  // text "12/23/2026 9:30:00 PM" comes from.
  zx::Engine engine(OptionsWithStore(store, zx::DateTime::FromCivil(2026, 12, 23, 21, 30, 0)));
  engine.Launch();
  engine.Frame();
  ASSERT_FALSE(store->reads.empty());
  EXPECT_EQ(store->reads.front(), "FirstTime");
  ASSERT_GE(store->writes.size(), 2u);
  EXPECT_EQ(store->writes.front(), "FirstTime");
  EXPECT_EQ(zx::Prefs::GetString("Sound"), "On");
  EXPECT_EQ(zx::Prefs::GetString("DailyReward"), "12/23/2026 9:30:00 PM");
}

TEST(StartScene, LaterLaunchKeepsThePlayersSettings) {
  auto store = std::make_shared<Shared>();
  // A stored FirstTime of 1 marks a returning player. Setup must then leave Sound and Music at
  // "Off" and not write FirstTime again.
  store->values.Write("FirstTime", std::int32_t{1});
  store->values.Write("Sound", std::string("Off"));
  store->values.Write("Music", std::string("Off"));
  zx::Engine engine(OptionsWithStore(store));
  engine.Launch();
  // Five seconds run past the four-second splash, so the opening of the next scene is covered by
  // the checks as well.
  engine.Advance(5.0);
  EXPECT_EQ(zx::Prefs::GetString("Sound"), "Off");
  EXPECT_EQ(zx::Prefs::GetString("Music"), "Off");
  EXPECT_EQ(std::count(store->writes.begin(), store->writes.end(), "FirstTime"), 0);
}

TEST(StartScene, SplashOpensTheNextSceneAfterFourSeconds) {
  struct Case {
    const char* signInRewardFlag;  // null: absent
    const char* nextScene;
  };
  // The flag is matched with its exact case: "true" leads to the menu, while "True" counts the
  // same as no flag and leads to the sign-in page.
  const Case cases[] = {{nullptr, "SignInPage"}, {"true", "Menu"}, {"True", "SignInPage"}};
  for (const Case& c : cases) {
    const char* label = c.signInRewardFlag ? c.signInRewardFlag : "absent";
    zx::Engine engine;
    // Written before Launch, so the flag is in place by the time the splash chooses the next
    // scene.
    if (c.signInRewardFlag) zx::Prefs::SetString("IsSignInGoogleCreditGet", c.signInRewardFlag);
    engine.Launch();
    engine.Advance(3.9);
    EXPECT_EQ(engine.LoadedSceneName(), "Start") << label;
    // 3.9 and 0.1 add up to the full four seconds; the extra frame after them lets the scene
    // change take effect before the name is read.
    engine.Advance(0.1);
    engine.Frame();
    EXPECT_EQ(engine.LoadedSceneName(), c.nextScene) << label;
  }
}

TEST(StartScene, TimeScaleZeroHoldsTheSplash) {
  zx::Engine engine;
  engine.Launch();
  zx::Time::SetTimeScale(0);
  // Thirty seconds at scale zero must add nothing to the splash's wait, so a further 4.1 seconds
  // at scale one are needed before the scene changes.
  engine.Advance(30.0);
  EXPECT_EQ(engine.LoadedSceneName(), "Start");
  zx::Time::SetTimeScale(1);
  engine.Advance(4.1);
  EXPECT_EQ(engine.LoadedSceneName(), "SignInPage");
}

TEST(StartScene, AdsObjectLivesForTheWholeRun) {
  zx::Engine engine;
  engine.Launch();
  zx::World& world = engine.world();
  // References taken before the first scene change follow these particular objects. If a later
  // scene destroyed them and made others of the same name, the references would show it where a
  // search by name would not.
  const zx::ObjectRef ads = world.Find("AdsParent");
  const zx::Ref<JAllCalls> facade = JAllCalls::instance;
  ASSERT_TRUE(ads);
  ASSERT_TRUE(facade);

  engine.Advance(4.1);
  ASSERT_EQ(engine.LoadedSceneName(), "SignInPage");
  for (const char* gone : {"PrefSetUp", "SplashCanvas", "SplashLoader"})
    EXPECT_EQ(world.Find(gone, true), nullptr) << gone << " belongs to the first scene only";

  // Menu comes twice so that going back to a scene already visited is covered too.
  for (const char* scene : {"Menu", "InGame", "Menu", "Game"}) {
    engine.LoadScene(scene);
    engine.Frame();
    ASSERT_EQ(engine.LoadedSceneName(), scene);
    EXPECT_TRUE(ads) << "after loading " << scene;
    EXPECT_TRUE(JAllCalls::instance == facade) << "the same facade after loading " << scene;
    EXPECT_TRUE(JAllCalls::instance) << scene;
    EXPECT_EQ(world.FindAll("AdsParent", true).size(), 1u) << "no scene creates the ads object again";
    EXPECT_EQ(world.FindObjectsOfType<JAllCalls>(true).size(), 1u) << scene;
  }
}

TEST(StartScene, SplashFillsTheScreenReportedAtStart) {
  struct Size {
    int width, height;
  };
  // Landscape, portrait and a larger screen: the splash has to take its pixel size from the
  // options given to each engine, not from one fixed size.
  for (Size size : {Size{1280, 720}, Size{720, 1280}, Size{1920, 1080}}) {
    zx::EngineOptions options;
    options.screenWidth = size.width;
    options.screenHeight = size.height;
    zx::Engine engine(std::move(options));
    engine.Launch();
    engine.Frame();
    zx::GameObject* splash = engine.world().Find("SplashCanvas/Splash");
    ASSERT_NE(splash, nullptr);
    const zx::Image* image = splash->GetComponent<zx::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->usePixelRect);
    EXPECT_EQ(image->pixelX, 0);
    EXPECT_EQ(image->pixelY, 0);
    EXPECT_EQ(image->pixelWidth, size.width);
    EXPECT_EQ(image->pixelHeight, size.height);
  }
}

}  // namespace
