#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

// The entry point through which game code reaches ads, online services and
// the one-time social rewards. It lives on the persistent ads object, so it
// and its routines outlive every scene after the first.
class JAllCalls : public zx::Component {
public:
  // The live facade, or null before the ads object exists.
  static zx::Ref<JAllCalls> instance;

  void Awake() override;

  // One-time social reward flags. Static, so they work without the facade
  // from the first scene on; only the exact text "true" counts as set.
  static bool IsWhatsAppGroupCreditGet();
  static bool IsWhatsAppNormalCreditGet();
  static bool IsSubscribeChannel();
  static bool IsSignInGoogleCreditGet();
  static bool IsSignInFacebookCreditGet();
  static void SetIsWhatsAppGroupCreditGet(std::string _val);
  static void SetIsWhatsAppNormalCreditGet(std::string _val);
  static void SetIsSubscribeChannelTo(std::string _val);
  static void SetIsSignInGoogleCreditGet(std::string _val);
  static void SetIsSignInFacebookCreditGet(std::string _val);

  // Ads, game services and toasts used by the menu. Each forwards to its
  // service when that exists; until then the ad requests are recorded
  // ("ad" records) so that tests can see them.
  // Waits a random delay of xval..yval seconds (game time), then asks for the ad of page `at`.
  zx::Routine ShowAd(std::string at, float xval, float yval);
  void ShowBigAd();
  void HideAll();
  void ShowExitPage();
  void ShowMoreGames();
  void OnRate();
  void ShowLeaderboard();
  void ShowAchivements();
  void ShowGPlus();
  void HideGPlus();
  bool IsConnectedWithGoogle();
  void ToastMessage(std::string msg);
  void ShowBanner();
  void HideBanner();
};
