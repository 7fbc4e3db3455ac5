#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/sdk/AdShowResult.h"

// The video network, which serves full-screen ads by placement: "display"
// and "video" without reward, `zoneId` ("rewardedVideo") with one. It tells
// the placement policy whether it showed an ad, falls back to the banner
// network when it has nothing ready, and is the one place where a rewarded
// video watched to the end, from either network or the AppLovin relay,
// becomes the reward callback of the menu and the level
// (`OnCallBackVideo` of Menu, MenuOld and GameManager, by name).
//
// One view pays once: however often the networks report its reward (a
// repeated finished result, the reward after the close, several event
// texts of one view), only the first report pays; the next rewarded view
// (BeginRewardedView) may pay again.
class JVideoAds : public zx::Component {
public:
  static zx::Ref<JVideoAds> instance;

  std::string zoneId = "rewardedVideo";
  std::string zoneIdNonRewarded = "video";
  std::string gameId;
  bool isInitialized = false;
  bool isRewarded = false;

  void Awake() override;

  void Initialize();
  bool isReadyAds();
  // True when the "display" placement went up now.
  bool ShowInterstialAd();
  // True when the "video" placement went up now.
  bool ShowInterstialVideoAd();
  // A video without reward, else the direct-ads path.
  void ShowAds();
  void GiveRewards();
  // A rewarded video, else the banner network's rewarded video.
  void GiveRewardsByVideoNet();
  // Pays the reward of the current view, once.
  void GiveSomeReward();
  void HandleShowResults(zx::AdShowResult result);
  void HandleShowResultsJustAds(zx::AdShowResult /*result*/) {}
  // Only waits a random xval..yval seconds; nothing calls it.
  zx::Routine ShowAd(std::string at, float xval, float yval);

  // A new rewarded view starts: its first reward report pays.
  void BeginRewardedView() { viewPaid_ = false; }
  // The current view has been paid (later reports of it pay nothing).
  bool viewPaid() const { return viewPaid_; }

private:
  bool ShowInterstitialPlacement(const char* placement);

  bool viewPaid_ = false;
};
