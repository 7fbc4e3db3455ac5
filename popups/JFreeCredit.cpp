/*
 * Pays coins for trips out of the game, judged when the game gets focus back. Opening a page first
 * records the pending kind and the departure time through LeaveFor. OnApplicationFocus then picks
 * the matching pay method, clears the pending kind and refreshes the greyed buttons. The fields
 * freeCreditType and nativeOutTime are all that links the two halves, so a return with nothing
 * pending pays nothing.
 */
#include "popups/JFreeCredit.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/core/Application.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "profile/GameData.h"
#include "services/JAds.h"
#include "services/JAllCalls.h"
#include "services/JNotification.h"

namespace {

constexpr const char* kSubscribeTryAgain = "Must subscribe to channel, Try Again";
constexpr const char* kSubscribeRewarded = "You just rewarded 1,000 coins for subscribing our channel";
constexpr const char* kVideoRewarded = "You just rewarded 50 coins for subscribing our channel";
constexpr const char* kVideoTryAgain = "Must watch a video, Try again";

// Without a live notification instance the message is dropped; the payment around it still goes
// ahead.
void Toast(const std::string& text) {
  if (JNotification::instance) JNotification::instance->ToastMessage(text);
}

// Added in 64 bits and capped at the top: 2147483000 + 1000 is stored as 2147483647.
void AddCoins(int amount) {
  const std::int64_t total = static_cast<std::int64_t>(GameData::GetCoins()) + amount;
  GameData::SetCoins(static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max())));
}

// A greyed button takes no taps and looks it.
constexpr zx::Color kGreyed{0.3f, 0.31f, 0.35f, 1};

// A button without an Image is still switched off; only the colour change is skipped.
void Grey(zx::Ref<zx::Button>& button, bool paid) {
  if (!paid || !button) return;
  button->interactable = false;
  if (auto* face = button->gameObject().GetComponent<zx::Image>()) face->color = kGreyed;
}

}  // namespace

JFreeCredit::Subscribed JFreeCredit::OnSubscribed;
zx::Ref<JFreeCredit> JFreeCredit::instance;

void JFreeCredit::Start() {
  instance = this;
  CheckCreditStuff();
}

void JFreeCredit::CheckCreditStuff() {
  Grey(signInF, JAllCalls::IsSignInFacebookCreditGet());
  Grey(signInG, JAllCalls::IsSignInGoogleCreditGet());
  Grey(subscribeYT, JAllCalls::IsSubscribeChannel());
}

// Has to run before OpenURL, so that the pending kind is in place whenever focus returns. A second
// trip before then overwrites the first, and only the last page opened is judged.
void JFreeCredit::LeaveFor(const char* pending) {
  freeCreditType = pending;
  nativeOutTime = zx::Time::time();
}

void JFreeCredit::OnYoutubeSubscribeBy() {
  LeaveFor(kYouTubeBy);
  zx::Application::OpenURL(JAds::youTubeSubUrl);
}

void JFreeCredit::WatchYouTubeVideo() {
  if (youTubeVideoUrl.empty()) return;
  LeaveFor(kYouTubeVideo);
  // The upper bound is the list's size, so this relies on Range leaving that bound out. An empty
  // list has no valid index and was turned away above.
  const int pick = zx::Random::Range(0, static_cast<int>(youTubeVideoUrl.size()));
  zx::Application::OpenURL(youTubeVideoUrl[static_cast<std::size_t>(pick)]);
}

void JFreeCredit::SubscribeSuccessfully() {
  if (OnSubscribed.HasHandlers()) OnSubscribed.Raise();
}

void JFreeCredit::OnSignInGoogle() {
  if (JAllCalls::instance) JAllCalls::instance->SignInGoogle();
}

void JFreeCredit::OnSignInFacebook() {
  if (JAllCalls::instance) JAllCalls::instance->SignInFacebook();
}

void JFreeCredit::Close() {
  if (JAllCalls::instance) JAllCalls::instance->HideAll();
  gameObject().SetActive(false);
}

void JFreeCredit::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) return;
  const float now = zx::Time::time();
  if (freeCreditType == kYouTubeBy) PaySubscriptionOnReturn(now < nativeOutTime + kQuickSubscribeSeconds, now);
  else if (freeCreditType == kYouTubeVideo) PayVideoOnReturn(now);
  // Cleared whether or not the trip paid, so each trip is judged once; after a refusal the player
  // has to open the page again.
  freeCreditType.clear();
  CheckCreditStuff();
}

// The first quick return in a run is turned away; after that the player is
// believed. The panel neither raises OnSubscribed nor refreshes the menu.
void JFreeCredit::PaySubscriptionOnReturn(bool quick, float now) {
  // A return after 2 seconds is refused the first time and raises the count to 1, so a second such
  // return is paid. Exactly 3 seconds no longer counts as quick.
  if (quick && subscriptionCount <= 0) {
    ++subscriptionCount;
    Toast(kSubscribeTryAgain);
    return;
  }
  nativeOutTime = now;
  // Stored before OnApplicationFocus reaches CheckCreditStuff, which can then grey the subscribe
  // button on this same return.
  JAllCalls::SetIsSubscribeChannelTo("true");
  Toast(kSubscribeRewarded);
  AddCoins(kSubscribeCoins);
}

void JFreeCredit::PayVideoOnReturn(float now) {
  // Having left at 100, a return at 119 is refused and one at 120 is paid. Unlike the channel, no
  // count is kept, so short returns are refused every time.
  if (now < nativeOutTime + kVideoSeconds) {
    Toast(kVideoTryAgain);
    return;
  }
  nativeOutTime = now;
  Toast(kVideoRewarded);
  AddCoins(kVideoCoins);
}

ZX_REGISTER(JFreeCredit) {
  ZX_INSTANCE(JFreeCredit);
  ZX_FIELD(JFreeCredit, subscribeYT);
  ZX_FIELD(JFreeCredit, signInG);
  ZX_FIELD(JFreeCredit, signInF);
  ZX_FIELD(JFreeCredit, watchBtn);
  ZX_FIELD(JFreeCredit, youTubeVideoUrl);
  ZX_FIELD(JFreeCredit, freeCreditType);
  ZX_FIELD(JFreeCredit, nativeOutTime);
  ZX_FIELD(JFreeCredit, subscriptionCount);
  ZX_METHOD(JFreeCredit, CheckCreditStuff);
  ZX_METHOD(JFreeCredit, OnYoutubeSubscribeBy);
  ZX_METHOD(JFreeCredit, WatchYouTubeVideo);
  ZX_METHOD(JFreeCredit, SubscribeSuccessfully);
  ZX_METHOD(JFreeCredit, OnSignInGoogle);
  ZX_METHOD(JFreeCredit, OnSignInFacebook);
  ZX_METHOD(JFreeCredit, Close);
  ZX_METHOD(JFreeCredit, OnApplicationFocus);
}
