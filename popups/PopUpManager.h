#pragma once
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// The game's one message popup: a title, three lines of text and one of three
// button sets. A message fills in its texts, binds the action of the yes (or
// retry) button and scales the popup into view; closing scales it away. The
// popup object is never deactivated: a scale of 0 hides it.
class PopUpManager : public zx::Component {
public:
  // The button sets, in this order.
  enum class TypeOfButton { ok, yesNo, retry };
  // The messages, in this order.
  enum class TypeOfMessage {
    levelisUnlock_Succ,
    playerIsUnlock_Succ,
    insufficentCoins,
    GetCoins_Succ,
    GetGems_Succ,
    pleaseWait,
    insufficentGems,
    facebookloginSucc,
    googleloginsucc,
    youtubsubsSucc,
    sucModeisUnlock,
    pickupitem,
  };

  static constexpr float kScaleSeconds = 0.45f;

  static zx::Ref<PopUpManager> instance;

  zx::ObjectRef okGroup;
  zx::ObjectRef yesNoGroup;
  zx::Ref<zx::Text> titleTxt;
  zx::Ref<zx::Text> destTTxt;
  zx::Ref<zx::Text> destMTxt;
  zx::Ref<zx::Text> destBTxt;
  // The actions of okBtn and noBtn are set in the scene; yesBtn's and
  // retryBtn's by each message.
  zx::Ref<zx::Button> okBtn;
  zx::Ref<zx::Button> yesBtn;
  zx::Ref<zx::Button> noBtn;
  zx::Ref<zx::Button> retryBtn;

  void Awake() override;

  // Shows message `tm` with button set `tB`, replacing whatever is shown.
  void SetMessage(TypeOfButton tB, TypeOfMessage tm);
  // Points the four references at the popup's own labels, fills them with the
  // texts of `tm` and adds its action to the yes (or retry) button. It does
  // not remove earlier actions: the other overload does that first.
  void SetMessage(zx::Ref<zx::Text>& title, zx::Ref<zx::Text>& desT, zx::Ref<zx::Text>& desM,
                  zx::Ref<zx::Text>& desB, TypeOfMessage tm);

  void OnClosePopUP();
  void OnWatchToGetCoins();
  void OnWatchToGetGmes();
  void OnStore();
  // The store page of the game; the popup stays open.
  void OnRate();
  void OnShare();
  // A rewarded video; the popup stays open.
  void ShowRewardVideo();
  void HideAllAds();

private:
  enum class Action { none, rate, store, watchToGetCoins, watchToGetGems, rewardVideo, close };
  struct Message {
    const char* title;
    const char* top;
    const char* middle;
    const char* bottom;
    Action action;
  };

  static const Message* MessageOf(TypeOfMessage tm);
  void ShowButtonSet(TypeOfButton tB);
  void Bind(Action action, zx::Button& button);
  void Run(Action action);
  static void Write(const zx::Ref<zx::Text>& label, const char* text);
};

ZX_ENUM(PopUpManager::TypeOfButton, ok, yesNo, retry)
ZX_ENUM(PopUpManager::TypeOfMessage, levelisUnlock_Succ, playerIsUnlock_Succ, insufficentCoins, GetCoins_Succ,
        GetGems_Succ, pleaseWait, insufficentGems, facebookloginSucc, googleloginsucc, youtubsubsSucc,
        sucModeisUnlock, pickupitem)
