// The facade's ad requests, the random delay before an ad decision, and the
// forwards to services and pages that may be absent.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/core/ClassDB.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Records.h"
#include "platform/core/Time.h"
#include "platform/driver/Driver.h"
#include "services/JAds.h"
#include "services/JAllCalls.h"
#include "services/JNotification.h"

namespace {

// Length of one headless frame. A decision is noticed only after a whole frame has run, so it may
// be seen up to this much later than the drawn delay.
constexpr double kFrame = zx::Engine::kHeadlessFrame;

// An engine with the facade on a persistent object, as the splash leaves it.
class FacadeWorld {
public:
  // Builds the world in the constructor body because facade_ can only be taken once engine_ and
  // its world exist. The seed makes a random delay repeatable, and withToasts set to false leaves
  // out the notification component so that a test can see the facade work without it.
  explicit FacadeWorld(std::uint64_t seed = 0, bool withToasts = true) : engine_(Options(seed)) {
    zx::World& world = engine_.world();
    zx::GameObject& ads = world.CreateObject("AdsParent");
    facade_ = &world.CreateObject("JAllCalls", &ads).AddComponent<JAllCalls>();
    if (withToasts) world.CreateObject("JNotification", &ads).AddComponent<JNotification>();
    // The parent is marked, and the facade below it survives a scene load with it. The
    // scene-change and sign-in tests would lose their facade without this.
    world.DontDestroyOnLoad(ads);
  }

  zx::Engine& engine() { return engine_; }
  JAllCalls& facade() { return *facade_; }

private:
  static zx::EngineOptions Options(std::uint64_t seed) {
    zx::EngineOptions options;
    options.seed = seed;
    return options;
  }
  zx::Engine engine_;
  // Not owned: it points to a component inside engine_'s world and is good only while that object
  // lives.
  JAllCalls* facade_;
};

// Game time at which the "show:" record of `page` appeared, stepping frame by frame.
double TimeTheAdDecisionCame(zx::Engine& engine, const std::string& page, double limit) {
  // Checks after each frame, so the result is the time of the first frame that shows the record,
  // not the exact end of the delay. If the limit passes first, the result is -1, which also fails
  // the caller's lower bound.
  while (zx::Time::timeExact() < limit) {
    engine.Frame();
    if (zx::Records::Count("ad", "show:" + page) > 0) return zx::Time::timeExact();
  }
  return -1;
}

TEST(JAllCallsAdDelay, ZeroDelayReachesTheDecisionOnTheNextFrame) {
  FacadeWorld game;
  game.engine().Frame();
  // Even a delay drawn between 0 and 0 waits for a frame, so callers can count on nothing being
  // decided inside the call itself.
  game.facade().ShowAdAt("loading", 0, 0);
  EXPECT_EQ(zx::Records::Count("ad", "show:loading"), 0) << "not in the same frame";
  game.engine().Frame();
  EXPECT_EQ(zx::Records::Recent("ad"), std::vector<std::string>{"show:loading"});
}

TEST(JAllCallsAdDelay, DrawsTheDelayWithinItsBounds) {
  std::set<double> arrivals;
  // Each seed gets a new engine with empty records, which is why the count can be exactly 1 on
  // every pass. With a fixed delay all twelve runs would arrive at the same time and the set would
  // hold one entry.
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    FacadeWorld game(seed);
    game.facade().ShowAdAt("menu", 1.45f, 1.65f);
    const double arrived = TimeTheAdDecisionCame(game.engine(), "menu", 3);
    // The bounds go in as floats and are compared as doubles, so 1e-6 takes up the rounding. The
    // upper bound also allows one frame: a delay of 1.65 may end just after a frame and be seen on
    // the next.
    EXPECT_GE(arrived, 1.45 - 1e-6) << "seed " << seed;
    EXPECT_LE(arrived, 1.65 + kFrame + 1e-6) << "seed " << seed;
    EXPECT_EQ(zx::Records::Count("ad", "show:menu"), 1) << "one decision per request";
    arrivals.insert(arrived);
  }
  EXPECT_GT(arrivals.size(), 1u) << "the delay is drawn, not fixed";
}

TEST(JAllCallsAdDelay, WaitsInGameTime) {
  FacadeWorld game;
  game.facade().ShowAdAt("menu", 0.5f, 0.5f);
  // With the scale at 0, the two seconds advanced are four times the 0.5 delay and still must not
  // end it. After the scale returns to 1, 0.6 covers the full delay with a little room for frame
  // steps.
  zx::Time::SetTimeScale(0);
  game.engine().Advance(2);
  EXPECT_EQ(zx::Records::Count("ad", "show:menu"), 0) << "a paused game holds the decision";
  zx::Time::SetTimeScale(1);
  game.engine().Advance(0.6);
  EXPECT_EQ(zx::Records::Count("ad", "show:menu"), 1);
}

TEST(JAllCallsAdDelay, TheRoutineOnTheFacadeOutlivesTheScene) {
  FacadeWorld game;
  game.facade().ShowAdAt("levelSel", 0.45f, 0.45f);
  // The scene changes while the 0.45 delay is still running. The routine belongs to the facade on
  // the persistent object, so it carries on and the decision arrives within the 0.6 advanced.
  game.engine().LoadScene("Menu");
  game.engine().Advance(0.6);
  EXPECT_EQ(zx::Records::Count("ad", "show:levelSel"), 1);
}

TEST(JAllCallsAdDelay, ShowAdMakesTheRoutineForTheCallerToStart) {
  FacadeWorld game;
  // Unlike ShowAdAt, this only hands back the routine. The half second advanced next would be
  // ample for a zero delay, so the missing record shows that the routine has not started.
  zx::Routine routine = game.facade().ShowAd("upgrade", 0, 0);
  game.engine().Advance(0.5);
  EXPECT_EQ(zx::Records::Count("ad", "show:upgrade"), 0) << "nothing happens until it is started";
  // Starting takes the routine over by move, so the local variable must not be used again.
  game.facade().StartCoroutine(std::move(routine));
  game.engine().Frame();
  EXPECT_EQ(zx::Records::Count("ad", "show:upgrade"), 1);
}

// Without the ad services every ad request is kept as one "ad" record.
TEST(JAllCallsAds, EachRequestIsRecordedWhileTheAdServicesAreAbsent) {
  struct Case {
    const char* operation;
    const char* record;
  };
  const Case cases[] = {
      {"ShowLoadingAds", "loading"},           {"ShowDirectAds", "direct"},
      {"ShowBanner", "banner show"},           {"HideBanner", "banner hide"},
      {"GiveRewards", "rewarded"},             {"ShowRewardedAdGoolge", "rewarded:google"},
      {"ShowRewardedAdChartboost", "rewarded:google"}, {"ShowCSmallBanner", "smallbanner"},
      {"ShowBigAd", "bigad"},                  {"ShowMoreGames", "moregames"},
      {"ShowExitPage", "exitpage"},            {"ShowExitPage2", "exitpage2"},
      {"ShowFreeCredit", "freecredit"},        {"HideAll", "hideall"},
  };
  for (const Case& c : cases) {
    // A new world for each row keeps earlier records out, so the whole "ad" list can be compared
    // with a single expected entry.
    FacadeWorld game;
    std::string error;
    // The operation is looked up by name with no arguments. ASSERT ends the test at the first name
    // that cannot be called, with the error text in the message.
    ASSERT_TRUE(zx::ClassDB::Get().Call(game.facade(), c.operation, {}, nullptr, &error)) << c.operation << error;
    EXPECT_EQ(zx::Records::Recent("ad"), std::vector<std::string>{c.record}) << c.operation;
  }
}

TEST(JAllCallsAds, AdsAreNotDisabledWithoutThePlacementPolicy) {
  FacadeWorld game;
  EXPECT_FALSE(game.facade().IsAdsDisable());
}

TEST(JAllCallsAds, RateOpensTheGamesStorePage) {
  FacadeWorld game;
  game.facade().OnRate();
  // The market: scheme asks Android for its store app instead of a web page.
  EXPECT_EQ(zx::Records::Recent("url"), std::vector<std::string>{"market://details?id=com.zentharox.beatemup"});
}

TEST(JAllCallsServices, WithoutGameServicesNothingIsSignedInOrShown) {
  FacadeWorld game;
  // Counted after the world is built, so lines logged during setup do not matter and only the
  // calls below could change the number.
  const std::size_t logLines = zx::Log::Entries().size();
  EXPECT_FALSE(game.facade().IsConnectedWithGoogle());
  game.facade().SignInGoogle();
  game.facade().ShowLeaderboard();
  game.facade().ShowAchivements();
  game.facade().SubmitScore(120);
  game.facade().UnlockAchivments(3);
  for (const char* kind : {"ad", "url", "toast", "share", "scene"})
    EXPECT_TRUE(zx::Records::Recent(kind).empty()) << kind;
  EXPECT_EQ(zx::Log::Entries().size(), logLines) << "an absent service is not an error";
}

TEST(JAllCallsServices, SignInSuccessMovesTheSignInPageOn) {
  FacadeWorld game;
  // The frame after the load lets the page be there before the callback arrives, and the frame
  // after the callback lets the scene change take place.
  game.engine().LoadScene("SignInPage");
  game.engine().Frame();
  game.facade().CallBackSignInGoogle();
  game.engine().Frame();
  EXPECT_EQ(game.engine().LoadedSceneName(), "Menu");
}

TEST(JAllCallsServices, SignInSuccessWithoutPagesDoesNothing) {
  // No scene is loaded here, so the callback finds no sign-in page to move on and must not ask for
  // a scene by itself.
  FacadeWorld game;
  game.facade().CallBackSignInGoogle();
  game.engine().Frame();
  EXPECT_TRUE(zx::Records::Recent("scene").empty());
}

TEST(JAllCallsSocial, ShareAsksForTheShareSheetAndTheSocialPageOpens) {
  FacadeWorld game;
  game.facade().Share();
  game.facade().OnWhatsAppShare();
  // Both calls end in the same kind of record, one each, which gives 2.
  EXPECT_EQ(zx::Records::Count("share", "sheet"), 2);
  game.facade().LikeFBPage();
  EXPECT_EQ(zx::Records::Recent("url"), std::vector<std::string>{JAds::facebookPage});
  EXPECT_FALSE(game.facade().IsConnectedWithFacebook());
  EXPECT_EQ(game.facade().GetFbProfileImage(), "");
}

TEST(JAllCallsToasts, GoThroughTheNotificationComponentWhenItIsThere) {
  {
    FacadeWorld game;
    game.facade().ToastMessage("Progress saved");
    EXPECT_EQ(zx::Records::Recent("toast"), std::vector<std::string>{"Progress saved"});
  }
  // The first engine is gone at the end of the block above, so its toast record cannot be mistaken
  // for one from this world.
  FacadeWorld silent(0, false);
  silent.facade().ToastMessage("Progress saved");
  EXPECT_TRUE(zx::Records::Recent("toast").empty());
}

// Every operation of the facade answers by name, as the driver reaches it.
TEST(JAllCallsByDriver, EveryOperationAnswersByName) {
  zx::Driver driver([] { return std::make_unique<zx::Engine>(); });
  ASSERT_EQ(driver.Execute("launch"), "null");
  const char* const lines[] = {
      "call JAllCalls ShowAdAt menu 0 0", "call JAllCalls ShowAd menu 0 0", "call JAllCalls IsAdsDisable",
      "call JAllCalls SignInGoogle", "call JAllCalls CallBackSignInGoogle", "call JAllCalls SubmitScore 10",
      "call JAllCalls UnlockAchivments 1", "call JAllCalls SignOutGoogle", "call JAllCalls ResetAllAchivements",
      "call JAllCalls ShowGPlus", "call JAllCalls HideGPlus", "call JAllCalls SetGPlus", "call JAllCalls SetGPlus 1 2",
      "call JAllCalls GetFbProfileImage", "call JAllCalls IsConnectedWithFacebook", "call JAllCalls InitFacebook",
      "call JAllCalls SignInFacebook", "call JAllCalls SignOutFacebook", "call JAllCalls GetUserData",
      "call JAllCalls LoadFriendsApps", "call JAllCalls GetFriendList", "call JAllCalls OnInviteFriends",
      "call JAllCalls CallBackOnInviteSucc", "call JAllCalls CallBackSignInFacebook",
      "call JAllCalls SendAnalyticsUserAt menu", "call JAllCalls ToastMessage hello",
      "call JAllCalls OnApplicationFocus true", "get JAllCalls whatsAppNCount", "get JAllCalls whatsAppGCount",
      "get JAllCalls freeCreditType", "get JAllCalls nativeOutTime", "get JAllCalls subscriptionCount",
  };
  // The replies differ in kind (null, booleans, text, numbers), so the check is just that none
  // mentions an error. SetGPlus appears twice because it must answer both with no arguments and
  // with two.
  for (const char* line : lines) EXPECT_EQ(driver.Execute(line).find("error"), std::string::npos) << line;
  ASSERT_EQ(driver.Execute("frames 1"), "null");
  // One decision comes from ShowAdAt and one from ShowAd. Called by name, the routine that ShowAd
  // returns is started as well, whereas a direct C++ call leaves that to the caller.
  EXPECT_EQ(driver.Execute("count ad show:menu"), "2");
  EXPECT_EQ(driver.Execute("last toast"), "\"hello\"");
}

}  // namespace
