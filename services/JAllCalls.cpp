#include "services/JAllCalls.h"

#include "platform/core/Application.h"
#include "platform/core/ClassDB.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Records.h"

namespace {

constexpr const char* kWhatsAppGroupCreditKey = "IsWhatsAppGroupCreditGet";
constexpr const char* kWhatsAppNormalCreditKey = "IsWhatsAppNormalCreditGet";
constexpr const char* kSubscribeChannelKey = "IsSubscribeChannel";
constexpr const char* kSignInGoogleCreditKey = "IsSignInGoogleCreditGet";
constexpr const char* kSignInFacebookCreditKey = "IsSignInFacebookCreditGet";

bool IsFlagSet(const char* key) { return zx::Prefs::GetString(key) == "true"; }

}  // namespace

zx::Ref<JAllCalls> JAllCalls::instance;

void JAllCalls::Awake() { instance = this; }

bool JAllCalls::IsWhatsAppGroupCreditGet() { return IsFlagSet(kWhatsAppGroupCreditKey); }
bool JAllCalls::IsWhatsAppNormalCreditGet() { return IsFlagSet(kWhatsAppNormalCreditKey); }
bool JAllCalls::IsSubscribeChannel() { return IsFlagSet(kSubscribeChannelKey); }
bool JAllCalls::IsSignInGoogleCreditGet() { return IsFlagSet(kSignInGoogleCreditKey); }
bool JAllCalls::IsSignInFacebookCreditGet() { return IsFlagSet(kSignInFacebookCreditKey); }

void JAllCalls::SetIsWhatsAppGroupCreditGet(std::string _val) { zx::Prefs::SetString(kWhatsAppGroupCreditKey, _val); }
void JAllCalls::SetIsWhatsAppNormalCreditGet(std::string _val) { zx::Prefs::SetString(kWhatsAppNormalCreditKey, _val); }
void JAllCalls::SetIsSubscribeChannelTo(std::string _val) { zx::Prefs::SetString(kSubscribeChannelKey, _val); }
void JAllCalls::SetIsSignInGoogleCreditGet(std::string _val) { zx::Prefs::SetString(kSignInGoogleCreditKey, _val); }
void JAllCalls::SetIsSignInFacebookCreditGet(std::string _val) { zx::Prefs::SetString(kSignInFacebookCreditKey, _val); }

ZX_REGISTER(JAllCalls) {
  c.instance(&JAllCalls::instance);

  // Social reward flags.
  c.method("IsWhatsAppGroupCreditGet", &JAllCalls::IsWhatsAppGroupCreditGet);
  c.method("IsWhatsAppNormalCreditGet", &JAllCalls::IsWhatsAppNormalCreditGet);
  c.method("IsSubscribeChannel", &JAllCalls::IsSubscribeChannel);
  c.method("IsSignInGoogleCreditGet", &JAllCalls::IsSignInGoogleCreditGet);
  c.method("IsSignInFacebookCreditGet", &JAllCalls::IsSignInFacebookCreditGet);
  c.method("SetIsWhatsAppGroupCreditGet", &JAllCalls::SetIsWhatsAppGroupCreditGet);
  c.method("SetIsWhatsAppNormalCreditGet", &JAllCalls::SetIsWhatsAppNormalCreditGet);
  c.method("SetIsSubscribeChannelTo", &JAllCalls::SetIsSubscribeChannelTo);
  c.method("SetIsSignInGoogleCreditGet", &JAllCalls::SetIsSignInGoogleCreditGet);
  c.method("SetIsSignInFacebookCreditGet", &JAllCalls::SetIsSignInFacebookCreditGet);

  // Ads, game services and toasts.
  c.lambda("ShowAd", [](JAllCalls& facade, std::string at, float xval, float yval) {
    facade.StartCoroutine(facade.ShowAd(at, xval, yval));
  });
  c.method("ShowBigAd", &JAllCalls::ShowBigAd);
  c.method("HideAll", &JAllCalls::HideAll);
  c.method("ShowExitPage", &JAllCalls::ShowExitPage);
  c.method("ShowMoreGames", &JAllCalls::ShowMoreGames);
  c.method("OnRate", &JAllCalls::OnRate);
  c.method("ShowLeaderboard", &JAllCalls::ShowLeaderboard);
  c.method("ShowAchivements", &JAllCalls::ShowAchivements);
  c.method("ShowGPlus", &JAllCalls::ShowGPlus);
  c.method("HideGPlus", &JAllCalls::HideGPlus);
  c.method("IsConnectedWithGoogle", &JAllCalls::IsConnectedWithGoogle);
  c.method("ToastMessage", &JAllCalls::ToastMessage);
  c.method("ShowBanner", &JAllCalls::ShowBanner);
  c.method("HideBanner", &JAllCalls::HideBanner);
}

// ---- Ads, game services and toasts ------------------------------------------
// The placement policy, the ad presenter, game services and the toast service
// come later; until they exist the ad requests are recorded as "ad" records.

zx::Routine JAllCalls::ShowAd(std::string at, float xval, float yval) {
  co_await zx::WaitForSeconds{zx::Random::Range(xval, yval)};
  zx::Records::Add("ad", at);
}

void JAllCalls::ShowBigAd() { zx::Records::Add("ad", "bigad"); }
void JAllCalls::HideAll() { zx::Records::Add("ad", "hideall"); }
void JAllCalls::ShowExitPage() { zx::Records::Add("ad", "exitpage"); }
void JAllCalls::ShowMoreGames() { zx::Records::Add("ad", "moregames"); }
void JAllCalls::OnRate() { zx::Application::OpenURL("market://details?id=" + zx::Application::identifier()); }
void JAllCalls::ShowLeaderboard() {}
void JAllCalls::ShowAchivements() {}
void JAllCalls::ShowGPlus() {}
void JAllCalls::HideGPlus() {}
bool JAllCalls::IsConnectedWithGoogle() { return false; }
void JAllCalls::ToastMessage(std::string) {}
void JAllCalls::ShowBanner() { zx::Records::Add("ad", "banner show"); }
void JAllCalls::HideBanner() { zx::Records::Add("ad", "banner hide"); }
