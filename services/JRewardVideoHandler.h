#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The relay for AppLovin's rewarded-video event texts: the texts that report
// a view (displayed, reward approved, reward approved with its details)
// become the reward callback through JVideoAds.GiveSomeReward, and its
// show requests go to the banner network's rewarded video. Nothing
// registers it with AppLovin: a host forwards the texts
// (`onAppLovinEventReceived`; the driver's `sdk events TEXT`).
//
// The three texts of one view pay once: the first of them opens a view, and
// a view ends with the texts that say the ad was hidden or a new one loaded.
class JRewardVideoHandler : public zx::Component {
public:
  static zx::Ref<JRewardVideoHandler> instance;

  bool isLoaded = false;

  void Awake() override;

  void ShowRewardedAdApplovin();
  bool ShowInterstitailAdAppLovin() { return false; }
  void onAppLovinEventReceived(std::string ev);

private:
  void PayView();

  bool viewOpen_ = false;
};
