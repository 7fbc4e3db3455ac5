// The video network's wrapper and the reward relay over the sandbox: what
// it shows by placement, what pays, and that one view pays once however
// the networks and AppLovin report it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Records.h"
#include "platform/sdk/AdShowResult.h"
#include "platform/sdk/SandboxAds.h"
#include "tests/services/AdNetworkWorld.h"

namespace {

constexpr const char* kVideoNet = zx::SandboxAds::kVideoNet;

int Rewards() { return zx::Records::Count("ad", "reward"); }
// Counts how often the network showed the given placement.
int Shows(const std::string& placement) { return zx::Records::Count("ad", std::string(kVideoNet) + " show " + placement); }

class JVideoAdsTest : public ::testing::Test {
protected:
  // Not part of the fixture's construction, because some tests need the network before it was
  // initialised.
  void Ready() {
    ads.video().Initialize();
    ads.Advance(1.1);
  }
  AdNetworkWorld ads;
};

TEST_F(JVideoAdsTest, TheFirstInterstitialBeforeStartUpInitialisesAndShowsNothing) {
  // The request itself starts the initialisation but has nothing loaded to show, so it answers
  // false.
  EXPECT_FALSE(ads.video().ShowInterstialAd());
  EXPECT_TRUE(ads.video().isInitialized);
  EXPECT_EQ(zx::Records::Count("ad", "videonet init 4172839"), 1);
  ads.Advance(1.1);
  EXPECT_TRUE(ads.video().ShowInterstialAd());
  EXPECT_EQ(Shows("display"), 1);
  // Lets the first ad end, so that the video request does not meet one still on screen.
  ads.Advance(5.1);
  EXPECT_TRUE(ads.video().ShowInterstialVideoAd());
  EXPECT_EQ(Shows("video"), 1);
}

TEST_F(JVideoAdsTest, ARewardedVideoPaysWhenFinishedAndNothingWhenSkippedOrFailed) {
  struct Case {
    zx::AdShowResult result;
    int pays;
  };
  const Case cases[] = {
      {zx::AdShowResult::Finished, 1}, {zx::AdShowResult::Skipped, 0}, {zx::AdShowResult::Failed, 0}};
  Ready();
  for (const Case& c : cases) {
    ads.habits(kVideoNet).result = c.result;
    // The reward count keeps growing over the cases, so each is judged by its difference.
    const int before = Rewards();
    ads.video().GiveRewardsByVideoNet();
    ads.Advance(7);
    EXPECT_EQ(Rewards() - before, c.pays) << zx::AdShowResultName(c.result);
  }
}

TEST_F(JVideoAdsTest, ARepeatedOrLateFinishedResultPaysTheViewOnce) {
  Ready();
  // Combines both habits: the finished result comes after the close and comes twice, yet the view
  // may pay only once.
  ads.habits(kVideoNet).repeatReward = true;
  ads.habits(kVideoNet).lateResult = true;
  ads.video().GiveRewards();
  ads.Advance(6);
  EXPECT_EQ(Rewards(), 1);
  ads.Advance(2);
  // The block on repeats must belong to one view; if it outlived the first, the total would stay
  // at 1.
  ads.video().GiveRewards();  // the next view pays again
  ads.Advance(6);
  EXPECT_EQ(Rewards(), 2);
}

TEST_F(JVideoAdsTest, APlainVideoWatchedToTheEndPaysNothing) {
  Ready();
  ads.video().ShowAds();
  EXPECT_EQ(Shows("rewardedVideo"), 1);
  ads.Advance(6);
  EXPECT_EQ(zx::Records::Count("ad", "videonet finished rewardedVideo"), 1);
  // The placement is rewardedVideo and the video finished, so what pays is how the video was
  // requested and not where it ran.
  EXPECT_EQ(Rewards(), 0);
}

TEST_F(JVideoAdsTest, WithNoMenuAndNoGameManagerAPaidVideoRaisesNoError) {
  Ready();
  ads.video().GiveRewardsByVideoNet();
  ads.Advance(6);
  EXPECT_EQ(Rewards(), 1);
  // A callback sent to a missing receiver would name OnCallBackVideo in the log, so no entry may
  // contain it.
  for (const auto& entry : zx::Log::Entries())
    EXPECT_EQ(entry.text.find("OnCallBackVideo"), std::string::npos) << entry.text;
}

TEST_F(JVideoAdsTest, AppLovinTextsOfOneViewPayOnceAndOnlyTheRewardTextsPay) {
  struct Case {
    std::vector<std::string> texts;
    int pays;
  };
  // DISPLAYEDREWARDED pays as well: in the last case the first view has no approval text and still
  // counts. In the case before it the display pays, and both approvals that follow belong to the
  // same view and add nothing.
  const Case cases[] = {
      {{"REWARDAPPROVEDINFO|amount=1|currency=coins"}, 1},
      {{"LOADEDREWARDED"}, 0},
      {{"LOADREWARDEDFAILED"}, 0},
      {{"HIDDENREWARDED"}, 0},
      {{"something else"}, 0},
      {{"DISPLAYEDREWARDED", "REWARDAPPROVED", "REWARDAPPROVEDINFO|1|coins", "HIDDENREWARDED"}, 1},
      // Two views, each closed by its hidden text.
      {{"DISPLAYEDREWARDED", "HIDDENREWARDED", "LOADEDREWARDED", "DISPLAYEDREWARDED", "REWARDAPPROVED"}, 2},
  };
  for (const Case& c : cases) {
    // Some cases end with their view still open, and the next reward text would then count as a
    // repeat. The hidden text closes that view and pays nothing itself.
    ads.relay().onAppLovinEventReceived("HIDDENREWARDED");  // between cases: no view open
    const int before = Rewards();
    for (const std::string& text : c.texts) ads.relay().onAppLovinEventReceived(text);
    EXPECT_EQ(Rewards() - before, c.pays) << c.texts.front();
  }
}

TEST_F(JVideoAdsTest, WithNothingReadyTheRewardedRequestFallsBackToTheFacade) {
  // No facade here: nothing is shown and nothing fails.
  ads.video().GiveRewardsByVideoNet();
  EXPECT_TRUE(ads.video().isInitialized);
  ads.Advance(7);
  // The request started the initialisation, but it is not kept for later: once the ads have
  // loaded, none is shown on its behalf.
  EXPECT_EQ(Shows("rewardedVideo"), 0);
  EXPECT_EQ(Rewards(), 0);
}

}  // namespace
