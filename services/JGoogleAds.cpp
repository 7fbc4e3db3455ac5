/*
 * Loads and shows banner network ads, keeping one loading flag for each interstitial slot and one
 * for the rewarded video. InitializeAll starts the SDK and then requests an interstitial and a
 * rewarded video. Each full-screen show call either shows a loaded ad or starts a load for a later
 * call, and the ad's events clear the flag so that another load can start. Rewards are not paid
 * here: they go to JVideoAds, which must be told of a new view before the video is shown.
 */
#include "services/JGoogleAds.h"

#include <exception>

#include "platform/core/ClassDB.h"
#include "platform/core/Log.h"
#include "platform/sdk/BannerNetSdk.h"
#include "services/JAds.h"
#include "services/JVideoAds.h"

zx::Ref<JGoogleAds> JGoogleAds::instance;

void JGoogleAds::Awake() { instance = this; }

// The SDK is initialized before any ad is requested. The ids are read from JAds at this moment and
// again at each load, so a changed id takes effect with the next request.
void JGoogleAds::InitializeAll() {
  appId = JAds::googleAndroidAppId;
  zx::BannerNetSdk::Initialize(appId);
  interstitialUnitId = JAds::googleAndroidInterestitialId;
  rewardedUnitId = JAds::googleAndroidRewardedVideoId;
  InitializeInterstisial();
  InitializeRewardedVideo();
}

// ---- Interstitials -------------------------------------------------------------------

// The handlers reach the wrapper through a handle: the ad may answer after
// the wrapper has gone. A closed interstitial is used up and destroyed.
void JGoogleAds::MakeInterstitial(const std::string& unit, InterstitialSlot slot, LoadingFlag loading) {
  // The member pointers choose which slot and which flag this call works on, so both kinds of
  // interstitial share one set of handlers. Assigning the slot drops this object's reference to
  // the ad that was there.
  this->*slot = zx::BannerNetInterstitial::Create(unit);
  zx::Ref<JGoogleAds> self = this;
  // Handlers are attached before Load is called, so that an early answer from the network is not
  // missed.
  zx::BannerNetEvents& events = (this->*slot)->events;
  events.loaded = [self, loading] {
    if (self) self.get()->*loading = false;
  };
  events.failedToLoad = [self, loading](const std::string&) {
    if (self) self.get()->*loading = false;
  };
  // Only while the slot still holds this ad: a newer one made meanwhile stays.
  std::weak_ptr<zx::BannerNetInterstitial> made = this->*slot;
  // The ad stores this handler, so a strong pointer here would make the ad keep itself alive. If
  // ad A closes after ad B has taken the slot, A is destroyed, but B and its loading flag stay
  // untouched.
  events.closed = [self, slot, loading, made] {
    if (auto ad = made.lock()) ad->Destroy();
    if (!self || (self.get()->*slot) != made.lock()) return;
    // With the slot empty, the next show call finds no ad and requests a new one; nothing is
    // reloaded at the moment of closing.
    self.get()->*slot = nullptr;
    self.get()->*loading = false;
  };
  (this->*slot)->Load();
  this->*loading = true;
}

void JGoogleAds::InitializeInterstisial() {
  interstitialUnitId = JAds::googleAndroidInterestitialId;
  MakeInterstitial(interstitialUnitId, &JGoogleAds::interstitial, &JGoogleAds::isInterstitialAdLoading);
}

// False means that nothing went up now, even when this call has just started a load. The caller
// can use another network at once, and the loaded ad serves a later call.
bool JGoogleAds::ShowInterstitialAd() {
  if (interstitial && interstitial->IsLoaded()) {
    interstitial->Show();
    return true;
  }
  if (!isInterstitialAdLoading) InitializeInterstisial();
  return false;
}

void JGoogleAds::InitializeSkipVideo() {
  MakeInterstitial(JAds::googleAndroidvideoId, &JGoogleAds::interstitialSkipVideo, &JGoogleAds::isSkipVideoAdLoading);
}

// InitializeAll does not load this ad, so the first call normally returns false and only starts
// the request.
bool JGoogleAds::ShowSkipVideo() {
  if (interstitialSkipVideo && interstitialSkipVideo->IsLoaded()) {
    interstitialSkipVideo->Show();
    return true;
  }
  if (!isSkipVideoAdLoading) InitializeSkipVideo();
  return false;
}

// ---- Rewarded video ------------------------------------------------------------------

void JGoogleAds::InitializeRewardedVideo() {
  // Without a shared object the method leaves the loading flag as it was, so a later show request
  // can try again. With one, the handlers go on before the first load.
  rewardBasedVideo = zx::BannerNetRewardedVideo::Shared();
  if (!rewardBasedVideo) return;
  if (!rewardedHandlersAttached_) AttachRewardedHandlers();
  rewardedUnitId = JAds::googleAndroidRewardedVideoId;
  rewardBasedVideo->Load(rewardedUnitId);
  isRewardedVideoLoading = true;
}

// The shared object outlives reloads, so its handlers are attached once:
// attaching them again would pay one view several times.
void JGoogleAds::AttachRewardedHandlers() {
  rewardedHandlersAttached_ = true;
  zx::Ref<JGoogleAds> self = this;
  zx::BannerNetEvents& events = rewardBasedVideo->events;
  events.loaded = [self] {
    if (self) self->isRewardedVideoLoading = false;
    zx::Log::Write("HandleRewardBasedVideoLoaded event received");
  };
  events.failedToLoad = [self](const std::string& message) {
    // Clearing the flag after a failure lets the next show request load again; left set, it would
    // block every later attempt from ShowRewardedVideoAd.
    if (self) self->isRewardedVideoLoading = false;
    zx::Log::Write("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
  };
  events.opening = [] { zx::Log::Write("HandleRewardBasedVideoOpened event received"); };
  events.started = [] { zx::Log::Write("HandleRewardBasedVideoStarted event received"); };
  // The amount and the label sent by the network are ignored, since the game decides what a view
  // is worth. Repeated events may pass through here because GiveSomeReward pays only the first one
  // of a view.
  events.rewarded = [](double, const std::string&) {
    if (JVideoAds::instance) JVideoAds::instance->GiveSomeReward();
  };
  events.closed = [] { zx::Log::Write("HandleRewardBasedVideoClosed event received"); };
  events.leavingApplication = [] { zx::Log::Write("HandleRewardBasedVideoLeftApplication event received"); };
}

// A request made while a load is running does nothing. Closing a video starts no reload, so the
// next request that finds none loaded does it. Exceptions are logged and stop here, so the game
// code that asked carries on.
void JGoogleAds::ShowRewardedVideoAd() {
  try {
    if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) {
      // A new view: its reward is paid once, however often the network reports it.
      if (JVideoAds::instance) JVideoAds::instance->BeginRewardedView();
      rewardBasedVideo->Show();
    } else if (!isRewardedVideoLoading) {
      InitializeRewardedVideo();
    }
  } catch (const std::exception& e) {
    zx::Log::Write(std::string("JGoogleAds: the rewarded video could not be shown: ") + e.what());
  }
}

// ---- Banner --------------------------------------------------------------------------

void JGoogleAds::RequestBanner() {
  bannerId = JAds::googleAndroidBannerId;
  bannerView = zx::BannerNetBanner::Create(bannerId);
  zx::BannerNetEvents& events = bannerView->events;
  events.loaded = [] { zx::Log::Write("HandleAdLoaded event received"); };
  events.failedToLoad = [](const std::string& message) {
    zx::Log::Write("HandleFailedToReceiveAd event received with message: " + message);
  };
  events.opening = [] { zx::Log::Write("HandleAdOpened event received"); };
  events.closed = [] { zx::Log::Write("HandleAdClosed event received"); };
  events.leavingApplication = [] { zx::Log::Write("HandleAdLeavingApplication event received"); };
  bannerView->Load();
}

// Hiding keeps the banner object, so showing it again reuses it without a new request. Only a call
// that finds no banner creates and loads one.
void JGoogleAds::ShowBanner() {
  if (bannerView) bannerView->Show();
  else RequestBanner();
}

void JGoogleAds::HideBanner() {
  if (bannerView) bannerView->Hide();
}

ZX_REGISTER(JGoogleAds) {
  ZX_INSTANCE(JGoogleAds);
  ZX_FIELD(JGoogleAds, appId);
  ZX_FIELD(JGoogleAds, bannerId);
  ZX_FIELD(JGoogleAds, interstitialUnitId);
  ZX_FIELD(JGoogleAds, rewardedUnitId);
  ZX_FIELD(JGoogleAds, isInterstitialAdLoading);
  ZX_FIELD(JGoogleAds, isRewardedVideoLoading);
  ZX_FIELD(JGoogleAds, isSkipVideoAdLoading);
  c.property("hasBanner", [](JGoogleAds& g) { return g.bannerView != nullptr; });
  ZX_METHOD(JGoogleAds, InitializeAll);
  ZX_METHOD(JGoogleAds, ShowInterstitialAd);
  ZX_METHOD(JGoogleAds, ShowSkipVideo);
  ZX_METHOD(JGoogleAds, ShowRewardedVideoAd);
  ZX_METHOD(JGoogleAds, ShowBanner);
  ZX_METHOD(JGoogleAds, HideBanner);
  ZX_METHOD(JGoogleAds, CreateBanner);
  ZX_METHOD(JGoogleAds, LoadRewardedVideo);
  ZX_METHOD(JGoogleAds, InitializeInterstisial);
  ZX_METHOD(JGoogleAds, InitializeRewardedVideo);
  ZX_METHOD(JGoogleAds, InitializeSkipVideo);
  ZX_METHOD(JGoogleAds, RequestBanner);
}
