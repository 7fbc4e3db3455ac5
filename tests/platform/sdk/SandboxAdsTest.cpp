// The sandbox ad networks: loads that take real time and may find no fill,
// full-screen ads that pause the game and end finished, skipped or failed,
// the injected habits of real SDKs, and the banner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/Records.h"
#include "platform/core/Time.h"
#include "platform/sdk/BannerNetBanner.h"
#include "platform/sdk/BannerNetInterstitial.h"
#include "platform/sdk/BannerNetRewardedVideo.h"
#include "platform/sdk/SandboxAds.h"
#include "platform/sdk/VideoNetSdk.h"
#include "tests/support/QuietOptions.h"

namespace {

using zx::AdShowResult;
using zx::SandboxAds;

class SandboxAdsTest : public ::testing::Test {
protected:
  // With fill: the test run starts the networks without (tests/support/LocalAdsEnvironment.cpp).
  SandboxAdsTest() : engine_(zx::testsupport::QuietOptions()) {
    // The volume is static and outlives the engine, so it is set at both ends of a test: one that
    // ends with the sound muted or changed must not affect the next.
    zx::AudioListener::volume = 1;
    habits(SandboxAds::kBannerNet).fill = habits(SandboxAds::kVideoNet).fill = true;
  }
  ~SandboxAdsTest() override { zx::AudioListener::volume = 1; }

  // Dereferences without a check, so it may be called only once engine_ exists; the constructor's
  // body already relies on that.
  SandboxAds& ads() { return *SandboxAds::Current(); }
  // Hands out a reference, so writing to a field changes how that network behaves from then on.
  zx::SandboxAdHabits& habits(const char* network) { return ads().Habits(network); }
  void Advance(double seconds) { engine_.Advance(seconds); }

  zx::Engine engine_;
};

// With the time scale at zero, game time stands still, so only a real-time clock can bring the
// answer. It is due at 2 seconds: none at 1.9, exactly one at 2.1.
TEST_F(SandboxAdsTest, LoadsTakeRealTimeEvenWhileTheGameIsPaused) {
  habits(SandboxAds::kBannerNet).latencySeconds = 2;
  zx::Time::SetTimeScale(0);
  std::vector<bool> answers;
  ads().Load(SandboxAds::kBannerNet, "interstitial U", [&](bool filled) { answers.push_back(filled); });
  Advance(1.9);
  EXPECT_TRUE(answers.empty());
  Advance(0.2);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(zx::Records::Count("ad", "bannernet load interstitial U"), 1);
  EXPECT_EQ(zx::Records::Count("ad", "bannernet loaded interstitial U"), 1);
}

TEST_F(SandboxAdsTest, NoFillFailsTheLoadAndAHangingLoadNeverAnswers) {
  habits(SandboxAds::kVideoNet).fill = false;
  std::vector<bool> answers;
  ads().Load(SandboxAds::kVideoNet, "display", [&](bool filled) { answers.push_back(filled); });
  // Set while the first load is still waiting, yet that load answers: whether a load hangs is
  // settled when it is asked for. Only the second one stays silent, even after 30 seconds.
  habits(SandboxAds::kVideoNet).hangLoads = true;
  ads().Load(SandboxAds::kVideoNet, "video", [&](bool filled) { answers.push_back(filled); });
  Advance(30);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(zx::Records::Count("ad", "videonet nofill display"), 1);
}

// A caller can thus finish its own setup after asking, before its handler runs. Even with no
// latency the answer waits for the next frame.
TEST_F(SandboxAdsTest, AnswersNeverComeInsideTheCallThatAskedEvenWithoutLatency) {
  habits(SandboxAds::kBannerNet).latencySeconds = 0;
  bool answered = false;
  ads().Load(SandboxAds::kBannerNet, "x", [&](bool) { answered = true; });
  EXPECT_FALSE(answered);
  engine_.Frame();
  EXPECT_TRUE(answered);
}

// The ad runs for 5 seconds, so it is still up after 4 and gone after 5.1. The scale and volume
// differ from the usual 1, so that putting back a fixed default would fail. They are read inside
// the result handler, which shows that the game's settings are back before it is told; the
// starting -1 would remain if the handler never ran.
TEST_F(SandboxAdsTest, AFullScreenAdPausesTimeAndSoundAndGivesThemBackBeforeItsResult) {
  engine_.Frame();
  zx::Time::SetTimeScale(1.5f);
  zx::AudioListener::volume = 0.8f;
  float scaleAtResult = -1, volumeAtResult = -1;
  ASSERT_TRUE(ads().Present(SandboxAds::kVideoNet, "display", false, [&](AdShowResult) {
    scaleAtResult = zx::Time::timeScale();
    volumeAtResult = zx::AudioListener::volume;
  }));
  const float gameTime = zx::Time::time();
  Advance(4);
  EXPECT_EQ(zx::Time::timeScale(), 0);
  EXPECT_EQ(zx::AudioListener::volume, 0);
  EXPECT_FLOAT_EQ(zx::Time::time(), gameTime) << "no game time passes beneath the ad";
  Advance(1.1);
  EXPECT_FALSE(ads().showing());
  EXPECT_FLOAT_EQ(scaleAtResult, 1.5f);
  EXPECT_FLOAT_EQ(volumeAtResult, 0.8f);
}

TEST_F(SandboxAdsTest, WhatTheGameSetWhileTheAdWasUpIsKept) {
  ads().Present(SandboxAds::kVideoNet, "display", false, nullptr);
  zx::Time::SetTimeScale(0.5f);  // the game changed it meanwhile
  Advance(6);
  EXPECT_FLOAT_EQ(zx::Time::timeScale(), 0.5f);
}

// Each result is awaited from just before its due time to just after: a skipped ad has said
// nothing at 2.4 seconds and has answered by 2.6. A failing show returns false from Present, but
// its handler is still called, so a caller must not treat both as separate failures.
TEST_F(SandboxAdsTest, ShowsEndAsTheNetworksHabitsSay) {
  struct Case {
    AdShowResult habit;
    double endsAfter;  // seconds after the show; 0: puts nothing up
    AdShowResult result;
  };
  const Case cases[] = {
      {AdShowResult::Finished, 5, AdShowResult::Finished},
      {AdShowResult::Skipped, 2.5, AdShowResult::Skipped},
      {AdShowResult::Failed, 0, AdShowResult::Failed},
  };
  for (const Case& c : cases) {
    habits(SandboxAds::kVideoNet).result = c.habit;
    std::vector<AdShowResult> results;
    const bool up = ads().Present(SandboxAds::kVideoNet, "video", false, [&](AdShowResult r) { results.push_back(r); });
    EXPECT_EQ(up, c.endsAfter > 0) << zx::AdShowResultName(c.habit);
    if (up) {
      Advance(c.endsAfter - 0.1);
      EXPECT_TRUE(results.empty()) << zx::AdShowResultName(c.habit);
    }
    Advance(0.2);
    EXPECT_EQ(results, std::vector<AdShowResult>{c.result}) << zx::AdShowResultName(c.habit);
    EXPECT_FALSE(ads().showing());
  }
}

// A refused show leaves the ad on screen untouched and reports Failed to its own handler by the
// next frame. Closing by the player is different: the Skipped result arrives within the call, with
// no frame in between.
TEST_F(SandboxAdsTest, OneFullScreenAdAtATimeAndThePlayerCanSkipIt) {
  std::vector<AdShowResult> first, second;
  ASSERT_TRUE(ads().Present(SandboxAds::kBannerNet, "interstitial U", false, [&](AdShowResult r) { first.push_back(r); }));
  EXPECT_FALSE(ads().Present(SandboxAds::kVideoNet, "display", false, [&](AdShowResult r) { second.push_back(r); }));
  engine_.Frame();
  EXPECT_EQ(second, std::vector<AdShowResult>{AdShowResult::Failed});
  Advance(1);
  EXPECT_TRUE(ads().CloseByPlayer());
  EXPECT_EQ(first, std::vector<AdShowResult>{AdShowResult::Skipped});
  EXPECT_FALSE(ads().CloseByPlayer()) << "nothing left to close";
}

// A reward may come twice or only after the close, so code that uses the video must neither pay
// out on each call nor take the close as proof that no reward is coming. The order of the events
// is compared as well as their number.
TEST_F(SandboxAdsTest, RewardedVideoRewardsThenClosesAndItsHabitsRepeatOrDelayTheReward) {
  struct Case {
    bool repeat, late;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {false, false, {"opening", "started", "rewarded", "closed"}},
      {true, false, {"opening", "started", "rewarded", "rewarded", "closed"}},
      {false, true, {"opening", "started", "closed", "rewarded"}},
  };
  for (const Case& c : cases) {
    habits(SandboxAds::kBannerNet).repeatReward = c.repeat;
    habits(SandboxAds::kBannerNet).lateResult = c.late;
    auto video = zx::BannerNetRewardedVideo::Shared();
    std::vector<std::string> events;
    video->events.opening = [&] { events.push_back("opening"); };
    video->events.started = [&] { events.push_back("started"); };
    video->events.rewarded = [&](double, const std::string&) { events.push_back("rewarded"); };
    video->events.closed = [&] { events.push_back("closed"); };
    video->Load("R");
    Advance(1.1);
    ASSERT_TRUE(video->IsLoaded());
    video->Show();
    EXPECT_FALSE(video->IsLoaded()) << "one show per load";
    Advance(6);
    EXPECT_EQ(events, c.events) << c.repeat << c.late;
    // The handlers hold references to this pass's list, while the shared video can live on past
    // it, so they are dropped before the list goes away.
    video->events = {};
  }
}

// The close is still reported, exactly once, so a game waiting for the video to end is released
// even without a reward.
TEST_F(SandboxAdsTest, ASkippedRewardedVideoRewardsNothing) {
  habits(SandboxAds::kBannerNet).result = AdShowResult::Skipped;
  auto video = zx::BannerNetRewardedVideo::Shared();
  int rewards = 0, closes = 0;
  video->events.rewarded = [&](double, const std::string&) { ++rewards; };
  video->events.closed = [&] { ++closes; };
  video->Load("R");
  Advance(1.1);
  video->Show();
  Advance(6);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(closes, 1);
  video->events = {};
}

// The ad is destroyed while its load is under way, and the 2 seconds run past the time when the
// answer would be due. The object can still be asked afterwards and says it is not loaded.
TEST_F(SandboxAdsTest, ADestroyedInterstitialCallsNoHandler) {
  auto ad = zx::BannerNetInterstitial::Create("U");
  int loaded = 0;
  ad->events.loaded = [&] { ++loaded; };
  ad->Load();
  ad->Destroy();
  Advance(2);
  EXPECT_EQ(loaded, 0);
  EXPECT_FALSE(ad->IsLoaded());
}

// Loading is enough to put the banner up; no call to Show is needed. The second Show finds it
// already visible and records nothing, which leaves two records: one from the load and one from
// the first Show after Hide.
TEST_F(SandboxAdsTest, TheBannerAppearsOnceLoadedUnlessHidden) {
  auto banner = zx::BannerNetBanner::Create("B");
  banner->Load();
  EXPECT_FALSE(ads().visibleBanner());
  Advance(1.1);
  EXPECT_EQ(ads().visibleBanner().value_or(""), SandboxAds::kBannerNet);
  banner->Hide();
  EXPECT_FALSE(ads().visibleBanner());
  banner->Show();
  banner->Show();
  EXPECT_EQ(zx::Records::Count("ad", "bannernet banner shown"), 2) << "shown, hidden, shown again";
}

// Initialising starts a load for each listed placement, and none is ready before its answer comes.
// A show uses up its placement at once. The next load follows the ad's end, so the placement is
// ready again about a second after the 5 seconds of the ad.
TEST_F(SandboxAdsTest, VideoNetworkLoadsItsPlacementsOnceInitialisedAndReloadsAfterAShow) {
  EXPECT_FALSE(zx::VideoNetSdk::IsReady("display")) << "not initialised";
  zx::VideoNetSdk::Initialize("1234567", false);
  EXPECT_FALSE(zx::VideoNetSdk::IsReady("display"));
  Advance(1.1);
  for (const char* placement : zx::VideoNetSdk::kPlacements) EXPECT_TRUE(zx::VideoNetSdk::IsReady(placement));
  EXPECT_FALSE(zx::VideoNetSdk::IsReady("nosuchplacement"));
  std::vector<AdShowResult> results;
  zx::VideoNetSdk::Show("display", [&](AdShowResult r) { results.push_back(r); });
  EXPECT_FALSE(zx::VideoNetSdk::IsReady("display"));
  Advance(5.1);
  EXPECT_EQ(results, std::vector<AdShowResult>{AdShowResult::Finished});
  Advance(1.1);
  EXPECT_TRUE(zx::VideoNetSdk::IsReady("display")) << "loaded again after the show";
}

// Asking IsReady is more than a query: for a placement left without fill it also starts a new
// load. Fill is turned on after that question but before the answer, and still counts for it. Only
// "video" was asked about, so "display" stays empty and its show fails on the next frame.
TEST_F(SandboxAdsTest, VideoNetworkRetriesAPlacementWithoutFillWhenAskedAgain) {
  habits(SandboxAds::kVideoNet).fill = false;
  zx::VideoNetSdk::Initialize("1234567", false);
  Advance(1.1);
  EXPECT_FALSE(zx::VideoNetSdk::IsReady("video"));  // asks for a new load
  habits(SandboxAds::kVideoNet).fill = true;
  Advance(1.1);
  EXPECT_TRUE(zx::VideoNetSdk::IsReady("video"));
  std::vector<AdShowResult> results;
  zx::VideoNetSdk::Show("display", [&](AdShowResult r) { results.push_back(r); });
  engine_.Frame();
  EXPECT_EQ(results, std::vector<AdShowResult>{AdShowResult::Failed}) << "display found no fill and was not asked again";
}

}  // namespace
