/*
 * Runs a menu of pages that scale or slide in and out, one of them current at a time. A button
 * handler checks the click gate and the page, sends the page out and lets Leave schedule the next
 * page's tween by name; leaving_ blocks further presses until that tween names the new page.
 * Locked items go through RequestVideo, ShowRewardVideo and OnCallBackVideo, which share
 * rewardType, rewardItem_ and videoPending_. Coins, unlocks and choices live in GameData, so
 * labels and buttons have to be refreshed after a change. LoadGame ends the menu by loading the
 * level scene.
 */
#include "menus/MenuOld.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "menus/LevelButton.h"
#include "menus/ModeButton.h"
#include "platform/audio/Sound.h"
#include "platform/core/Application.h"
#include "platform/core/ClassDB.h"
#include "platform/core/CultureNumbers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Messaging.h"
#include "platform/core/NamedInstance.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"
#include "profile/GameData.h"
#include "services/JAllCalls.h"
#include "services/JNotification.h"

namespace {
constexpr const char* kLevelScene = "Game";
constexpr const char* kClickSound = "ButtonClick";
constexpr float kPageAdDelay = 0.45f;
// LoadGame waits for these three in turn, so the level scene is asked for 4.5 seconds after the
// routine starts.
constexpr float kLoadingStartDelay = 0.5f;
constexpr float kLoadingAdSeconds = 1;
constexpr float kLoadingBannerSeconds = 3;
// Puts a short gap between the popup's request and its result in the editor, where ShowRewardVideo
// answers at once.
constexpr float kDevelopmentVideoSeconds = 0.25f;
constexpr float kSubscribeCurrencyDelay = 0.8f;
// Prices from here on are written with six digits at least ("0,00,000").
constexpr int kSixDigitPrices = 100000;

// The main menu's four parts scale in one after another and out the other way.
constexpr float kMenuInDelays[] = {0.2f, 0.52f, 0.72f, 0.82f};
// The store button starts at once and the title last, at 0.3 seconds; with 0.2 seconds for each
// part the whole menu is gone after 0.5 seconds.
constexpr float kMenuOutDelays[] = {0.3f, 0.2f, 0.1f, 0};
constexpr float kMenuOutSeconds = 0.2f;

// Where each panel rests off screen, in canvas units.
constexpr float kSettingsOutX = -2048;
constexpr float kStoreOutX = -2048;
constexpr float kModeSelectionOutX = -2054;
constexpr float kLevelSelectionOutX = -2500;
// Positive, so the hero page leaves to the right while the other pages leave to the left.
constexpr float kPlayerSelectionOutX = 2058;
constexpr float kBottomBarOutY = -500;

constexpr zx::Ease kBounce = zx::Ease::Bounce;

// An empty reference is skipped, so a scene may lack the object. The current z is read and passed
// back, which keeps the tween in the canvas plane and leaves the depth alone.
void MoveXY(const zx::ObjectRef& ref, float x, float y, float delay = 0) {
  if (zx::GameObject* object = ref.get()) {
    const float z = object->transform().localPosition.z;
    zx::Tween::MoveLocal(*object, {x, y, z}, MenuOld::kPageTweenSeconds, delay, kBounce);
  }
}

void ScaleXY(const zx::ObjectRef& ref, float scale, float time, float delay) {
  if (zx::GameObject* object = ref.get()) {
    const float z = object->transform().localScale.z;
    zx::Tween::ScaleTo(*object, {scale, scale, z}, time, delay, kBounce);
  }
}

void SetShown(const zx::ObjectRef& ref, bool shown) {
  if (zx::GameObject* object = ref.get()) object->SetActive(shown);
}

// A missing object counts as hidden.
bool IsShown(const zx::ObjectRef& ref) {
  const zx::GameObject* object = ref.get();
  return object && object->activeSelf();
}

// A table entry by item number; numbers past the end read the last entry
// (every table ends on the count of all later items), numbers below 1 read 0.
template <class T>
T Entry(const std::vector<T>& table, int n) {
  if (n < 1 || table.empty()) return T{};
  // With four entries, item 2 reads entry 2 and item 9 reads entry 3. Entry 0 is read only when
  // the table holds nothing else.
  return table[std::min(static_cast<std::size_t>(n), table.size() - 1)];
}

int RemainingVideos(const std::vector<int>& table, const std::string& kind, int n) {
  if (n < 1) return 0;
  // The table holds the total an item needs. Needing 3 with 1 watched leaves 2; needing 3 with 5
  // watched gives 0 rather than -2. Callers take 0 as the sign to unlock.
  return std::max(0, Entry(table, n) - MenuRewards::WatchedVideos(kind, n));
}

// Null while no facade exists, so callers test the result and skip the service call.
JAllCalls* Facade() { return JAllCalls::instance.get(); }
}  // namespace

// ---- Lifecycle ----------------------------------------------------------------------

void MenuOld::Awake() {
  // The tween system is set up before the first frame's tweens are asked for.
  zx::TweenSystem::Get();
  ApplyMusicSetting();
  instance = this;
}

void MenuOld::ApplyMusicSetting() {
  // The match is exact: any stored text other than "On" leaves the music off. Being called from
  // Awake, this settles the music before Start opens a page.
  if (bgMusic) bgMusic->SetEnabled(zx::Prefs::GetString("Music") == "On");
}

void MenuOld::Start() {
  ShowAdvanceAds();
  ShowBanner();
  // Brought into range before a page opens, because the hero page reads its tables with this
  // number.
  playerIndex = HeroWithinTables(GameData::GetCurrentPlayerNo());
  // The value stays: a later return from the menu opens the maps again only
  // when the level flow writes it again.
  if (GameData::ComeFrom() == GameData::kComeFromLevel) TweenModeSelection();
  else TweenMenu();
  SetAvailablityList();
  UpdateCurrency();
  HideBanner();
  playerIndex = HeroWithinTables(GameData::GetCurrentPlayerNo());
  CheckPlayerDetails();
}

void MenuOld::Update() {
  if (!zx::Input::GetKeyDown("escape")) return;
  // Called directly instead of through isClickable, so the escape key is neither held back by the
  // click gate nor starts a new interval for the buttons.
  OnClickSound();
  JAllCalls* facade = Facade();
  // The page's own active flag is the toggle's state. In a scene without an exit page it reads as
  // hidden, so each press asks the facade to show its exit page again.
  if (IsShown(exitPage)) {
    if (facade) facade->HideAll();
    SetShown(exitPage, false);
  } else {
    if (facade) facade->ShowExitPage();
    SetShown(exitPage, true);
  }
}

// ---- Click gate ------------------------------------------------------------------------

void MenuOld::OnClickSound() { zx::Sound::PlayClipAtPoint(kClickSound, transform().position()); }

// The sound plays even for a press that is then refused. A refused press leaves clickTime alone,
// so the interval runs from the last accepted press and rapid tapping can't keep the gate shut.
bool MenuOld::isClickable() {
  OnClickSound();
  const float now = zx::Time::time();
  if (now < clickTime + kClickGateSeconds) return false;
  clickTime = now;
  return true;
}

// The page tweens set currentPage when they start, so a page counts as up while it is still moving
// in. From Leave until the next tween starts, no page is up.
bool MenuOld::PageIsUp(const char* page) const { return !loadingGame_ && !leaving_ && currentPage == page; }

// The gate comes first, so a press on the wrong page still sounds and uses up the interval.
bool MenuOld::AcceptPressOn(const char* page) { return isClickable() && PageIsUp(page); }

void MenuOld::Leave(const char* nextPageTween) {
  // Set at once, not when the delayed tween runs; otherwise a second press during the delay could
  // schedule another page. The scheduled tween has to clear it again, or the menu would take no
  // more page presses.
  leaving_ = true;
  // The tween is given by name, so renaming a page method means changing the strings passed here
  // too.
  Invoke(nextPageTween, kNextPageDelay);
}

// ---- Buttons ----------------------------------------------------------------------------

void MenuOld::OnPlayAtMenu() {
  if (!AcceptPressOn(kMenuPage)) return;
  DeTweenMenu();
  Leave("TweenModeSelection");
}

void MenuOld::OnSettingsClick() {
  if (!AcceptPressOn(kMenuPage)) return;
  DeTweenMenu();
  Leave("TweenSettings");
}

void MenuOld::OnSettingsClose() {
  // Only the page is checked, as in the other close handlers, because OnBacK has already spent the
  // click gate before it calls them.
  if (!PageIsUp(kSettingsPage)) return;
  DeTweenSettings();
  Leave("TweenMenu");
}

void MenuOld::OnPlusStore() {
  if (!isClickable()) return;
  // From any page but the store itself: a second opening would lose the way back.
  const bool fromPage = currentPage == kMenuPage || currentPage == kSettingsPage ||
                        currentPage == kModeSelectionPage || currentPage == kLevelSelectionPage ||
                        currentPage == kPlayerSelectionPage;
  // Comparing currentPage with itself passes by design, so what this call really tests is that no
  // page change or level load is under way.
  if (!fromPage || !PageIsUp(currentPage.c_str())) return;
  DeTweenPageNamed(currentPage);
  // Must be stored before TweenStore overwrites currentPage, since OnStoreClose picks the way back
  // from it.
  lastPage = currentPage;
  // Called directly rather than through Leave: the store comes in while the old page goes out, and
  // leaving_ isn't raised.
  TweenStore();
}

void MenuOld::OnShop() { OnPlusStore(); }

void MenuOld::OnStoreClose() {
  if (!PageIsUp(kStorePage)) return;
  DeTweenStore();
  // Any page not named here, the menu included, leads back to the menu.
  if (lastPage == kLevelSelectionPage) Leave("TweenLevelSelection");
  else if (lastPage == kModeSelectionPage) Leave("TweenModeSelection");
  else if (lastPage == kPlayerSelectionPage) Leave("TweenPlayerSelection");
  else if (lastPage == kSettingsPage) Leave("TweenSettings");
  else Leave("TweenMenu");
}

void MenuOld::OnModeClick(int modeNo) {
  if (!AcceptPressOn(kModeSelectionPage)) return;
  if (modeNo < 1 || modeNo > kMapCount) {
    zx::Log::Write("MenuOld: there is no map " + std::to_string(modeNo));
    return;
  }
  // Recorded before the lock is looked at, so it also holds a map that turned out to be locked.
  // GameData::SetMode is reached only for an unlocked one.
  currentModeClick = modeNo;
  if (GameData::IsModeUnlock(modeNo)) {
    GameData::SetMode(modeNo);
    DeTweenModeSelection();
    Leave("TweenLevelSelection");
  } else if (modeNo == 2) {
    // Map 2 is unlocked by videos from its own button; other maps wait.
    RequestVideo(kRewardMode, modeNo, kVideoDelay);
  }
}

void MenuOld::OnModeSelectioniClose() {
  if (!PageIsUp(kModeSelectionPage)) return;
  DeTweenModeSelection();
  Leave("TweenMenu");
}

void MenuOld::OnLevelClick(int levelNo) {
  if (!AcceptPressOn(kLevelSelectionPage)) return;
  if (levelNo < 1 || levelNo > kLevelCount) {
    zx::Log::Write("MenuOld: there is no level " + std::to_string(levelNo));
    return;
  }
  // As with maps, the click is recorded even for a locked level, while GameData takes the level
  // only when it is unlocked. Unlike maps, each locked level can be earned with videos.
  currentLevelClick = levelNo;
  if (GameData::IsLevelUnlock(levelNo)) {
    GameData::SetLevel(levelNo);
    DeTweenLevelSelection();
    Leave("TweenPlayerSelection");
  } else {
    RequestVideo(kRewardLevel, levelNo, kVideoDelay);
  }
}

void MenuOld::OnLevelSelectionClose() {
  if (!PageIsUp(kLevelSelectionPage)) return;
  DeTweenLevelSelection();
  Leave("TweenModeSelection");
}

void MenuOld::OnNextPlayerIndex() {
  if (!AcceptPressOn(kPlayerSelectionPage)) return;
  // Steps through heroes 1 to kLastCycledHero and wraps to 1. A hero beyond the cycle, or below 1,
  // also goes to 1 instead of counting on from an odd number.
  playerIndex = playerIndex >= kLastCycledHero || playerIndex < 1 ? 1 : playerIndex + 1;
  CheckPlayerDetails();
}

void MenuOld::OnPlayerSelectionClose() {
  if (!PageIsUp(kPlayerSelectionPage)) return;
  DeTweenPlayerSelection();
  Leave("TweenLevelSelection");
}

void MenuOld::OnPlayAtPlayer() {
  if (!AcceptPressOn(kPlayerSelectionPage)) return;
  playerIndex = HeroWithinTables(playerIndex);
  // The play button belongs to an unlocked hero's look; a locked hero is never played for free.
  if (!GameData::IsPlayerUnlock(playerIndex)) {
    CheckPlayerDetails();
    return;
  }
  // The choice is stored only here, so browsing with the next button leaves the saved hero as it
  // was.
  GameData::SetCurrentPlayerNo(playerIndex);
  DeTweenPlayerSelection();
  // No page tween follows to clear this, so page buttons stay dead until the scene is replaced;
  // loadingGame_ is raised by the routine itself.
  leaving_ = true;
  StartCoroutine(LoadGame());
}

void MenuOld::OnBacK() {
  // The gate is spent once here. A close handler that called isClickable again in the same press
  // would find clickTime equal to now and refuse to close.
  if (!isClickable()) return;
  if (currentPage == kSettingsPage) OnSettingsClose();
  else if (currentPage == kStorePage) OnStoreClose();
  else if (currentPage == kModeSelectionPage) OnModeSelectioniClose();
  else if (currentPage == kLevelSelectionPage) OnLevelSelectionClose();
  else if (currentPage == kPlayerSelectionPage) OnPlayerSelectionClose();
}

void MenuOld::OnBuyPlayer() {
  if (!AcceptPressOn(kPlayerSelectionPage)) return;
  // The corrected number is written back, so the price, the unlock and the redrawn page all refer
  // to the same hero.
  const int p = playerIndex = HeroWithinTables(playerIndex);
  // An owned hero is never paid for twice.
  if (GameData::IsPlayerUnlock(p)) return CheckPlayerDetails();
  const int cost = Entry(price, p);
  // An exact balance is enough: 500 coins buy a hero at 500 and leave 0. Both the test and the
  // payment use the cost read once above, and a refused purchase changes nothing.
  if (GameData::GetCoins() < cost) {
    ShowMessage("yesNo", "insufficentCoins");
    return;
  }
  GameData::SetCoins(GameData::GetCoins() - cost);
  GameData::SetPlayerUnlockTo("true", p);
  CheckPlayerDetails();
  ShowMessage("yesNo", "playerIsUnlock_Succ");
  // Needed after SetCoins, because the label keeps its old text until it is written again.
  UpdateCurrency();
}

void MenuOld::OnFreeUnlockPlayer() {
  if (!AcceptPressOn(kPlayerSelectionPage)) return;
  playerIndex = HeroWithinTables(playerIndex);
  if (GameData::IsPlayerUnlock(playerIndex)) return CheckPlayerDetails();
  RequestVideo(kRewardPlayer, playerIndex, kVideoDelay);
}

void MenuOld::OnFreeCoins() {
  // A coin video belongs to no item, so rewardItem_ keeps its old value; the result handler
  // doesn't read it for this type.
  rewardType = kRewardCoins;
  ShowRewardVideo();
}

void MenuOld::OnWatchToGetCoins() {
  rewardType = kRewardDoubleEarning;
  ShowRewardVideo();
}

// The count the popup announces is for the player to read; the table decides.
void MenuOld::UnlockUpgradeByVideo(int /*nVideoCount*/) {
  const int p = HeroWithinTables(playerIndex);
  if (GameData::IsPlayerUnlock(p)) return;
  rewardType = kRewardPlayer;
  // Pinned now, because the player may move on to another hero before the result arrives; the
  // video then still counts for the hero it was asked for.
  rewardItem_ = p;
  if (zx::Application::isEditor()) {
    videoPending_ = true;
    Invoke("OnCallBackVideo", kDevelopmentVideoSeconds);
  } else if (JAllCalls* facade = Facade()) {
    // Raised before the facade is called, so a result that came back during the call would still
    // be accepted. Without a facade nothing is pending.
    videoPending_ = true;
    facade->GiveRewards();
  }
}

void MenuOld::RequestVideo(const char* type, int item, float delay) {
  // Kept in members because the delayed call takes no arguments and the video's result names
  // neither type nor item.
  rewardType = type;
  rewardItem_ = item;
  // Videos stored earlier may already cover the item.
  const int remaining = type == std::string(kRewardPlayer) ? GetWatchCountPlayer(item)
                        : type == std::string(kRewardMode) ? GetWatchCountMode(item)
                                                           : GetWatchCountLevel(item);
  // An item that needs 3 videos and has 3 stored is unlocked on this press without another one.
  // This path skips OnCallBackVideo, so it has to refresh the buttons itself.
  if (remaining <= 0) {
    UnlockItem(type, item);
    RefreshAfterUnlock(type);
    return;
  }
  Invoke("ShowRewardVideo", delay);
}

void MenuOld::ShowRewardVideo() {
  // A development run has no ad networks: the video counts as watched at once.
  if (zx::Application::isEditor()) {
    // OnCallBackVideo turns away a result that isn't pending, so the flag is needed even though no
    // real video runs.
    videoPending_ = true;
    return OnCallBackVideo();
  }
  if (JAllCalls* facade = Facade()) {
    videoPending_ = true;
    facade->GiveRewards();
  }
}

void MenuOld::OnCallBackVideo() {
  // Only a video this menu asked for pays, and only once.
  if (!videoPending_) {
    zx::Log::Write("MenuOld: a video result came while no video was asked for; nothing is paid");
    return;
  }
  // Cleared before anything is paid, so a repeated callback for the same video finds nothing
  // pending. When an item needs more videos, ShowRewardVideo raises it again for the next one.
  videoPending_ = false;
  if (rewardType == kRewardCoins) {
    PayCoinVideo(kPlainCoinVideo);
    // A plain coin video sets the doubling back to its first step, however far it had grown.
    doubleCoins = kFirstDoubledCoinVideo;
  } else if (rewardType == kRewardDoubleEarning) {
    // Before any plain coin video there is no doubled amount yet: it pays as the plain one.
    if (doubleCoins <= 0) {
      PayCoinVideo(kPlainCoinVideo);
      doubleCoins = kFirstDoubledCoinVideo;
    } else {
      // Pays the current amount first and doubles it afterwards for the next video: at 400 this
      // one pays 400 and leaves 800, unless the ceiling is lower. The product is taken in 64 bits,
      // because doubling 1500000000 would overflow an int before the ceiling could be applied.
      PayCoinVideo(doubleCoins);
      doubleCoins = static_cast<int>(
          std::min<std::int64_t>(static_cast<std::int64_t>(doubleCoins) * 2, MenuRewards::kCoinVideoCeiling));
    }
  } else if (rewardType == kRewardPlayer || rewardType == kRewardMode || rewardType == kRewardLevel) {
    // These three types pay no coins; the video is counted towards the item in rewardItem_.
    CountItemVideo();
  }
}

void MenuOld::PayCoinVideo(int coins) {
  ShowMessage("yesNo", "GetCoins_Succ");
  AddCoins(coins);
  Toast("Successfully Get Coins");
  // Comes after AddCoins so that the label reads the new balance.
  UpdateCurrency();
}

void MenuOld::CountItemVideo() {
  const std::string kind = rewardType;
  const int item = rewardItem_;
  // Counted before the remainder is worked out, so this video is included. Needing 3 with 2
  // watched, the count becomes 3 and the item unlocks; with 1 watched it becomes 2 and one more
  // video is asked for.
  MenuRewards::CountWatchedVideo(kind, item);
  const int remaining = kind == kRewardPlayer ? GetWatchCountPlayer(item)
                        : kind == kRewardMode ? GetWatchCountMode(item)
                                              : GetWatchCountLevel(item);
  // The next video follows by itself after kVideoDelay, with rewardType and rewardItem_ unchanged,
  // so the player doesn't press again.
  if (remaining > 0) Invoke("ShowRewardVideo", kVideoDelay);
  else UnlockItem(kind, item);
  // Runs in both cases: the shown count has to drop even while the item stays locked. After an
  // unlock it must come second, so that the buttons read the new state.
  RefreshAfterUnlock(kind);
}

// Writes the unlock and tells the player, but redraws nothing; callers follow it with
// RefreshAfterUnlock. A kind other than these three has no effect.
void MenuOld::UnlockItem(const std::string& kind, int item) {
  if (kind == kRewardPlayer) {
    GameData::SetPlayerUnlockTo("true", item);
    Toast("Successfully Unlock Player");
    if (zx::GameObject* popup = videoPopUp.get()) zx::SendMessage(*popup, "Close");
    ShowMessage("yesNo", "playerIsUnlock_Succ");
  } else if (kind == kRewardMode) {
    ShowMessage("yesNo", "sucModeisUnlock");
    GameData::SetIsModeUnlockTo("true", item);
    Toast("Successfully Unlock Mode");
  } else if (kind == kRewardLevel) {
    ShowMessage("yesNo", "levelisUnlock_Succ");
    GameData::SetIsLevelUnlockTo("true", item);
    Toast("Successfully Unlock Level");
  }
}

void MenuOld::RefreshAfterUnlock(const std::string& kind) {
  zx::World& world = gameObject().world();
  if (kind == kRewardPlayer) {
    // The hero page is drawn by this class, while maps and levels have button components that
    // redraw themselves.
    CheckPlayerDetails();
  } else if (kind == kRewardMode) {
    for (ModeButton* button : world.FindObjectsOfType<ModeButton>(true)) button->CheckDetail();
  } else if (kind == kRewardLevel) {
    for (LevelButton* button : world.FindObjectsOfType<LevelButton>(true)) button->CheckDetail();
  }
}

// ---- Services -----------------------------------------------------------------------------

void MenuOld::SignInGoogle() {
  if (JAllCalls* facade = Facade()) facade->SignInGoogle();
}

void MenuOld::SignInFacebook() {
  if (JAllCalls* facade = Facade()) facade->SignInFacebook();
}

void MenuOld::OnCallBackSignWithGoogle() {
  JAllCalls* facade = Facade();
  if (!facade) return;
  // Without a connection the button offers signing in and no coins are paid, whether or not they
  // were paid before.
  if (!facade->IsConnectedWithGoogle()) {
    if (signGImage) signGImage->sprite = signInG;
    return;
  }
  if (!JAllCalls::IsSignInGoogleCreditGet()) {
    // The mark is stored before the coins are added, and it is what limits the reward to one
    // payment over repeated sign-ins.
    JAllCalls::SetIsSignInGoogleCreditGet("true");
    ShowMessage("ok", "googleloginsucc");
    AddCoins(kSignInCoins);
    // The figure in this text is written out separately from kSignInCoins, so the two have to be
    // changed together.
    if (JNotification::instance) JNotification::instance->ToastMessage("Successfully Rewarded 250 Coins");
    UpdateCurrency();
  }
  // Outside the reward block, so a returning player who already had the coins also gets the
  // sign-out picture.
  if (signGImage) signGImage->sprite = signOutG;
}

void MenuOld::OnCallBackSignWithFacebook() {
  if (!Facade()) {
    if (signFImage) signFImage->sprite = signInFb;
    return;
  }
  // Leaves before the popup, the coins and the toast, so a later sign-in brings none of them
  // again.
  if (JAllCalls::IsSignInFacebookCreditGet()) return;
  JAllCalls::SetIsSignInFacebookCreditGet("true");
  ShowMessage("ok", "facebookloginSucc");
  AddCoins(kSignInCoins);
  if (JNotification::instance) JNotification::instance->ToastMessage("Successfully Rewarded 250 Coins");
  UpdateCurrency();
}

void MenuOld::OnWhatsAppShare() {
  if (JAllCalls* facade = Facade()) facade->WhatsAppNormalShareToGetCoins();
}

void MenuOld::OnWhatsAppGroupShare() {
  if (JAllCalls* facade = Facade()) facade->WhatsAppGroupShareToGetCoins();
}

void MenuOld::OnFreeCredit() {
  if (JAllCalls* facade = Facade()) facade->ShowFreeCredit();
}

void MenuOld::OnYoutubeSubscribe() {
  if (JAllCalls* facade = Facade()) facade->OnYoutubeSubscribeBy();
}

void MenuOld::CallBackOnYouTubeSubscripe() {
  SetAvailablityList();
  ShowMessage("ok", "youtubsubsSucc");
  // No coins are added in this method; it only writes the label again, 0.8 seconds later, from the
  // balance held at that time.
  Invoke("UpdateCurrency", kSubscribeCurrencyDelay);
}

void MenuOld::OnCallBackWhatsAppGroupShare() { UpdateCurrency(); }

void MenuOld::OnRate() {
  if (JAllCalls* facade = Facade()) facade->OnRate();
}

void MenuOld::OnMoreGames() {
  if (JAllCalls* facade = Facade()) facade->ShowMoreGames();
}

void MenuOld::ShowGPlus() {
  if (JAllCalls* facade = Facade()) facade->ShowGPlus();
}

void MenuOld::HideGPlus() {
  if (JAllCalls* facade = Facade()) facade->HideGPlus();
}

void MenuOld::OnClaimDailyReward() {
  // Done before the early return, so the new balance shows even while a page change is under way.
  UpdateCurrency();
  // A page on its way in is brought in by its own callback.
  if (leaving_ || loadingGame_) return;
  // These three pages get their in tween again on the spot. From settings, the store or the hero
  // page the whole scene is reloaded instead.
  if (currentPage == kModeSelectionPage) TweenModeSelection();
  else if (currentPage == kLevelSelectionPage) TweenLevelSelection();
  else if (currentPage == kMenuPage) TweenMenu();
  else zx::SceneManager::ReloadScene();
}

void MenuOld::OnYesQuitTheGame() { zx::Application::Quit(); }

void MenuOld::OnNoQuitTheGame() {
  if (JAllCalls* facade = Facade()) facade->HideAll();
  SetShown(exitPage, false);
}

void MenuOld::ShowBanner() {
  if (JAllCalls* facade = Facade()) facade->ShowBanner();
}

void MenuOld::HideBanner() {
  if (JAllCalls* facade = Facade()) facade->HideBanner();
}

void MenuOld::ShowAdAt(std::string at, float xval, float yval) {
  // The routine runs on the facade's persistent object, so it outlives the menu.
  if (JAllCalls* facade = Facade()) facade->StartCoroutine(facade->ShowAd(std::move(at), xval, yval));
}

void MenuOld::ShowAdvanceAds() {
  JAllCalls* facade = Facade();
  if (!facade) return;
  // The counter is static, so it outlives a single menu object: the first menu asks for the big ad
  // and later ones for the delayed "menu" ad. Without a facade it stays 0, and the big ad is still
  // to come.
  if (adsCount != 0) {
    ShowAdAt("menu", kPageAdDelay, kPageAdDelay);
    return;
  }
  adsCount = 1;
  facade->ShowBigAd();
}

void MenuOld::UpdateCurrency() {
  if (coinsText) coinsText->text = std::to_string(GameData::GetCoins());
}

void MenuOld::SetAvailablityList() {
  const bool subscribed = JAllCalls::IsSubscribeChannel();
  // The two objects are opposites, so only one is shown: the subscribe button before subscribing,
  // the free credit one afterwards.
  SetShown(youtubeSubs_LS, !subscribed);
  SetShown(freecredit_LS, subscribed);
}

// ---- Pages -----------------------------------------------------------------------------------

void MenuOld::TweenMenu() {
  currentPage = kMenuPage;
  leaving_ = false;
  const zx::ObjectRef* parts[] = {&title_Menu, &play_Menu, &setting_Menu, &store_Menu};
  for (int i = 0; i < 4; ++i) ScaleXY(*parts[i], 1, kPageTweenSeconds, kMenuInDelays[i]);
}

// The parts are scaled to nothing but stay active, and currentPage is left as it is; the next
// page's tween replaces it.
void MenuOld::DeTweenMenu() {
  const zx::ObjectRef* parts[] = {&title_Menu, &play_Menu, &setting_Menu, &store_Menu};
  for (int i = 0; i < 4; ++i) ScaleXY(*parts[i], 0, kMenuOutSeconds, kMenuOutDelays[i]);
}

void MenuOld::TweenSettings() {
  currentPage = kSettingsPage;
  leaving_ = false;
  MoveXY(settingsPage, 0, 0);
}

void MenuOld::DeTweenSettings() { MoveXY(settingsPage, kSettingsOutX, 0); }

void MenuOld::TweenStore() {
  currentPage = kStorePage;
  leaving_ = false;
  ShowAdAt("storepage", kPageAdDelay, kPageAdDelay);
  MoveXY(storePage, 0, 0);
}

// Like the other slide-outs, it leaves the page at its resting place off screen without switching
// it off.
void MenuOld::DeTweenStore() { MoveXY(storePage, kStoreOutX, 0); }

void MenuOld::TweenModeSelection() {
  currentPage = kModeSelectionPage;
  leaving_ = false;
  HideBanner();
  MoveXY(modeSelectionPage, 0, 0);
}

void MenuOld::DeTweenModeSelection() { MoveXY(modeSelectionPage, kModeSelectionOutX, 0); }

void MenuOld::TweenLevelSelection() {
  currentPage = kLevelSelectionPage;
  leaving_ = false;
  HideBanner();
  ShowAdAt("levelsel", kPageAdDelay, kPageAdDelay);
  SetShown(levelSelectionpage, true);
  MoveXY(levelSelectionpage, 0, 0);
  MoveXY(bottom_ls, 0, 0);
  // The grid is picked on each entry, because another map may have been chosen since the page was
  // last open.
  CheckModeDetail();
}

void MenuOld::DeTweenLevelSelection() {
  MoveXY(levelSelectionpage, kLevelSelectionOutX, 0);
  // The bar isn't moved by the page's own tween: it drops down while the page slides left, so both
  // have to be sent out and brought back together.
  MoveXY(bottom_ls, 0, kBottomBarOutY);
}

void MenuOld::TweenPlayerSelection() {
  currentPage = kPlayerSelectionPage;
  leaving_ = false;
  ShowAdAt("upgradepage", kPageAdDelay, kPageAdDelay);
  MoveXY(playerSelection, 0, 0);
  MoveXY(bottom_ps, 0, 0);
  // Redrawn on each entry, so a changed lock or video count shows as soon as the page comes in.
  CheckPlayerDetails();
}

void MenuOld::DeTweenPlayerSelection() {
  MoveXY(playerSelection, kPlayerSelectionOutX, 0);
  MoveXY(bottom_ps, 0, kBottomBarOutY);
}

void MenuOld::TweenPageNamed(const std::string& page) {
  if (page == kMenuPage) TweenMenu();
  else if (page == kSettingsPage) TweenSettings();
  else if (page == kModeSelectionPage) TweenModeSelection();
  else if (page == kLevelSelectionPage) TweenLevelSelection();
  else if (page == kPlayerSelectionPage) TweenPlayerSelection();
}

// The store is absent because it closes through its own handler. A name not listed here moves
// nothing.
void MenuOld::DeTweenPageNamed(const std::string& page) {
  if (page == kMenuPage) DeTweenMenu();
  else if (page == kSettingsPage) DeTweenSettings();
  else if (page == kModeSelectionPage) DeTweenModeSelection();
  else if (page == kLevelSelectionPage) DeTweenLevelSelection();
  else if (page == kPlayerSelectionPage) DeTweenPlayerSelection();
}

void MenuOld::CheckModeDetail() {
  // All grids go off first, so at most the one picked below is left on.
  for (const zx::ObjectRef& grid : modesLevels) SetShown(grid, false);
  // A map the menu has no grid for (0 on a fresh install) shows map 1's.
  const int mode = GameData::GetMode();
  // The map number is the index, and entry 0 belongs to no map. With four entries, maps 1 to 3
  // show their own grid, while 0, -1 and 5 show grid 1.
  const std::size_t shown = mode >= 1 && static_cast<std::size_t>(mode) < modesLevels.size() ? mode : 1;
  // Reached when the list has fewer than two entries, where even the fallback index 1 doesn't
  // exist; the page then shows no grid.
  if (shown >= modesLevels.size()) return;
  zx::GameObject* grid = modesLevels[shown].get();
  if (!grid) return;
  grid->SetActive(true);
  // The grid shows the locks and counts as they are now.
  for (LevelButton* button : grid->GetComponentsInChildren<LevelButton>(true)) button->CheckDetail();
}

void MenuOld::CheckPlayerDetails() {
  // Writing the corrected number back keeps later button presses on the hero that is really shown,
  // and keeps the range warning from being logged again for it.
  const int p = playerIndex = HeroWithinTables(playerIndex);
  if (strengthbar) strengthbar->SetFill(Entry(strength, p));
  if (puchbar) puchbar->SetFill(Entry(puch, p));
  if (kickbar) kickbar->SetFill(Entry(kick, p));
  if (price_player) price_player->text = FormatPrice(Entry(price, p));
  if (watchText_Player) watchText_Player->text = std::to_string(GetWatchCountPlayer(p)) + "X";
  for (const zx::ObjectRef& model : player) SetShown(model, false);
  // The models are indexed exactly, unlike the tables read through Entry: a hero past the end of
  // the list shows no model instead of the last one.
  if (p >= 0 && static_cast<std::size_t>(p) < player.size()) SetShown(player[static_cast<std::size_t>(p)], true);
  const bool unlocked = GameData::IsPlayerUnlock(p);
  // The lock is read once for both parts, so the buy look and the play look can't appear together.
  SetShown(lockObj_ps, !unlocked);
  SetShown(unlockObj_ps, unlocked);
}

// ---- Level start --------------------------------------------------------------------------------

zx::Routine MenuOld::LoadGame() {
  // Raised as the routine begins and not lowered again, so PageIsUp refuses page presses even when
  // the routine is started by name rather than by the play button.
  loadingGame_ = true;
  co_await zx::WaitForSeconds{kLoadingStartDelay};
  SetShown(loadingPage, true);
  if (JAllCalls* facade = Facade()) facade->ShowDirectAds();
  co_await zx::WaitForSeconds{kLoadingAdSeconds};
  ShowBanner();
  co_await zx::WaitForSeconds{kLoadingBannerSeconds};
  // The banner belongs to the facade, which outlives this scene, so it is taken down before the
  // level loads.
  HideBanner();
  zx::SceneManager::LoadScene(kLevelScene);
}

// ---- Sums ------------------------------------------------------------------------------------------

int MenuOld::GetWatchCountPlayer(int n) const { return RemainingVideos(watchCount_Player, kRewardPlayer, n); }
int MenuOld::GetWatchCountMode(int n) const { return RemainingVideos(watchCount_Mode, kRewardMode, n); }
int MenuOld::GetWatchCountLevel(int n) const { return RemainingVideos(watchCount_Level, kRewardLevel, n); }

std::string MenuOld::FormatPrice(int coins) {
  // 5000 is filled up to five digits and 250000 takes six; the switch comes between 99999 and
  // 100000.
  return zx::CultureNumbers::Grouped(coins, coins < kSixDigitPrices ? 5 : 6);
}

// Falls back to hero 1 at either end, whereas Entry would read the last entry for a number that is
// too high. The log line shows the number that was turned down.
int MenuOld::HeroWithinTables(int hero) {
  if (hero >= 1 && hero <= kLastTableHero) return hero;
  zx::Log::Write("MenuOld: hero " + std::to_string(hero) + " is not on the hero page; hero 1 is shown");
  return 1;
}

// ---- Helpers -----------------------------------------------------------------------------------------

// The message popup by name (it sits above the menus); skipped where the scene has none.
void MenuOld::ShowMessage(const char* buttons, const char* message) {
  const zx::Value args[] = {zx::Value(buttons), zx::Value(message)};
  // Class and method are looked up by text, so this file needs no popup header, but renaming
  // either one has to be followed here by hand.
  zx::NamedInstance::Call("PopUpManager", "SetMessage", std::span<const zx::Value>(args));
}

void MenuOld::Toast(const char* text) {
  if (JAllCalls* facade = Facade()) facade->ToastMessage(text);
}

// Stores the new balance but doesn't touch the label; callers run UpdateCurrency afterwards.
void MenuOld::AddCoins(int amount) { GameData::SetCoins(MenuRewards::AddCoins(GameData::GetCoins(), amount)); }

// ---- Class database ---------------------------------------------------------------------------------------

ZX_REGISTER(MenuOld) {
  ZX_INSTANCE(MenuOld);
  // These two belong to the class and not to one menu, so the ad turn and the doubled amount are
  // shared by successive menus.
  ZX_STATIC_FIELD(MenuOld, adsCount);
  ZX_STATIC_FIELD(MenuOld, doubleCoins);

  ZX_FIELD(MenuOld, title_Menu);
  ZX_FIELD(MenuOld, play_Menu);
  ZX_FIELD(MenuOld, setting_Menu);
  ZX_FIELD(MenuOld, store_Menu);
  ZX_FIELD(MenuOld, settingsPage);
  ZX_FIELD(MenuOld, storePage);
  ZX_FIELD(MenuOld, modeSelectionPage);
  ZX_FIELD(MenuOld, levelSelectionpage);
  ZX_FIELD(MenuOld, bottom_ls);
  ZX_FIELD(MenuOld, modesLevels);
  ZX_FIELD(MenuOld, playerSelection);
  ZX_FIELD(MenuOld, bottom_ps);
  ZX_FIELD(MenuOld, player);
  ZX_FIELD(MenuOld, lockObj_ps);
  ZX_FIELD(MenuOld, unlockObj_ps);
  ZX_FIELD(MenuOld, strengthbar);
  ZX_FIELD(MenuOld, puchbar);
  ZX_FIELD(MenuOld, kickbar);
  ZX_FIELD(MenuOld, price_player);
  ZX_FIELD(MenuOld, watchText_Player);
  ZX_FIELD(MenuOld, coinsText);
  ZX_FIELD(MenuOld, bgMusic);
  ZX_FIELD(MenuOld, exitPage);
  ZX_FIELD(MenuOld, loadingPage);
  ZX_FIELD(MenuOld, signGImage);
  ZX_FIELD(MenuOld, signInG);
  ZX_FIELD(MenuOld, signOutG);
  ZX_FIELD(MenuOld, signFImage);
  ZX_FIELD(MenuOld, signInFb);
  ZX_FIELD(MenuOld, freecredit_LS);
  ZX_FIELD(MenuOld, youtubeSubs_LS);
  ZX_FIELD(MenuOld, videoPopUp);
  ZX_FIELD(MenuOld, watchCount_Level);
  ZX_FIELD(MenuOld, playerIndex);
  // These lambdas return copies of the tables, so changing what a reader gets leaves the menu's
  // own values as they are.
  c.property("strength", [](MenuOld& menu) { return menu.strength; });
  c.property("puch", [](MenuOld& menu) { return menu.puch; });
  c.property("kick", [](MenuOld& menu) { return menu.kick; });
  c.property("price", [](MenuOld& menu) { return menu.price; });
  c.property("watchCount_Player", [](MenuOld& menu) { return menu.watchCount_Player; });
  c.property("watchCount_Mode", [](MenuOld& menu) { return menu.watchCount_Mode; });
  ZX_FIELD(MenuOld, currentPage);
  ZX_FIELD(MenuOld, lastPage);
  ZX_FIELD(MenuOld, currentModeClick);
  ZX_FIELD(MenuOld, currentLevelClick);
  ZX_FIELD(MenuOld, rewardType);
  ZX_FIELD(MenuOld, clickTime);
  // Both flags are offered through their getters only, so readers can see the state without a way
  // to set it here.
  c.property("isLoadingGame", [](MenuOld& menu) { return menu.IsLoadingGame(); });
  c.property("isVideoPending", [](MenuOld& menu) { return menu.IsVideoPending(); });

  ZX_METHOD(MenuOld, OnPlayAtMenu);
  ZX_METHOD(MenuOld, OnSettingsClick);
  ZX_METHOD(MenuOld, OnSettingsClose);
  ZX_METHOD(MenuOld, OnPlusStore);
  ZX_METHOD(MenuOld, OnShop);
  ZX_METHOD(MenuOld, OnStoreClose);
  ZX_METHOD(MenuOld, OnModeClick);
  ZX_METHOD(MenuOld, OnModeSelectioniClose);
  ZX_METHOD(MenuOld, OnLevelClick);
  ZX_METHOD(MenuOld, OnLevelSelectionClose);
  ZX_METHOD(MenuOld, OnNextPlayerIndex);
  ZX_METHOD(MenuOld, OnPlayerSelectionClose);
  ZX_METHOD(MenuOld, OnPlayAtPlayer);
  ZX_METHOD(MenuOld, OnBacK);
  ZX_METHOD(MenuOld, OnBuyPlayer);
  ZX_METHOD(MenuOld, OnFreeUnlockPlayer);
  ZX_METHOD(MenuOld, OnFreeCoins);
  ZX_METHOD(MenuOld, OnWatchToGetCoins);
  ZX_METHOD(MenuOld, UnlockUpgradeByVideo);
  ZX_METHOD(MenuOld, ShowRewardVideo);
  ZX_METHOD(MenuOld, OnCallBackVideo);
  ZX_METHOD(MenuOld, SignInGoogle);
  ZX_METHOD(MenuOld, SignInFacebook);
  ZX_METHOD(MenuOld, OnCallBackSignWithGoogle);
  ZX_METHOD(MenuOld, OnCallBackSignWithFacebook);
  ZX_METHOD(MenuOld, OnWhatsAppShare);
  ZX_METHOD(MenuOld, OnWhatsAppGroupShare);
  ZX_METHOD(MenuOld, OnFreeCredit);
  ZX_METHOD(MenuOld, OnYoutubeSubscribe);
  ZX_METHOD(MenuOld, CallBackOnYouTubeSubscripe);
  ZX_METHOD(MenuOld, OnCallBackWhatsAppGroupShare);
  ZX_METHOD(MenuOld, OnRate);
  ZX_METHOD(MenuOld, OnMoreGames);
  ZX_METHOD(MenuOld, ShowGPlus);
  ZX_METHOD(MenuOld, HideGPlus);
  ZX_METHOD(MenuOld, OnClaimDailyReward);
  ZX_METHOD(MenuOld, OnYesQuitTheGame);
  ZX_METHOD(MenuOld, OnNoQuitTheGame);
  ZX_METHOD(MenuOld, ShowBanner);
  ZX_METHOD(MenuOld, HideBanner);
  ZX_METHOD(MenuOld, ShowAdAt);
  ZX_METHOD(MenuOld, ShowAdvanceAds);
  ZX_METHOD(MenuOld, UpdateCurrency);
  ZX_METHOD(MenuOld, SetAvailablityList);

  // Leave passes several of these names to Invoke, so the registered names and those strings have
  // to agree.
  ZX_METHOD(MenuOld, TweenMenu);
  ZX_METHOD(MenuOld, DeTweenMenu);
  ZX_METHOD(MenuOld, TweenSettings);
  ZX_METHOD(MenuOld, DeTweenSettings);
  ZX_METHOD(MenuOld, TweenStore);
  ZX_METHOD(MenuOld, DeTweenStore);
  ZX_METHOD(MenuOld, TweenModeSelection);
  ZX_METHOD(MenuOld, DeTweenModeSelection);
  ZX_METHOD(MenuOld, TweenLevelSelection);
  ZX_METHOD(MenuOld, DeTweenLevelSelection);
  ZX_METHOD(MenuOld, TweenPlayerSelection);
  ZX_METHOD(MenuOld, DeTweenPlayerSelection);
  ZX_METHOD(MenuOld, CheckModeDetail);
  ZX_METHOD(MenuOld, CheckPlayerDetails);
  ZX_METHOD(MenuOld, isClickable);
  ZX_METHOD(MenuOld, OnClickSound);
  // LoadGame only returns a routine, so it is wrapped: calling it by name hands the routine to
  // StartCoroutine, which runs it across its waits.
  c.lambda("LoadGame", [](MenuOld& menu) { menu.StartCoroutine(menu.LoadGame()); });
  ZX_METHOD(MenuOld, GetWatchCountPlayer);
  ZX_METHOD(MenuOld, GetWatchCountMode);
  ZX_METHOD(MenuOld, GetWatchCountLevel);
  ZX_METHOD(MenuOld, FormatPrice);
  ZX_METHOD(MenuOld, HeroWithinTables);
}
