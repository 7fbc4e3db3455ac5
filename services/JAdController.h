#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "promo/AdsDataHelper.h"
#include "services/JAdsSettings.h"

// The placement policy: which ad, if any, a page of the game shows, and how
// often. The ads data that the maker's server sends at every launch names an
// ad code per page; the code picks one of the page show methods below
// ("Show" + code), each of which prefers one of the two networks, falls back
// to the other when the first is there and showed nothing, and keeps a
// minimum interval. The controller also runs the ads start-up: it fetches
// the ads data (or takes the text shipped with the game), hands it to the
// parser, starts the promo panels, decides whether this device gets ads at
// all, wakes the service objects and initialises the two networks.
//
// It lives on the persistent ads object; the facade and the presenter reach
// it. Intervals are measured in game time.
class JAdController : public zx::Component {
public:
  // The ads-data endpoint's path, under the ads server (JAds.xmlUrlAndroid).
  static constexpr const char* kAdsDataPath = "/mobilegames/datagames/selectgamecontrollerv2.php";
  static constexpr float kBannerDelaySeconds = 0.4f;

  static zx::Ref<JAdController> instance;
  // Ads switched off for this build (its version is on the server's list).
  // Only ever becomes true during a run.
  static inline bool IsAdsdisable = false;

  zx::Ref<JAdsSettings> settings;
  std::string fbImageLink = "https://www.zentharoxgames.com/images/zentharox-share.png";
  // "-1" switches off page, loading and direct ads.
  std::string initializeType = "0";
  zx::Ref<AdsDataHelper> adsHelper;
  // The ad networks' object: the presenter's `adsParent`, held here as well
  // so that the networks come on in a build without the presenter.
  zx::ObjectRef adNetworks;
  std::string imagePathUrl;
  // The ads-data text shipped with the game, used when the request fails.
  std::string defaultServerData;
  // Ads only on Android versions above this.
  float lowestAndroidVersion = 5;
  // The code "apl" works only when this is "true".
  std::string shouldShowAdcolony;
  int currentIVRCount = 1;
  float currentTime = 0;
  float previousTime = 0;
  float previousTimec = 0;
  float previousTimeu = 0;

  void Awake() override;
  void Start() override;

  // The page decision for page `at` (exact page names).
  void ShowAd(std::string at);
  void ShowLoadingAds();
  void ShowDirectAds();
  void ShowBanner();
  void HideBanner();
  void CreateBanner();
  void GiveRewards();
  void ShowRewardedAdGoolge();
  bool ShouldEnableAds();
  void InitializeAds();
  void AddPushWoosh();
  void LoadChartBoost();

  // The page show methods, "Show" + ad code.
  void Show0() {}
  void Showad();
  void ShowAdmob();
  void Showc();
  void ShowChartBoost();
  void Showapl();
  void ShowAdColony();
  void Showui();
  void Showu();
  void Showmv();
  void Showivr();
  void c() { LoadChartBoost(); }
  void ad() {}
  void LoadAdmob() {}
  void adc() {}
  void LoadAdColony() {}
  void menu0() {}
  void CreateFullAdmob() {}

  // Runs the page show method "Show" + `code`; a code that names none does
  // nothing. The codes come from the network, so only the methods of this
  // table can be reached: 0, ad, Admob, c, ChartBoost, apl, AdColony, ui,
  // u, mv, ivr, LoadingAds, DirectAds, Banner, RewardedAdGoolge.
  void RunCode(const std::string& code);

private:
  zx::Routine StartUp();
  zx::Routine CreateBannerAfterDelay();
  void WakeServices();
  // Whether `interval` seconds have passed since `timer` (sets currentTime).
  bool IntervalPassed(float interval, float timer);
  float InterstitialInterval() const;
  float VideoInterval() const;
  bool PageAdsOff() const;
};
