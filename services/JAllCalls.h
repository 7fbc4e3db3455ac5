#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

// The entry point through which game code reaches ads, online services,
// toasts and the one-time social rewards. It lives on the persistent ads
// object, so it and its routines outlive every scene after the first.
//
// Most operations forward to one service and do nothing when that service is
// absent. Services are reached by their registered class name (zx::NamedInstance),
// so the facade builds without them. Each ad request is kept as an "ad"
// record, and each share sheet asked for while the social network is absent
// as a "share" record (texts in docs/services.md), so that tests and the
// driver see what was asked.
//
// The facade's own logic: the random delay before an ad decision, and the
// social rewards paid when the player comes back from a share sheet or the
// channel page (judged only by how long the player stayed away, in game time).
class JAllCalls : public zx::Component {
public:
  // Pending reward names held in `freeCreditType`.
  static constexpr const char* kWhatsAppGroup = "WhatsAppGroup";
  static constexpr const char* kWhatsAppNormal = "WhatsAppNormal";
  static constexpr const char* kYouTube = "YouTube";
  static constexpr const char* kYouTubeBy = "YouTubeBy";
  // A return sooner than this after leaving counts as quick (not really done).
  static constexpr float kQuickReturnSeconds = 3;

  // The live facade, or null before the ads object exists.
  static zx::Ref<JAllCalls> instance;

  // Quick returns this run from a one-to-one and from a group WhatsApp share.
  int whatsAppNCount = 0;
  int whatsAppGCount = 0;
  // The reward pending while the player is outside the game, or empty.
  std::string freeCreditType;
  // Game time at which the player left for the pending page (also reset on payment).
  float nativeOutTime = 0;
  // Quick returns from the channel page since the last over-count.
  int subscriptionCount = 0;

  void Awake() override;
  // Pays a pending social reward when focus comes back; losing focus does nothing.
  void OnApplicationFocus(bool hasFocus) override;

  // ---- Ads ----
  // Starts the ShowAd routine on the facade.
  void ShowAdAt(std::string at, float xval, float yval);
  // Waits a uniform xval..yval seconds of game time (0: the next frame), then
  // asks the placement policy for the ad of page `at`.
  zx::Routine ShowAd(std::string at, float xval, float yval);
  void ShowLoadingAds();
  void ShowDirectAds();
  void ShowBanner();
  void HideBanner();
  // A rewarded video; a watched one comes back as Menu/GameManager.OnCallBackVideo.
  void GiveRewards();
  void ShowRewardedAdGoolge();
  // The same rewarded video as ShowRewardedAdGoolge.
  void ShowRewardedAdChartboost();
  bool IsAdsDisable();
  void ShowCSmallBanner();
  void ShowBigAd();
  void ShowMoreGames();
  void ShowExitPage();
  void ShowExitPage2();
  void ShowFreeCredit();
  void HideAll();
  // Opens the game's store page.
  void OnRate();

  // ---- Game services ----
  void SignInGoogle();
  bool IsConnectedWithGoogle();
  // The sign-in success, passed on to the menu and the sign-in page.
  void CallBackSignInGoogle();
  void ShowLeaderboard();
  void ShowAchivements();
  void SubmitScore(int _score);
  void UnlockAchivments(int n);
  void SignOutGoogle() {}
  void ResetAllAchivements() {}
  void ShowGPlus() {}
  void HideGPlus() {}
  void SetGPlus() {}
  void SetGPlus(float /*x*/, float /*y*/) {}

  // ---- Social network ----
  // The platform share sheet with the store link and the invitation text.
  void Share();
  void OnWhatsAppShare();
  void LikeFBPage();
  // The profile picture's name, or empty without the social network.
  std::string GetFbProfileImage();
  bool IsConnectedWithFacebook() { return false; }
  void InitFacebook() {}
  void SignInFacebook() {}
  void SignOutFacebook() {}
  void GetUserData() {}
  void LoadFriendsApps() {}
  void GetFriendList() {}
  void OnInviteFriends() {}
  void CallBackOnInviteSucc() {}
  void CallBackSignInFacebook();
  void SendAnalyticsUserAt(std::string /*page*/) {}

  // ---- Toasts and social rewards ----
  void ToastMessage(std::string msg);
  void WhatsAppGroupShareToGetCoins();
  void WhatsAppNormalShareToGetCoins();
  void OnYoutubeSubscribeBy();
  void OnYoutubeSubscribeClick();
  // Gives up on repeated quick returns: marks the channel subscribed, pays nothing.
  void SetSubscriptionOnOverCount();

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

private:
  // What a WhatsApp share pays, and the state it counts with.
  struct ShareReward {
    void (*setFlag)(std::string);
    int coins;
    const char* successToast;
    int& quickReturns;
  };

  void StartShareForReward(bool alreadyRewarded, const char* pending);
  void LeaveFor(const char* pending);
  void PayShareOnReturn(ShareReward reward, bool quick, float now);
  void PaySubscriptionOnReturn(bool quick, float now);
};
