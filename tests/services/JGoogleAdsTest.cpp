// The banner network's wrapper over the sandbox: each ad's none / loading /
// loaded cycle, the answers that let the placement policy fall back, the
// rewarded video paid once per view and the one banner.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Records.h"
#include "platform/sdk/SandboxAds.h"
#include "services/JAds.h"
#include "tests/services/AdNetworkWorld.h"

namespace {

constexpr const char* kBannerNet = zx::SandboxAds::kBannerNet;

// Builds the exact text of a load record: network, "load", kind and unit, separated by spaces.
int Loads(const std::string& kind, const std::string& unit) {
  return zx::Records::Count("ad", std::string(kBannerNet) + " load " + kind + " " + unit);
}
int InterstitialLoads() { return Loads("interstitial", JAds::googleAndroidInterestitialId); }
// The network knows a skip video as an interstitial too, so only the unit id tells the two counts
// apart.
int SkipVideoLoads() { return Loads("interstitial", JAds::googleAndroidvideoId); }
int RewardedLoads() { return Loads("rewarded", JAds::googleAndroidRewardedVideoId); }
// Counts the paid rewards. A "reward repeated" record is a different text and is not included.
int Rewards() { return zx::Records::Count("ad", "reward"); }

TEST(JGoogleAds, TheFirstInterstitialRequestBeforeTheLoadEndsShowsNothingAndStartsNoSecondLoad) {
  AdNetworkWorld ads;
  ads.google().InitializeAll();
  EXPECT_EQ(InterstitialLoads(), 1);
  EXPECT_EQ(RewardedLoads(), 1);
  EXPECT_FALSE(ads.google().ShowInterstitialAd());
  EXPECT_EQ(InterstitialLoads(), 1);
  // A load takes about a second, so 1.1 is enough for it to end.
  ads.Advance(1.1);
  EXPECT_TRUE(ads.google().ShowInterstitialAd());
}

TEST(JGoogleAds, AfterAnInterstitialClosedTheNextRequestLoadsAndTheOneAfterTheLoadShows) {
  AdNetworkWorld ads;
  ads.google().InitializeAll();
  ads.Advance(1.1);
  ASSERT_TRUE(ads.google().ShowInterstitialAd());
  ads.Advance(5.1);  // watched and closed
  EXPECT_EQ(ads.google().interstitial, nullptr) << "destroyed when it closed";
  // This request finds no ad and only starts the second load; the caller gets false and can turn
  // to another network.
  EXPECT_FALSE(ads.google().ShowInterstitialAd());
  EXPECT_EQ(InterstitialLoads(), 2);
  ads.Advance(1.1);
  EXPECT_TRUE(ads.google().ShowInterstitialAd());
}

TEST(JGoogleAds, AFailedSkipVideoLoadIsRetriedByExactlyOneRequest) {
  AdNetworkWorld ads;
  ads.google().InitializeAll();
  // Set before the skip video is requested, so that its load ends without an ad.
  ads.habits(kBannerNet).fill = false;
  EXPECT_FALSE(ads.google().ShowSkipVideo());
  ads.Advance(1.1);
  EXPECT_FALSE(ads.google().isSkipVideoAdLoading) << "the failure ends the load";
  EXPECT_EQ(SkipVideoLoads(), 1);
  // The failed load left the ad in the none state, so this request starts load 2. The next one
  // finds that load running and starts nothing.
  EXPECT_FALSE(ads.google().ShowSkipVideo());
  EXPECT_EQ(SkipVideoLoads(), 2);
  EXPECT_FALSE(ads.google().ShowSkipVideo());
  EXPECT_EQ(SkipVideoLoads(), 2) << "none while one runs";
}

TEST(JGoogleAds, ALoadThatNeverAnswersKeepsTheAdLoadingAndStartsNoOther) {
  AdNetworkWorld ads;
  // Must precede InitializeAll, whose loads would otherwise be answered.
  ads.habits(kBannerNet).hangLoads = true;
  ads.google().InitializeAll();
  // Far longer than a normal load: no timeout turns the ad back to none, so the later request
  // still finds it loading.
  ads.Advance(60);
  EXPECT_FALSE(ads.google().ShowInterstitialAd());
  EXPECT_EQ(InterstitialLoads(), 1);
}

TEST(JGoogleAds, OneWatchedRewardedViewPaysOnceAlsoAfterReloadsAndRepeatedRewards) {
  AdNetworkWorld ads;
  ads.google().InitializeAll();
  // With the one from InitializeAll this makes four loads of the same ad. If each attached its
  // reward handler again, one view would pay four times.
  for (int i = 0; i < 3; ++i) ads.google().InitializeRewardedVideo();  // reloads attach nothing new
  ads.habits(kBannerNet).repeatReward = true;
  ads.Advance(1.1);
  ads.google().ShowRewardedVideoAd();
  ads.Advance(5.1);
  EXPECT_EQ(Rewards(), 1);
  EXPECT_EQ(zx::Records::Count("ad", "reward repeated"), 1) << "the second report was seen and not paid";
  // Not reloaded by the close: the next request starts the load, the one after shows.
  ads.google().ShowRewardedVideoAd();
  // Four loads from the start plus the one this request began. A reload on close would have
  // started one before it.
  EXPECT_EQ(RewardedLoads(), 5);
  ads.Advance(1.1);
  ads.habits(kBannerNet).lateResult = true;
  ads.google().ShowRewardedVideoAd();
  // Longer than the 5.1 used for other views, because the reward now arrives only after the ad has
  // closed.
  ads.Advance(5.7);
  EXPECT_EQ(Rewards(), 2) << "a reward after the close still pays its view";
}

TEST(JGoogleAds, RewardedVideoHandlersLogTheNetworksEvents) {
  AdNetworkWorld ads;
  ads.habits(kBannerNet).fill = false;
  ads.google().InitializeRewardedVideo();
  ads.Advance(1.1);
  // Reads the last log entry, so nothing else may be logged after the failure.
  EXPECT_EQ(zx::Log::Entries().back().text, "HandleRewardBasedVideoFailedToLoad event received with message: No fill");
}

TEST(JGoogleAds, ShowBannerTwiceBeforeItLoadedMakesOneBanner) {
  AdNetworkWorld ads;
  ads.google().ShowBanner();
  ads.google().ShowBanner();
  // The second call comes while the banner is still loading and must reuse it instead of
  // requesting another.
  EXPECT_EQ(Loads("banner", JAds::googleAndroidBannerId), 1);
  ads.Advance(1.1);
  EXPECT_EQ(zx::SandboxAds::Current()->visibleBanner().value_or(""), kBannerNet);
  ads.google().HideBanner();
  EXPECT_FALSE(zx::SandboxAds::Current()->visibleBanner());
}

TEST(JGoogleAds, HideBannerBeforeAnyShowDoesNothing) {
  AdNetworkWorld ads;
  ads.google().HideBanner();
  ads.Advance(2);
  // Hiding must not create the view it is asked to hide, nor leave any ad record.
  EXPECT_EQ(ads.google().bannerView, nullptr);
  EXPECT_TRUE(zx::Records::Recent("ad").empty());
}

}  // namespace
