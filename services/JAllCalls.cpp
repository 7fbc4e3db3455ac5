/*
 * Passes the game's requests for ads, online services and sharing to services found by class name,
 * and pays the social rewards itself. An ad request is recorded before it is forwarded, after a
 * random wait in the case of ShowAd. A social reward takes two steps: LeaveFor notes the pending
 * reward and the time of leaving, then OnApplicationFocus compares the time away with the
 * quick-return limit, pays or refuses, and clears the note. Only one reward can be pending at a
 * time. The one-time flags are kept through RewardFlags and the coins through GameData.
 */
#include "services/JAllCalls.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/ClassDB.h"
#include "platform/core/Random.h"
#include "platform/core/Records.h"
#include "platform/core/Time.h"
#include "profile/GameData.h"
#include "profile/RewardFlags.h"
#include "services/JAds.h"
#include "services/JNotification.h"
#include "platform/core/NamedInstance.h"

namespace {

// Services the facade forwards to, by registered class name.
constexpr const char* kPlacementPolicy = "JAdController";
// These strings are looked up at run time, so the compiler cannot catch a misspelt one: the
// request would find no service and be dropped. Renaming a service class means changing its string
// here too.
constexpr const char* kAdPresenter = "JAdsHandler";
constexpr const char* kGameServices = "JGameServices";
constexpr const char* kSocialNetwork = "JFacebook";
// Game parts the rewards tell about, also by name: services do not depend on them.
constexpr const char* kMenu = "Menu";
// The older menu, live instead of Menu when a run plays with it.
constexpr const char* kMenuOld = "MenuOld";
constexpr const char* kGameManager = "GameManager";
constexpr const char* kFreeCreditPanel = "JFreeCredit";
constexpr const char* kSignInPage = "SignInPage";

// The amounts are also written out in the toast texts, here and in OnApplicationFocus, so an
// amount and its text have to change together.
constexpr int kWhatsAppGroupCoins = 1000;
constexpr int kWhatsAppNormalCoins = 200;
constexpr int kSubscriptionCoins = 1000;
constexpr const char* kShareAlreadyRewarded = "Already Rewarded for sharing";
constexpr const char* kShareTryAgain = "Must Share With Group, Try Again";
constexpr const char* kSubscribeTryAgain = "Must subscribe to channel, Try Again";
constexpr const char* kSubscribeRewarded = "You just rewarded 1,000 coins for subscribing our channel";

// Every request is kept as an "ad" record, whether or not a service answers
// it (the ad services are not in every build, and may be switched off on this
// device), so that what the game asked for can be told from what the
// networks did.
void AskForAd(const char* service, const char* operation, const std::string& record,
              const std::vector<zx::Value>& args = {}) {
  // The record comes first, so the request is kept even when the call below finds no service.
  zx::Records::Add("ad", record);
  // The span only views the caller's argument vector, which lives until this call returns.
  zx::NamedInstance::Call(service, operation, std::span<const zx::Value>(args));
}

// Adds in 64 bits and caps the total at the largest int, because the sum could overflow an int.
// With 2147483000 coins, adding 1000 gives 2147484000, which is stored as 2147483647.
void AddCoins(int amount) {
  const std::int64_t total = static_cast<std::int64_t>(GameData::GetCoins()) + amount;
  GameData::SetCoins(static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max())));
}

}  // namespace

// Null until a facade wakes. If a second one wakes, it replaces the first here.
zx::Ref<JAllCalls> JAllCalls::instance;

void JAllCalls::Awake() { instance = this; }

// ---- Ads ------------------------------------------------------------------------

void JAllCalls::ShowAdAt(std::string at, float xval, float yval) { StartCoroutine(ShowAd(std::move(at), xval, yval)); }

// The page name is taken by value, so the routine owns a copy that lasts through the wait. A
// reference could outlive the string of the caller, which has long returned by the time the
// routine resumes.
zx::Routine JAllCalls::ShowAd(std::string at, float xval, float yval) {
  const float delay = zx::Random::Range(xval, yval);
  // Also covers bounds that are not numbers: the decision is never skipped.
  if (delay > 0) co_await zx::WaitForSeconds{delay};
  else co_await zx::NextFrame{};
  // The record is written after the wait, so it marks the moment of the decision and not that of
  // the request. The name is used twice here and must not be moved into the first use.
  AskForAd(kPlacementPolicy, "ShowAd", "show:" + at, {at});
}

// From here to the rewarded requests the placement policy is asked, which decides about the ad.
// None of them waits or reports a result to the caller.
void JAllCalls::ShowLoadingAds() { AskForAd(kPlacementPolicy, "ShowLoadingAds", "loading"); }
void JAllCalls::ShowDirectAds() { AskForAd(kPlacementPolicy, "ShowDirectAds", "direct"); }
void JAllCalls::ShowBanner() { AskForAd(kPlacementPolicy, "ShowBanner", "banner show"); }
void JAllCalls::HideBanner() { AskForAd(kPlacementPolicy, "HideBanner", "banner hide"); }
void JAllCalls::GiveRewards() { AskForAd(kPlacementPolicy, "GiveRewards", "rewarded"); }
void JAllCalls::ShowRewardedAdGoolge() { AskForAd(kPlacementPolicy, "ShowRewardedAdGoolge", "rewarded:google"); }
// Goes through the other rewarded request, so its record also reads "rewarded:google" and the two
// cannot be told apart in the records.
void JAllCalls::ShowRewardedAdChartboost() { ShowRewardedAdGoolge(); }

// Reads the policy's field by name. A missing policy, a missing field or a value that is not a
// bool all give false, so ads count as enabled unless the policy clearly says otherwise.
bool JAllCalls::IsAdsDisable() {
  const auto disabled = zx::NamedInstance::Field(kPlacementPolicy, "IsAdsdisable");
  return disabled && disabled->Is<bool>() && disabled->As<bool>();
}

// These requests skip the placement policy and go straight to the presenter of the promotion
// screens. The presenter's operation names differ from the facade's in places, as with
// ShowCBannerAds here and ShowCBigAds below.
void JAllCalls::ShowCSmallBanner() { AskForAd(kAdPresenter, "ShowCBannerAds", "smallbanner"); }
void JAllCalls::ShowBigAd() { AskForAd(kAdPresenter, "ShowCBigAds", "bigad"); }
void JAllCalls::ShowMoreGames() { AskForAd(kAdPresenter, "ShowMoreGame", "moregames"); }
void JAllCalls::ShowExitPage() { AskForAd(kAdPresenter, "ShowExitPage", "exitpage"); }
void JAllCalls::ShowExitPage2() { AskForAd(kAdPresenter, "ShowExitPage2", "exitpage2"); }
void JAllCalls::ShowFreeCredit() { AskForAd(kAdPresenter, "ShowFreeCredit", "freecredit"); }
// Addresses the presenter's screens only; the policy's banner has its own request, HideBanner.
void JAllCalls::HideAll() { AskForAd(kAdPresenter, "HideAll", "hideall"); }

// The market scheme is handled by a store app on the device, which finds the game by its package
// identifier.
void JAllCalls::OnRate() { zx::Application::OpenURL("market://details?id=" + zx::Application::identifier()); }

// ---- Game services ----------------------------------------------------------------
// The platform's sign-in state and its leaderboard and achievement screens come
// with the game services; until then these answer "not signed in" and do nothing.

void JAllCalls::SignInGoogle() { zx::NamedInstance::Call(kGameServices, "SignIn"); }
bool JAllCalls::IsConnectedWithGoogle() { return false; }

// All three possible listeners are told, since the facade does not know which of them is live. A
// call to an absent one does nothing.
void JAllCalls::CallBackSignInGoogle() {
  zx::NamedInstance::Call(kMenu, "OnCallBackSignWithGoogle");
  zx::NamedInstance::Call(kMenuOld, "OnCallBackSignWithGoogle");
  zx::NamedInstance::Call(kSignInPage, "OnCallBackSignWithGoogle");
}

void JAllCalls::ShowLeaderboard() {}
void JAllCalls::ShowAchivements() {}
// Unlike the ad requests, these leave no record, so without the game services a score or an
// achievement goes by unnoticed.
void JAllCalls::SubmitScore(int _score) { zx::NamedInstance::Call(kGameServices, "SubmitScore", _score); }
void JAllCalls::UnlockAchivments(int n) { zx::NamedInstance::Call(kGameServices, "UnlockAchivements", n); }

// ---- Social network ---------------------------------------------------------------

// While the social network is absent the share sheet is kept as a "share" record.
void JAllCalls::Share() {
  if (zx::NamedInstance::Find(kSocialNetwork)) zx::NamedInstance::Call(kSocialNetwork, "OnShareNative");
  else zx::Records::Add("share", "sheet");
}

// Opens the general share sheet. The facade does not learn which app or contact was chosen, which
// is why the rewards below go by the time away.
void JAllCalls::OnWhatsAppShare() { Share(); }
void JAllCalls::LikeFBPage() { zx::Application::OpenURL(JAds::facebookPage); }

std::string JAllCalls::GetFbProfileImage() {
  const auto picture = zx::NamedInstance::Field(kSocialNetwork, "profileImage");
  return picture && picture->Is<std::string>() ? picture->As<std::string>() : std::string();
}

// ---- Toasts and social rewards ------------------------------------------------------

void JAllCalls::ToastMessage(std::string msg) {
  // The notification service is reached directly and not by name. Without it the message is
  // dropped.
  if (JNotification::instance) JNotification::instance->ToastMessage(std::move(msg));
}

// The older menu pays the social network's first sign-in itself.
void JAllCalls::CallBackSignInFacebook() { zx::NamedInstance::Call(kMenuOld, "OnCallBackSignWithFacebook"); }

// The flag is read when the share starts and not again on the return, so this is the one place
// that stops a second payment.
void JAllCalls::WhatsAppGroupShareToGetCoins() { StartShareForReward(IsWhatsAppGroupCreditGet(), kWhatsAppGroup); }
void JAllCalls::WhatsAppNormalShareToGetCoins() { StartShareForReward(IsWhatsAppNormalCreditGet(), kWhatsAppNormal); }

// When the reward was already paid, only a toast appears: no sheet opens, and a reward already
// pending stays as it is.
void JAllCalls::StartShareForReward(bool alreadyRewarded, const char* pending) {
  if (alreadyRewarded) {
    ToastMessage(kShareAlreadyRewarded);
    return;
  }
  // The reward has to be noted before the sheet opens, because opening it can take the focus away,
  // and the return is judged by this note and its time.
  LeaveFor(pending);
  OnWhatsAppShare();
}

void JAllCalls::OnYoutubeSubscribeBy() {
  LeaveFor(kYouTubeBy);
  zx::Application::OpenURL(JAds::youTubeSubUrl);
}

// Differs from OnYoutubeSubscribeBy only in the pending name. Both names lead to the same payment
// on return.
void JAllCalls::OnYoutubeSubscribeClick() {
  LeaveFor(kYouTube);
  zx::Application::OpenURL(JAds::youTubeSubUrl);
}

// Overwrites any earlier pending reward, which is then lost, and restarts the clock for the new
// one.
void JAllCalls::LeaveFor(const char* pending) {
  freeCreditType = pending;
  nativeOutTime = zx::Time::time();
}

// The flag is set before the menus and the game manager are told, so that they find the channel
// marked as subscribed when they refresh.
void JAllCalls::SetSubscriptionOnOverCount() {
  SetIsSubscribeChannelTo("true");
  zx::NamedInstance::Call(kMenu, "UpdateCurrency");
  // No coins were paid: the older menu only swaps its subscribe button for the free-credit one.
  zx::NamedInstance::Call(kMenuOld, "SetAvailablityList");
  zx::NamedInstance::Call(kGameManager, "CallBackOnYouTubeSubscripe");
}

// Runs on every return to the game, also when nothing is pending; then no branch matches and
// nothing is paid.
void JAllCalls::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) return;
  const float now = zx::Time::time();
  // The limit itself is not quick. After leaving at 10.0, a return at 12.9 is quick, since 12.9 is
  // below 13.0, but a return at 13.0 counts as done.
  const bool quick = now < nativeOutTime + kQuickReturnSeconds;
  // Compares the text, not the pointer. Each share branch hands over its own flag setter, amount,
  // toast and a reference to its own counter, so group and one-to-one quick returns are counted
  // apart.
  if (freeCreditType == kWhatsAppGroup)
    PayShareOnReturn({&SetIsWhatsAppGroupCreditGet, kWhatsAppGroupCoins, "Successfully Rewarded 1000 Coins",
                      whatsAppGCount},
                     quick, now);
  else if (freeCreditType == kWhatsAppNormal)
    PayShareOnReturn({&SetIsWhatsAppNormalCreditGet, kWhatsAppNormalCoins, "Successfully Rewarded 200 Coins",
                      whatsAppNCount},
                     quick, now);
  else if (freeCreditType == kYouTube || freeCreditType == kYouTubeBy)
    PaySubscriptionOnReturn(quick, now);
  // Cleared whether or not a reward was paid, so later focus changes cannot pay for the same
  // departure. After a refusal the player has to start again from the button.
  freeCreditType.clear();
}

// A quick return is believed from the second time on in a run. The coin
// display is not refreshed after a share.
void JAllCalls::PayShareOnReturn(ShareReward reward, bool quick, float now) {
  // Has to be decided before the counter goes up below. The first quick return finds 0 and is
  // refused, leaving 1; the next one finds 1 and pays.
  const bool pay = !quick || reward.quickReturns > 0;
  if (!quick) nativeOutTime = now;
  if (pay) {
    reward.setFlag("true");
    AddCoins(reward.coins);
    ToastMessage(reward.successToast);
  } else {
    ToastMessage(kShareTryAgain);
  }
  // The member is a reference, so this raises the facade's own counter although the reward is
  // passed by value.
  if (quick) ++reward.quickReturns;
}

// A quick return never pays; the second one gives up and marks the channel
// subscribed without coins.
void JAllCalls::PaySubscriptionOnReturn(bool quick, float now) {
  if (!quick) {
    nativeOutTime = now;
    zx::NamedInstance::Call(kFreeCreditPanel, "SubscribeSuccessfully");
    ToastMessage(kSubscribeRewarded);
    AddCoins(kSubscriptionCoins);
    SetIsSubscribeChannelTo("true");
    // The menus and the game manager are told after the coins are added and the flag is set, so
    // that a refreshed display can show the new total.
    zx::NamedInstance::Call(kMenu, "UpdateCurrency");
    zx::NamedInstance::Call(kMenuOld, "CallBackOnYouTubeSubscripe");
    zx::NamedInstance::Call(kGameManager, "UpdateCurrency");
    return;
  }
  if (subscriptionCount >= 1) {
    SetSubscriptionOnOverCount();
    subscriptionCount = 0;
  }
  ++subscriptionCount;
  ToastMessage(kSubscribeTryAgain);
}

// ---- Social reward flags ------------------------------------------------------------

bool JAllCalls::IsWhatsAppGroupCreditGet() { return RewardFlags::IsSet(RewardFlags::kWhatsAppGroup); }
bool JAllCalls::IsWhatsAppNormalCreditGet() { return RewardFlags::IsSet(RewardFlags::kWhatsAppNormal); }
bool JAllCalls::IsSubscribeChannel() { return RewardFlags::IsSet(RewardFlags::kSubscribeChannel); }
bool JAllCalls::IsSignInGoogleCreditGet() { return RewardFlags::IsSet(RewardFlags::kSignInGoogle); }
bool JAllCalls::IsSignInFacebookCreditGet() { return RewardFlags::IsSet(RewardFlags::kSignInFacebook); }

// OnApplicationFocus passes this setter and the next as plain function pointers, so they have to
// stay static and keep taking a string by value. Any text other than "true" makes the flag read as
// not set.
void JAllCalls::SetIsWhatsAppGroupCreditGet(std::string _val) { RewardFlags::Set(RewardFlags::kWhatsAppGroup, _val); }
void JAllCalls::SetIsWhatsAppNormalCreditGet(std::string _val) { RewardFlags::Set(RewardFlags::kWhatsAppNormal, _val); }
void JAllCalls::SetIsSubscribeChannelTo(std::string _val) { RewardFlags::Set(RewardFlags::kSubscribeChannel, _val); }
void JAllCalls::SetIsSignInGoogleCreditGet(std::string _val) { RewardFlags::Set(RewardFlags::kSignInGoogle, _val); }
void JAllCalls::SetIsSignInFacebookCreditGet(std::string _val) { RewardFlags::Set(RewardFlags::kSignInFacebook, _val); }

// Makes the facade's state and operations reachable by name. Renaming a registered member also
// changes the name by which callers have to look it up.
ZX_REGISTER(JAllCalls) {
  ZX_INSTANCE(JAllCalls);
  ZX_FIELD(JAllCalls, whatsAppNCount);
  ZX_FIELD(JAllCalls, whatsAppGCount);
  ZX_FIELD(JAllCalls, freeCreditType);
  ZX_FIELD(JAllCalls, nativeOutTime);
  ZX_FIELD(JAllCalls, subscriptionCount);
  ZX_METHOD(JAllCalls, OnApplicationFocus);

  // Ads. By name, ShowAd starts its routine on the facade (a routine is no value).
  ZX_METHOD(JAllCalls, ShowAdAt);
  c.method("ShowAd", &JAllCalls::ShowAdAt);
  ZX_METHOD(JAllCalls, ShowLoadingAds);
  ZX_METHOD(JAllCalls, ShowDirectAds);
  ZX_METHOD(JAllCalls, ShowBanner);
  ZX_METHOD(JAllCalls, HideBanner);
  ZX_METHOD(JAllCalls, GiveRewards);
  ZX_METHOD(JAllCalls, ShowRewardedAdGoolge);
  ZX_METHOD(JAllCalls, ShowRewardedAdChartboost);
  ZX_METHOD(JAllCalls, IsAdsDisable);
  ZX_METHOD(JAllCalls, ShowCSmallBanner);
  ZX_METHOD(JAllCalls, ShowBigAd);
  ZX_METHOD(JAllCalls, ShowMoreGames);
  ZX_METHOD(JAllCalls, ShowExitPage);
  ZX_METHOD(JAllCalls, ShowExitPage2);
  ZX_METHOD(JAllCalls, ShowFreeCredit);
  ZX_METHOD(JAllCalls, HideAll);
  ZX_METHOD(JAllCalls, OnRate);

  // Game services.
  ZX_METHOD(JAllCalls, SignInGoogle);
  ZX_METHOD(JAllCalls, IsConnectedWithGoogle);
  ZX_METHOD(JAllCalls, CallBackSignInGoogle);
  ZX_METHOD(JAllCalls, ShowLeaderboard);
  ZX_METHOD(JAllCalls, ShowAchivements);
  ZX_METHOD(JAllCalls, SubmitScore);
  ZX_METHOD(JAllCalls, UnlockAchivments);
  ZX_METHOD(JAllCalls, SignOutGoogle);
  ZX_METHOD(JAllCalls, ResetAllAchivements);
  ZX_METHOD(JAllCalls, ShowGPlus);
  ZX_METHOD(JAllCalls, HideGPlus);
  // The name is overloaded, so each cast picks one signature; without it the address would be
  // ambiguous.
  c.method("SetGPlus", static_cast<void (JAllCalls::*)()>(&JAllCalls::SetGPlus));
  c.method("SetGPlus", static_cast<void (JAllCalls::*)(float, float)>(&JAllCalls::SetGPlus));

  // Social network.
  ZX_METHOD(JAllCalls, Share);
  ZX_METHOD(JAllCalls, OnWhatsAppShare);
  ZX_METHOD(JAllCalls, LikeFBPage);
  ZX_METHOD(JAllCalls, GetFbProfileImage);
  ZX_METHOD(JAllCalls, IsConnectedWithFacebook);
  ZX_METHOD(JAllCalls, InitFacebook);
  ZX_METHOD(JAllCalls, SignInFacebook);
  ZX_METHOD(JAllCalls, SignOutFacebook);
  ZX_METHOD(JAllCalls, GetUserData);
  ZX_METHOD(JAllCalls, LoadFriendsApps);
  ZX_METHOD(JAllCalls, GetFriendList);
  ZX_METHOD(JAllCalls, OnInviteFriends);
  ZX_METHOD(JAllCalls, CallBackOnInviteSucc);
  ZX_METHOD(JAllCalls, CallBackSignInFacebook);
  ZX_METHOD(JAllCalls, SendAnalyticsUserAt);

  // Toasts and social rewards.
  ZX_METHOD(JAllCalls, ToastMessage);
  ZX_METHOD(JAllCalls, WhatsAppGroupShareToGetCoins);
  ZX_METHOD(JAllCalls, WhatsAppNormalShareToGetCoins);
  ZX_METHOD(JAllCalls, OnYoutubeSubscribeBy);
  ZX_METHOD(JAllCalls, OnYoutubeSubscribeClick);
  ZX_METHOD(JAllCalls, SetSubscriptionOnOverCount);

  // Social reward flags.
  ZX_METHOD(JAllCalls, IsWhatsAppGroupCreditGet);
  ZX_METHOD(JAllCalls, IsWhatsAppNormalCreditGet);
  ZX_METHOD(JAllCalls, IsSubscribeChannel);
  ZX_METHOD(JAllCalls, IsSignInGoogleCreditGet);
  ZX_METHOD(JAllCalls, IsSignInFacebookCreditGet);
  ZX_METHOD(JAllCalls, SetIsWhatsAppGroupCreditGet);
  ZX_METHOD(JAllCalls, SetIsWhatsAppNormalCreditGet);
  ZX_METHOD(JAllCalls, SetIsSubscribeChannelTo);
  ZX_METHOD(JAllCalls, SetIsSignInGoogleCreditGet);
  ZX_METHOD(JAllCalls, SetIsSignInFacebookCreditGet);
}
