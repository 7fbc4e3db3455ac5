/*
 * Shows video network ads and pays the reward for watched videos, including those reported by the
 * other ad handlers. Show calls start the SDK if needed and, when no ad is ready, either return
 * false or pass the request on through JAllCalls. Every reward ends in GiveSomeReward, where
 * viewPaid_ limits it to one payment for each view.
 */
#include "services/JVideoAds.h"

#include "platform/core/ClassDB.h"
#include "platform/core/Log.h"
#include "platform/core/NamedInstance.h"
#include "platform/core/Random.h"
#include "platform/core/Records.h"
#include "platform/sdk/VideoNetSdk.h"
#include "services/JAds.h"
#include "services/JAllCalls.h"

namespace {
// The controllers that asked for the video; each knows what it asked for.
// By name: the services do not depend on the menus or the level.
constexpr const char* kRewardReceivers[] = {"Menu", "MenuOld", "GameManager"};
constexpr const char* kDisplayPlacement = "display";
constexpr const char* kVideoPlacement = "video";
}  // namespace

zx::Ref<JVideoAds> JVideoAds::instance;

void JVideoAds::Awake() { instance = this; }

void JVideoAds::Initialize() {
  gameId = JAds::videoNetAndroidId;
  // On an unsupported device isInitialized stays false, so each later show call comes back here
  // and stops again without reaching the SDK.
  if (!zx::VideoNetSdk::IsSupported()) return;
  isInitialized = true;
  zx::VideoNetSdk::Initialize(gameId, false);
}

bool JVideoAds::isReadyAds() { return zx::VideoNetSdk::IsReady(); }

// A call that has to initialize first returns false at once, so the caller can fall back to
// another ad while the SDK starts. Only true means that an ad was shown.
bool JVideoAds::ShowInterstitialPlacement(const char* placement) {
  if (!isInitialized) {
    Initialize();
    return false;
  }
  isRewarded = false;
  if (!zx::VideoNetSdk::IsReady(placement)) return false;
  zx::VideoNetSdk::Show(placement);
  return true;
}

bool JVideoAds::ShowInterstialAd() { return ShowInterstitialPlacement(kDisplayPlacement); }
bool JVideoAds::ShowInterstialVideoAd() { return ShowInterstitialPlacement(kVideoPlacement); }

// The first call may only start the SDK and show nothing. Later calls fall back to the direct ads
// when no video is ready.
void JVideoAds::ShowAds() {
  if (!isInitialized) {
    Initialize();
    return;
  }
  isRewarded = false;
  if (zx::VideoNetSdk::IsReady()) {
    zx::Ref<JVideoAds> self = this;
    zx::VideoNetSdk::Show(zoneId, [self](zx::AdShowResult r) {
      if (self) self->HandleShowResultsJustAds(r);
    });
  } else if (JAllCalls::instance) {
    JAllCalls::instance->ShowDirectAds();
  }
}

void JVideoAds::GiveRewards() {
  isRewarded = true;
  GiveRewardsByVideoNet();
}

// Unlike ShowAds, this goes on after initializing: if no video is ready yet, the same request
// moves to the other network's rewarded video, so the player's request is not dropped.
void JVideoAds::GiveRewardsByVideoNet() {
  if (!isInitialized) Initialize();
  if (zx::VideoNetSdk::IsReady()) {
    isRewarded = true;
    // The new view must begin before the video is shown; otherwise the paid mark of the previous
    // view would turn this reward down.
    BeginRewardedView();
    zx::Ref<JVideoAds> self = this;
    zx::VideoNetSdk::Show(zoneId, [self](zx::AdShowResult r) {
      if (self) self->HandleShowResults(r);
    });
  } else if (JAllCalls::instance) {
    JAllCalls::instance->ShowRewardedAdGoolge();
  }
}

void JVideoAds::HandleShowResults(zx::AdShowResult result) {
  // Only a video watched to its end is paid; any other result leaves the view unpaid.
  if (result == zx::AdShowResult::Finished) GiveSomeReward();
}

void JVideoAds::GiveSomeReward() {
  if (viewPaid_) {
    zx::Records::Add("ad", "reward repeated");
    zx::Log::Write("JVideoAds: this view was already paid; the repeated reward pays nothing");
    return;
  }
  // The mark is set before the receivers run, so a repeat arriving during their callbacks is
  // already refused.
  viewPaid_ = true;
  zx::Records::Add("ad", "reward");
  // Every listed controller is called, whichever one asked for the video, so each must ignore a
  // callback it did not request.
  for (const char* receiver : kRewardReceivers) zx::NamedInstance::Call(receiver, "OnCallBackVideo");
}

zx::Routine JVideoAds::ShowAd(std::string /*at*/, float xval, float yval) {
  co_await zx::WaitForSeconds{zx::Random::Range(xval, yval)};
}

ZX_REGISTER(JVideoAds) {
  ZX_INSTANCE(JVideoAds);
  ZX_FIELD(JVideoAds, zoneId);
  ZX_FIELD(JVideoAds, zoneIdNonRewarded);
  ZX_FIELD(JVideoAds, gameId);
  ZX_FIELD(JVideoAds, isInitialized);
  ZX_FIELD(JVideoAds, isRewarded);
  ZX_METHOD(JVideoAds, Initialize);
  ZX_METHOD(JVideoAds, isReadyAds);
  ZX_METHOD(JVideoAds, ShowInterstialAd);
  ZX_METHOD(JVideoAds, ShowInterstialVideoAd);
  ZX_METHOD(JVideoAds, ShowAds);
  ZX_METHOD(JVideoAds, GiveRewards);
  ZX_METHOD(JVideoAds, GiveRewardsByVideoNet);
  ZX_METHOD(JVideoAds, GiveSomeReward);
  ZX_METHOD(JVideoAds, BeginRewardedView);
  c.property("viewPaid", [](JVideoAds& v) { return v.viewPaid(); });
}
