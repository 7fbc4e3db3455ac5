/*
 * Fills one shared popup with a prepared message and runs that message's action when its button is
 * pressed. SetMessage shows a button set, drops the previous message's listeners, writes the four
 * labels, binds the new action and scales the popup up. A press goes through Run to the matching
 * handler, which passes the request to a menu or to JAllCalls. The same buttons serve one message
 * after another, so the old listeners must go before a new action is bound.
 */
#include "popups/PopUpManager.h"

#include <iterator>

#include "menus/Menu.h"
#include "menus/MenuOld.h"
#include "platform/audio/Sound.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "services/JAllCalls.h"

namespace {
constexpr const char* kClickSound = "ButtonClick";
constexpr const char* kAwesome = "AWESOME";
constexpr const char* kCongratulations = "CONGRATULATIONS!";
constexpr const char* kRateQuestion = "Would you like to rate this game?";
constexpr const char* kFirstLoginReward = "You just reward 250 coins for first time login";
}  // namespace

zx::Ref<PopUpManager> PopUpManager::instance;

// The popup that wakes last holds the shared handle.
void PopUpManager::Awake() { instance = this; }

// In the order of TypeOfMessage.
const PopUpManager::Message* PopUpManager::MessageOf(TypeOfMessage tm) {
  // Rows are matched to the enum by position alone, so adding or moving a TypeOfMessage value
  // means doing the same to its row. The table is static because callers get a pointer into it.
  static const Message kMessages[] = {
      {kAwesome, kCongratulations, "You just unlock a new Level", kRateQuestion, Action::rate},
      {kAwesome, kCongratulations, "You just unlock a new Hero", kRateQuestion, Action::rate},
      {"OOPS!", "INSUFFICIENT COINS!", "You have insufficient Coins",
       "Would you like to get some Coins for free or purchase ?", Action::store},
      {kAwesome, kCongratulations, "You just reward some Coins", "Would you like to get some more free Coins ?",
       Action::watchToGetCoins},
      {kAwesome, kCongratulations, "You just reward some Gems", "Would you like to get some more free GEMS ?",
       Action::watchToGetGems},
      {"LOADING", "PLEASE WAIT!", "If Video don\u2019t load please click retry\n", "", Action::rewardVideo},
      {"OOPS!", "INSUFFICIENT GEMS!", "You have insufficient Gems",
       "Would you like to get some Gems for free or purchase ?", Action::store},
      {kAwesome, kCongratulations, kFirstLoginReward, "", Action::close},
      {kAwesome, kCongratulations, kFirstLoginReward, "", Action::close},
      {kAwesome, kCongratulations, "You just rewarded some 1,000 coins for subscribing our channel", "",
       Action::close},
      {kAwesome, kCongratulations, "You just unlock a new Map", kRateQuestion, Action::rate},
      {"HELP", "PRESS PUNCH BUTTON TO USE!", "Press Punch Button To Pickup The Item", "", Action::watchToGetCoins},
  };
  // A negative value turns into a huge index here, so the single upper-bound test rejects it as
  // well.
  const auto index = static_cast<std::size_t>(tm);
  return index < std::size(kMessages) ? &kMessages[index] : nullptr;
}

void PopUpManager::SetMessage(TypeOfButton tB, TypeOfMessage tm) {
  ShowButtonSet(tB);
  // Only what code bound earlier goes; the scene's own actions stay.
  if (yesBtn) yesBtn->RemoveAllListeners();
  // Both buttons are cleared although a message binds just one, because the previous message may
  // have used the other.
  if (retryBtn) retryBtn->RemoveAllListeners();
  SetMessage(titleTxt, destTTxt, destMTxt, destBTxt, tm);
  // Runs even for a type without a row in the table; the popup then opens with the texts it
  // already had and no action bound by code.
  zx::Tween::ScaleTo(gameObject(), zx::Vec3::One(), kScaleSeconds, 0, zx::Ease::OutSine);
}

// The four references are outputs: each is pointed at the popup's own label, replacing what the
// caller passed, and the text is written there. This form neither clears listeners nor shows the
// popup, so a direct call adds its action to those already bound. The two-argument form passes the
// members themselves, for which the assignments change nothing.
void PopUpManager::SetMessage(zx::Ref<zx::Text>& title, zx::Ref<zx::Text>& desT, zx::Ref<zx::Text>& desM,
                              zx::Ref<zx::Text>& desB, TypeOfMessage tm) {
  title = titleTxt, desT = destTTxt, desM = destMTxt, desB = destBTxt;
  const Message* message = MessageOf(tm);
  if (!message) return;
  Write(title, message->title);
  Write(desT, message->top);
  Write(desM, message->middle);
  Write(desB, message->bottom);
  // The button follows the message, not the button set. pleaseWait binds retryBtn, which
  // ShowButtonSet shows only for TypeOfButton::retry, so the two values have to be passed
  // together.
  zx::Button* target = (tm == TypeOfMessage::pleaseWait ? retryBtn : yesBtn).get();
  if (target) Bind(message->action, *target);
}

// Sets exclude each other: showing one hides the other two. Retry has no group, so its button's
// own object is switched.
void PopUpManager::ShowButtonSet(TypeOfButton tB) {
  if (okGroup) okGroup->SetActive(tB == TypeOfButton::ok);
  if (yesNoGroup) yesNoGroup->SetActive(tB == TypeOfButton::yesNo);
  if (retryBtn) retryBtn->gameObject().SetActive(tB == TypeOfButton::retry);
}

void PopUpManager::Write(const zx::Ref<zx::Text>& label, const char* text) {
  if (label) label->text = text;
}

// By handle, not by pointer: the popup may be gone when the button is pressed.
void PopUpManager::Bind(Action action, zx::Button& button) {
  button.AddListener([self = zx::Ref<PopUpManager>(this), action] {
    if (PopUpManager* popup = self.get()) popup->Run(action);
  });
}

// The store and watch handlers close the popup themselves, while those for rate and rewardVideo do
// not call OnClosePopUP.
void PopUpManager::Run(Action action) {
  switch (action) {
    case Action::rate: return OnRate();
    case Action::store: return OnStore();
    case Action::watchToGetCoins: return OnWatchToGetCoins();
    case Action::watchToGetGems: return OnWatchToGetGmes();
    case Action::rewardVideo: return ShowRewardVideo();
    case Action::close: return OnClosePopUP();
    case Action::none: return;
  }
}

void PopUpManager::OnClosePopUP() {
  // A paused game advances no tween, so the popup goes at once.
  if (zx::Time::timeScale() == 0) transform().localScale = zx::Vec3::Zero();
  // Also started in a paused game, where the scale is already zero and the tween has nothing left
  // to change.
  zx::Tween::ScaleTo(gameObject(), zx::Vec3::Zero(), kScaleSeconds, 0, zx::Ease::OutSine);
  HideAllAds();
  // The stored setting must be exactly "On" for the click to sound.
  if (zx::Prefs::GetString("Sound") == "On") zx::Sound::PlayClipAtPoint(kClickSound, transform().position());
}

// The request goes to whichever menu is live, or to both if both are; with neither, the popup just
// closes.
void PopUpManager::OnWatchToGetCoins() {
  if (Menu* menu = Menu::instance.get()) menu->OnWatchToGetCoins();
  if (MenuOld* menu = MenuOld::instance.get()) menu->OnWatchToGetCoins();
  OnClosePopUP();
}

// The game has no gems: their video is the coin video.
void PopUpManager::OnWatchToGetGmes() { OnWatchToGetCoins(); }

// Works like OnWatchToGetCoins, except that each menu opens its store under a different method
// name.
void PopUpManager::OnStore() {
  if (Menu* menu = Menu::instance.get()) menu->CurrancyButtton();
  if (MenuOld* menu = MenuOld::instance.get()) menu->OnPlusStore();
  OnClosePopUP();
}

void PopUpManager::OnRate() {
  if (JAllCalls::instance) JAllCalls::instance->OnRate();
}

void PopUpManager::OnShare() {
  if (JAllCalls::instance) JAllCalls::instance->Share();
}

void PopUpManager::ShowRewardVideo() {
  if (JAllCalls::instance) JAllCalls::instance->GiveRewards();
}

void PopUpManager::HideAllAds() {
  if (JAllCalls::instance) JAllCalls::instance->HideAll();
}

ZX_REGISTER(PopUpManager) {
  ZX_INSTANCE(PopUpManager);
  ZX_FIELD(PopUpManager, okGroup);
  ZX_FIELD(PopUpManager, yesNoGroup);
  ZX_FIELD(PopUpManager, titleTxt);
  ZX_FIELD(PopUpManager, destTTxt);
  ZX_FIELD(PopUpManager, destMTxt);
  ZX_FIELD(PopUpManager, destBTxt);
  ZX_FIELD(PopUpManager, okBtn);
  ZX_FIELD(PopUpManager, yesBtn);
  ZX_FIELD(PopUpManager, noBtn);
  ZX_FIELD(PopUpManager, retryBtn);
  // The casts choose between the two overloads, which the bare name could not. Both are registered
  // under one name and differ in argument count, 2 against 5.
  c.method("SetMessage", static_cast<void (PopUpManager::*)(PopUpManager::TypeOfButton, PopUpManager::TypeOfMessage)>(
                             &PopUpManager::SetMessage));
  c.method("SetMessage",
           static_cast<void (PopUpManager::*)(zx::Ref<zx::Text>&, zx::Ref<zx::Text>&, zx::Ref<zx::Text>&,
                                              zx::Ref<zx::Text>&, PopUpManager::TypeOfMessage)>(
               &PopUpManager::SetMessage));
  ZX_METHOD(PopUpManager, OnClosePopUP);
  ZX_METHOD(PopUpManager, OnWatchToGetCoins);
  ZX_METHOD(PopUpManager, OnWatchToGetGmes);
  ZX_METHOD(PopUpManager, OnStore);
  ZX_METHOD(PopUpManager, OnRate);
  ZX_METHOD(PopUpManager, OnShare);
  ZX_METHOD(PopUpManager, ShowRewardVideo);
  ZX_METHOD(PopUpManager, HideAllAds);
}
