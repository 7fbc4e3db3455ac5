// The placement policy's decisions, in a small ads object over the sandbox
// networks: which codes and page names show something, the switches that
// stop page ads, the device check, and the fallbacks when a network is absent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Records.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/SandboxAds.h"
#include "promo/AdsDataHelper.h"
#include "services/JAdController.h"
#include "services/JAds.h"
#include "services/JGoogleAds.h"
#include "services/JVideoAds.h"
#include "tests/services/AdsText.h"
#include "tests/support/QuietOptions.h"

namespace {

using zx::SandboxAds;

const std::string kInterstitial = "bannernet show interstitial " + JAds::googleAndroidInterestitialId;

int FullScreenShows() {
  int shows = 0;
  for (const std::string& r : zx::Records::Recent("ad"))
    if (r.find(" show ") != std::string::npos) ++shows;
  return shows;
}

// The ads object with its ads data parsed (the request fails, the given text
// is used), both networks' first loads done, at about 1.2 s of game time.
class PolicyWorld {
public:
  struct Setup {
    AdsText data;
    std::string os;
    bool googleAds = true;
    bool videoAds = true;
    std::string version;
  };

  explicit PolicyWorld(Setup setup) : engine_(Options(setup.os)) {
    Build(setup);
    StartUp();
  }

  void Build(const Setup& setup) {
    zx::World& world = engine_.world();
    zx::World::Batch batch(world);  // as a scene is built: the switched-off networks never wake
    zx::GameObject& ads = world.CreateObject("AdsParent");
    world.CreateObject("AdsDataHelper", &ads).AddComponent<AdsDataHelper>().buildVersion = setup.version;
    controller_ = &world.CreateObject("JAdController", &ads).AddComponent<JAdController>();
    controller_->defaultServerData = setup.data.Text();
    zx::GameObject& networks = world.CreateObject("AdNetworks", &ads);
    if (setup.googleAds) world.CreateObject("JGoogleAds", &networks).AddComponent<JGoogleAds>();
    if (setup.videoAds) world.CreateObject("JVideoAds", &networks).AddComponent<JVideoAds>();
    networks.SetActive(false);
    controller_->adNetworks = networks;
  }

  // Lets the start-up run: the request fails, the text is parsed, the networks load.
  void StartUp() {
    SandboxAds* sandbox = SandboxAds::Current();
    sandbox->Habits(SandboxAds::kBannerNet).fill = sandbox->Habits(SandboxAds::kVideoNet).fill = true;
    engine_.Frame();  // the start-up posts for the ads data
    zx::HttpClient::Current()->WaitForTransfers(10);
    engine_.Frame();
    engine_.Frame();
    engine_.Advance(1.2);
  }

  zx::Engine& engine() { return engine_; }
  JAdController& policy() { return *controller_; }
  void Advance(double seconds) { engine_.Advance(seconds); }

private:
  static zx::EngineOptions Options(const std::string& os) {
    zx::EngineOptions options = zx::testsupport::QuietOptions();
    options.operatingSystem = os;
    return options;
  }
  zx::Engine engine_;
  JAdController* controller_;
};

PolicyWorld::Setup WithPages(std::map<std::string, std::string> pages, int interstitial = 0) {
  return {AdsText::Pages(std::move(pages), interstitial), "", true, true, ""};
}

TEST(JAdController, CodesThatNameNoShowMethodShowNothing) {
  struct Case {
    std::string code;
    int shows;
  };
  const Case cases[] = {{"0", 0},     {"", 0},         {"Show", 0}, {"AD", 0},        {"ad ", 0}, {"ShowAd", 0},
                        {"menu0", 0}, {"nosuch", 0},   {"ad", 1},   {"Admob", 1},     {"c", 1},   {"ChartBoost", 1},
                        {"ui", 1},    {"AdColony", 1}, {"u", 1},    {"LoadingAds", 1}, {"DirectAds", 1}};
  for (const Case& c : cases) {
    PolicyWorld ads(WithPages({{"store", c.code}}));
    ads.Advance(30);  // past the video interval of "u"
    ads.policy().ShowAd("store");
    EXPECT_EQ(FullScreenShows(), c.shows) << "code \"" << c.code << "\"";
  }
}

TEST(JAdController, PageNamesMatchExactlyAndTheLoadingCodeOffStopsTheLoadingAd) {
  struct Case {
    std::string loadingCode;
    std::string page;
    int shows;
  };
  const Case cases[] = {
      {"ad", "menu", 1},     {"ad", "Menu", 0},     {"ad", "MENU", 0},    {"ad", "nosuchpage", 0},
      {"ad", "Null", 1},     {"ad", "levelcom", 0}, {"ad", "levelpas", 0}, {"ad", "levelfail", 0},
      {"OFF", "loading", 0}, {"off", "loading", 0}, {"Off", "loading", 0}, {"0", "loading", 1},
      {"ad", "Loading", 0},
  };
  for (const Case& c : cases) {
    PolicyWorld ads(WithPages({{"menu", "ad"}, {"loading", c.loadingCode}}));
    ads.policy().ShowAd(c.page);
    EXPECT_EQ(FullScreenShows(), c.shows) << c.page << " with loading code " << c.loadingCode;
  }
}

TEST(JAdController, AListedVersionStopsPageLoadingAndDirectAdsButNotTheBanner) {
  PolicyWorld::Setup setup = WithPages({{"menu", "ad"}});
  setup.data.disabledVersions = "0.9;1.4.2";
  setup.version = "1.4.2";
  PolicyWorld ads(setup);
  EXPECT_TRUE(JAdController::IsAdsdisable);
  ads.policy().ShowAd("menu");
  ads.policy().ShowLoadingAds();
  ads.policy().ShowDirectAds();
  ads.policy().GiveRewards();
  EXPECT_EQ(FullScreenShows(), 0);
  ads.policy().ShowBanner();
  ads.Advance(1.1);
  EXPECT_EQ(SandboxAds::Current()->visibleBanner().value_or(""), SandboxAds::kBannerNet);
}

TEST(JAdController, InitializeTypeMinusOneStopsPageLoadingAndDirectAds) {
  PolicyWorld ads(WithPages({{"menu", "ad"}}));
  ads.policy().initializeType = "-1";
  ads.policy().ShowAd("menu");
  ads.policy().ShowLoadingAds();
  ads.policy().ShowDirectAds();
  EXPECT_EQ(FullScreenShows(), 0);
}

TEST(JAdController, AplShowsOnlyWhenTheSceneSwitchesItOn) {
  PolicyWorld ads(WithPages({{"menu", "apl"}}));
  ads.policy().ShowAd("menu");
  EXPECT_EQ(FullScreenShows(), 0);
  ads.policy().shouldShowAdcolony = "true";
  ads.policy().ShowAd("menu");
  EXPECT_EQ(zx::Records::Count("ad", "videonet show display"), 1) << "the video network first";
}

TEST(JAdController, AFallbackRunsOnlyWhenTheFirstNetworkIsThereAndShowedNothing) {
  struct Case {
    bool googleAds, videoAds, bannerFill;
    int interstitials, displays;
  };
  const Case cases[] = {
      {true, true, true, 1, 0},    // the first network shows
      {true, true, false, 0, 1},   // it has nothing: the second one
      {false, true, true, 0, 0},   // the first one is absent: no fallback either
      {true, false, false, 0, 0},  // nothing loaded and no second network
  };
  for (const Case& c : cases) {
    PolicyWorld::Setup setup = WithPages({{"levelCom", "ad"}});
    setup.googleAds = c.googleAds;
    setup.videoAds = c.videoAds;
    PolicyWorld ads(setup);
    if (!c.bannerFill) {
      ads.policy().ShowAd("levelCom");  // uses up the interstitial that had loaded
      ads.Advance(5.2);
      SandboxAds::Current()->Habits(SandboxAds::kBannerNet).fill = false;
      ads.Advance(1.2);
      zx::Records::Clear();
    }
    ads.policy().ShowAd("levelCom");
    EXPECT_EQ(zx::Records::Count("ad", kInterstitial), c.interstitials) << c.googleAds << c.videoAds << c.bannerFill;
    EXPECT_EQ(zx::Records::Count("ad", "videonet show display"), c.displays) << c.googleAds << c.videoAds << c.bannerFill;
  }
}

TEST(JAdController, TheDeviceDescriptionDecidesWhetherAdsComeOn) {
  struct Case {
    std::string os;
    bool ads;
  };
  const Case cases[] = {
      {"Android OS 9 / API-28 (PPR1.180610.011/G960FXXU2CRLI)", true},
      {"Android OS 5.1.1 / API-22 (LMY47V)", true},
      {"Android OS 5.0.2 / API-21 (LRX22G)", false},
      {"Android OS 4.4.4 / API-19 (KTU84P)", false},
      {"Android OS 5 / API-21", false},  // equal to the lowest version: no ads
      {"Android OS 10 / API-29", true},
      {"Linux 6.1.0-18-amd64 / x86_64", true},  // not a number: ads
      {"", true},
      {"/", true},
      {"Android OS / API-28", true},
      {"Android OS 4,4 / API-19", true},  // not a version: ads
  };
  for (const Case& c : cases) {
    PolicyWorld::Setup setup = WithPages({});
    setup.os = c.os;
    PolicyWorld ads(setup);
    EXPECT_EQ(ads.policy().ShouldEnableAds(), c.ads) << c.os;
    EXPECT_EQ(JVideoAds::instance.get() != nullptr, c.ads) << "the wrappers are woken only with ads: " << c.os;
  }
}

TEST(JAdController, WithNothingReadyARewardedRequestShowsNothingAndStartsTheBannerNetworksLoad) {
  PolicyWorld::Setup setup = WithPages({});
  PolicyWorld ads(setup);
  // The video network's rewarded placement and the banner network's video are both used up.
  SandboxAds::Current()->Habits(SandboxAds::kVideoNet).hangLoads = true;
  JVideoAds::instance->GiveRewardsByVideoNet();
  ads.Advance(6.4);
  JGoogleAds::instance->ShowRewardedVideoAd();
  ads.Advance(5.2);
  zx::Records::Clear();
  ads.policy().GiveRewards();  // neither is ready: the facade is absent here, so ask the banner network directly
  ads.policy().ShowRewardedAdGoolge();
  EXPECT_EQ(FullScreenShows(), 0);
  EXPECT_EQ(zx::Records::Count("ad", "bannernet load rewarded " + JAds::googleAndroidRewardedVideoId), 1);
}

TEST(JAdController, RewardedVideoAndBannersFollowTheAdsData) {
  PolicyWorld::Setup setup = WithPages({});
  setup.data.rewardedVideo = false;
  setup.data.banner = false;
  PolicyWorld ads(setup);
  ads.policy().GiveRewards();
  ads.policy().ShowRewardedAdGoolge();
  ads.policy().ShowBanner();
  ads.Advance(1.2);
  EXPECT_EQ(FullScreenShows(), 0);
  EXPECT_FALSE(SandboxAds::Current()->visibleBanner());
}

}  // namespace
