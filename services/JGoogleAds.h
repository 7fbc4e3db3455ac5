#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/sdk/BannerNetBanner.h"
#include "platform/sdk/BannerNetInterstitial.h"
#include "platform/sdk/BannerNetRewardedVideo.h"

// The banner network: one interstitial, one skippable video interstitial,
// the network's shared rewarded video and one banner, each loaded lazily.
// The show operations tell the placement policy whether an ad went up now,
// so that it can fall back to the video network; a rewarded video watched
// to the end is paid through JVideoAds.GiveSomeReward, like the video
// network's own. It lives under the persistent ads object.
class JGoogleAds : public zx::Component {
public:
  static zx::Ref<JGoogleAds> instance;

  std::string appId;
  std::shared_ptr<zx::BannerNetBanner> bannerView;
  std::string bannerId;
  std::string interstitialUnitId;
  std::string rewardedUnitId;
  bool isInterstitialAdLoading = false;
  std::shared_ptr<zx::BannerNetInterstitial> interstitial;
  std::shared_ptr<zx::BannerNetRewardedVideo> rewardBasedVideo;
  bool isRewardedVideoLoading = false;
  std::shared_ptr<zx::BannerNetInterstitial> interstitialSkipVideo;
  bool isSkipVideoAdLoading = false;

  void Awake() override;

  // Start-up: the SDK, then an interstitial and a rewarded video loading.
  void InitializeAll();
  // True when an interstitial went up now; otherwise starts a load unless one runs.
  bool ShowInterstitialAd();
  // The same for the skippable video interstitial.
  bool ShowSkipVideo();
  // Shows the rewarded video when loaded, otherwise starts its load unless one runs.
  void ShowRewardedVideoAd();
  void ShowBanner();
  void HideBanner();
  void CreateBanner() {}
  void LoadRewardedVideo() {}
  void InitializeInterstisial();
  void InitializeRewardedVideo();
  void InitializeSkipVideo();
  void RequestBanner();

  // Whether the handlers of the shared rewarded video are attached (once per run).
  bool rewardedHandlersAttached() const { return rewardedHandlersAttached_; }

private:
  using InterstitialSlot = std::shared_ptr<zx::BannerNetInterstitial> JGoogleAds::*;
  using LoadingFlag = bool JGoogleAds::*;
  // A new interstitial for `unit` in `slot`, loading, with its flag `loading`.
  void MakeInterstitial(const std::string& unit, InterstitialSlot slot, LoadingFlag loading);
  void AttachRewardedHandlers();

  bool rewardedHandlersAttached_ = false;
};
