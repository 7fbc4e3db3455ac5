/*
 * Runs the menu scene as a state machine over page names. Each Tween method for a page records it
 * in currentPage and brings its parts in, and BackButton walks the same path in reverse; the store
 * is a flag on top, so the page beneath is remembered. Presses that change pages share one click
 * gate. The chosen map, level and hero collect in members until LoadGame writes them to GameData
 * and loads the level. For rewarded videos rewardType is set before the request, because the
 * completion callback pays by it.
 */
#include "menus/Menu.h"

#include <algorithm>
#include <span>

#include "menus/LevelButton.h"
#include "menus/MenuCamera.h"
#include "platform/core/Application.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Messaging.h"
#include "platform/core/NamedInstance.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/tween/TweenSystem.h"
#include "profile/GameData.h"
#include "services/JAds.h"
#include "services/JAllCalls.h"

namespace {
// With a press accepted at 10.0, one at 10.9 is refused and one at 11.0 is accepted.
constexpr float kClickGateSeconds = 1.0f;
constexpr float kPageAdDelay = 0.45f;
constexpr float kBackdropReturnDelay = 0.25f;
constexpr double kLoadingAdDelay = 0.01;
constexpr double kLoadingSeconds = 3;
constexpr const char* kLevelScene = "InGame";
constexpr const char* kPlayerVideos = "Player";
constexpr const char* kLevelVideos = "Level";
constexpr const char* kCoinsToast = "Successfully Get Coins";
constexpr const char* kPlayerToast = "Successfully Unlock Player";

// The comparison is exact, so any text other than "On" counts as off.
bool IsOn(const char* key) { return zx::Prefs::GetString(key) == "On"; }
}  // namespace

// ---- Lifecycle ----------------------------------------------------------------

void Menu::Awake() {
  // Set in Awake so that code reaching the menu through the instance finds it before the Start
  // calls run.
  instance = this;
  // The main menu page's first tweens are asked for from the camera intro's
  // end event, inside the animator's frame work; the tween system is set up
  // now so that it is not added to the engine's systems during their walk.
  zx::TweenSystem::Get();
  CheckBgMusic();
}

void Menu::CheckBgMusic() {
  if (bgMusic) bgMusic->SetEnabled(IsOn("Music"));
}

void Menu::Start() {
  MenuCamera* camera = SceneMenuCamera();
  zx::Animator* intro = camera ? camera->anim.get() : nullptr;
  if (GameData::ComeFrom() == GameData::kComeFromLevel) {
    // The mark is used up here, so a later visit to the menu does not open on the level list by
    // mistake.
    GameData::SetComeFrom("");
    TweenLevelSelectionPage();
    if (intro) intro->SetBool("Com", true);
    PageIn(bg);
  } else if (intro) {
    // No page is opened in this case; the main menu page comes in through CameraFinishIntro.
    intro->SetBool("Menu", true);
  }
  UpdateCurrency();
  // The map must be known before the refresh below, since the label and every button work out
  // their level numbers from it.
  currentModeClick = GameData::GetMode();
  CheckLevelsDetail();
}

void Menu::Update() {
  if (!zx::Input::GetKeyDown("escape")) return;
  zx::GameObject* exitPage = exitGamePage.get();
  // The state is read before it is flipped, so the page and the facade are both told the same
  // thing. Without an exit page this stays false, and each key press asks the facade to show its
  // own.
  const bool shown = exitPage && exitPage->activeSelf();
  if (exitPage) exitPage->SetActive(!shown);
  if (!JAllCalls::instance) return;
  if (shown) JAllCalls::instance->HideAll();
  else JAllCalls::instance->ShowExitPage();
}

// ---- Click gate -----------------------------------------------------------------

bool Menu::CanClick() {
  // The click sounds on every press, also on refused ones.
  if (IsOn("Sound") && clickASource) clickASource->Play();
  const float now = zx::Time::time();
  // lastClick starts at 0, so presses in the first second of the clock are refused as well.
  if (now < lastClick + kClickGateSeconds) return false;
  // Only an accepted press moves the mark; hammering a button does not lengthen the wait.
  lastClick = now;
  return true;
}

// The loading test comes first, so a press during loading neither plays the click nor touches the
// gate.
bool Menu::AcceptGatedPress() { return !loadingGame_ && CanClick(); }

// ---- Button handlers ------------------------------------------------------------

void Menu::StartButton() {
  if (AcceptGatedPress()) TweenMapSelectionPage();
}

void Menu::SettingButton() {
  if (AcceptGatedPress()) TweenSettingsPage();
}

void Menu::MapButton(int id) {
  if (!AcceptGatedPress()) return;
  // The map's own lock is not tested: its level buttons show their locks.
  currentModeClick = id;
  // Has to follow the change of map, because the buttons read currentModeClick from this menu when
  // they redraw.
  CheckLevelsDetail();
  DeTweenMapselectionPage();
  TweenLevelSelectionPage();
}

// Inside this class the plain name LevelButton means this handler, so the button class is written
// with a leading :: throughout.
void Menu::LevelButton(int id) {
  if (!AcceptGatedPress()) return;
  // A number past the last int is no level: it stays 0, which never opens.
  currentLevelClick = ::LevelButton::GlobalLevelNumber(id, currentModeClick);
  // The number is stored before the lock is tested, so a refused press still replaces
  // currentLevelClick but opens no page.
  if (currentLevelClick <= 0 || !GameData::IsLevelUnlock(currentLevelClick)) return;
  DeTweenLevelSelectionPage();
  TweenPlayerSelectionPage();
}

void Menu::PlayAtHeroes() {
  if (!AcceptGatedPress()) return;
  // A locked hero ends the press here, though it has already used up the gate's second.
  if (GameData::IsPlayerUnlock(currentPlayer)) StartCoroutine(LoadGame());
}

void Menu::CurrancyButtton() {
  if (!AcceptGatedPress()) return;
  // The main menu page stays; the store covers it.
  if (currentPage != kMenuPage) DeTweenPageNamed(currentPage);
  TweenStorePage();
}

void Menu::BackButton() {
  if (!AcceptGatedPress()) return;
  // Tested first because the store leaves currentPage alone: it still names the page to bring
  // back. That page returns through its own Tween method, which also repeats its ad request.
  if (isInStorePage) {
    TweenPageNamed(currentPage);
    DeTweenStorePage();
    return;
  }
  // The main menu page matches no branch, so back does nothing there.
  if (currentPage == kSettingsPage) {
    DeTweenSettingsPage();
    TweenMenuPage();
  } else if (currentPage == kMapSelectionPage) {
    DeTweenMapselectionPage();
    TweenMenuPage();
  } else if (currentPage == kLevelSelectionPage) {
    DeTweenLevelSelectionPage();
    TweenMapSelectionPage();
  } else if (currentPage == kPlayerSelectionPage) {
    DeTweenPlayerSelectionPage();
    TweenLevelSelectionPage();
  }
}

// Also called when a rewarded video finishes, so the exit page does not stay up over the result.
void Menu::NoExit() {
  if (JAllCalls::instance) JAllCalls::instance->HideAll();
  if (zx::GameObject* exitPage = exitGamePage.get()) exitPage->SetActive(false);
}

void Menu::YesExit() { zx::Application::Quit(); }

// This handler and those after it, up to HideGPlus, forward to the service facade and do nothing
// when there is none.
void Menu::MoreGames() {
  if (JAllCalls::instance) JAllCalls::instance->ShowMoreGames();
}

void Menu::RateGame() {
  if (JAllCalls::instance) JAllCalls::instance->OnRate();
}

void Menu::LeaderBoard() {
  if (JAllCalls::instance) JAllCalls::instance->ShowLeaderboard();
}

void Menu::Achievements() {
  if (JAllCalls::instance) JAllCalls::instance->ShowAchivements();
}

void Menu::ShowGPlus() {
  if (JAllCalls::instance) JAllCalls::instance->ShowGPlus();
}

void Menu::HideGPlus() {
  if (JAllCalls::instance) JAllCalls::instance->HideGPlus();
}

void Menu::PrivacyPolicy() { zx::Application::OpenURL(JAds::privacyPolicyUrl); }

void Menu::TremsOfUse() { zx::Application::OpenURL(JAds::termsOfUseUrl); }

void Menu::ShowBanner() {
  if (JAllCalls::instance) JAllCalls::instance->ShowBanner();
}

void Menu::HideBanner() {
  if (JAllCalls::instance) JAllCalls::instance->HideBanner();
}

// ---- Pages ------------------------------------------------------------------------

void Menu::PageIn(const zx::Ref<PageTween>& page) {
  if (page) page->TweenPage();
}

void Menu::PageOut(const zx::Ref<PageTween>& page) {
  if (page) page->DeTweenPage();
}

// One flag drives both cameras in opposite directions, so when both are set exactly one is
// enabled.
void Menu::SetCameras(bool menuCameraOn) {
  if (menuCamera) menuCamera->SetEnabled(menuCameraOn);
  if (playerCamera) playerCamera->SetEnabled(!menuCameraOn);
}

// The main menu is shown without the coin panel and the backdrop, which the other pages bring in.
void Menu::TweenMenuPage() {
  currentPage = kMenuPage;
  PageIn(menuPage);
  PageOut(currencyPanel);
  PageOut(bg);
  ShowAdvanceAds();
}

void Menu::TweenSettingsPage() {
  currentPage = kSettingsPage;
  PageIn(settingsPage);
  PageIn(currencyPanel);
  PageIn(bg);
  ShowAdAt("settings", kPageAdDelay, kPageAdDelay);
}

void Menu::TweenMapSelectionPage() {
  ShowAdAt("levelSel", kPageAdDelay, kPageAdDelay);
  currentPage = kMapSelectionPage;
  PageIn(mapSelectionPage);
  PageIn(currencyPanel);
  PageIn(bg);
  // Together with the camera switch below, this undoes the hero page, which takes the main menu
  // page out and turns the player camera on.
  PageIn(menuPage);
  SetCameras(true);
}

void Menu::TweenLevelSelectionPage() {
  ShowAdAt("levelSel", kPageAdDelay, kPageAdDelay);
  currentPage = kLevelSelectionPage;
  PositionLevelListOnce();
  PageIn(levelSelectionPage);
  PageIn(currencyPanel);
}

void Menu::PositionLevelListOnce() {
  // Aims the list at the level chosen last; at the first opening of a scene
  // no level was chosen yet, so the list starts at its first button.
  if (setOnce) return;
  if (currentLevelClick >= 5 && levelContent) {
    // Buttons are counted 300 units apart. On map 1 level 5 gives 300 - 1500 = -1200. Map 2 takes
    // off its 15 level offset within the constant: level 20, its fifth button, gives 4800 - 6000 =
    // -1200 too.
    const float x = currentModeClick == 1 ? 300.0f - 300.0f * static_cast<float>(currentLevelClick)
                                          : 4800.0f - 300.0f * static_cast<float>(currentLevelClick);
    levelContent->SetAnchoredPosition(x, levelContent->anchoredY);
  }
  setOnce = true;
}

void Menu::TweenPlayerSelectionPage() {
  ShowAdAt("upgrade", kPageAdDelay, kPageAdDelay);
  currentPage = kPlayerSelectionPage;
  PageIn(playerSelectionPage);
  PageIn(currencyPanel);
  PageOut(bg);
  PageOut(menuPage);
  // Filled on every opening, so a hero unlocked or paged to since the last visit is shown as it is
  // now.
  CheckPlayerDetail();
  SetCameras(false);
}

void Menu::TweenStorePage() {
  ShowAdAt("store", kPageAdDelay, kPageAdDelay);
  // currentPage is deliberately not changed here, or BackButton could not tell which page to
  // reopen.
  isInStorePage = true;
  PageIn(storePage);
}

// Empty because the main menu page stays in beneath the pages that follow it; the hero page is
// what takes it out.
void Menu::DeTweenMenuPage() {}

void Menu::DeTweenSettingsPage() { PageOut(settingsPage); }

void Menu::DeTweenMapselectionPage() { PageOut(mapSelectionPage); }

void Menu::DeTweenLevelSelectionPage() { PageOut(levelSelectionPage); }

void Menu::DeTweenPlayerSelectionPage() {
  PageOut(playerSelectionPage);
  // The callback is named by a string, so renaming the method means changing this text as well.
  // LoadGame passes through here too, so the backdrop also returns during loading.
  Invoke("ShowBGWithDelayPage", kBackdropReturnDelay);
}

void Menu::DeTweenStorePage() {
  isInStorePage = false;
  PageOut(storePage);
}

void Menu::ShowBGWithDelayPage() { PageIn(bg); }

// An unknown or empty name opens nothing, which covers a store opened before any page was
// recorded.
void Menu::TweenPageNamed(const std::string& page) {
  if (page == kMenuPage) TweenMenuPage();
  else if (page == kSettingsPage) TweenSettingsPage();
  else if (page == kMapSelectionPage) TweenMapSelectionPage();
  else if (page == kLevelSelectionPage) TweenLevelSelectionPage();
  else if (page == kPlayerSelectionPage) TweenPlayerSelectionPage();
}

// The main menu has no branch, as closing it does nothing and CurrancyButtton already leaves it
// out.
void Menu::DeTweenPageNamed(const std::string& page) {
  if (page == kSettingsPage) DeTweenSettingsPage();
  else if (page == kMapSelectionPage) DeTweenMapselectionPage();
  else if (page == kLevelSelectionPage) DeTweenLevelSelectionPage();
  else if (page == kPlayerSelectionPage) DeTweenPlayerSelectionPage();
}

// ---- Ads, coins, level buttons ------------------------------------------------------

void Menu::ShowAdAt(std::string at, float xval, float yval) {
  // The routine runs on the facade's persistent object, so it outlives the menu.
  if (JAllCalls* facade = JAllCalls::instance.get()) facade->StartCoroutine(facade->ShowAd(at, xval, yval));
}

void Menu::ShowAdvanceAds() {
  if (!JAllCalls::instance) return;
  // The counter is static, so it outlives a reload of the menu scene. It is set after the facade
  // test: a call made without a facade does not use up the big ad.
  if (adsCount != 0) {
    ShowAdAt("menu", kPageAdDelay, kPageAdDelay);
    return;
  }
  adsCount = 1;
  JAllCalls::instance->ShowBigAd();
}

// Draws the stored balance, so it has to be called after each SetCoins for the new amount to show.
void Menu::UpdateCurrency() {
  if (coinsText) coinsText->text = std::to_string(GameData::GetCoins());
}

void Menu::CheckLevelsDetail() {
  if (levelMapText) {
    // Map 2 reads "LEVELS 16 TO 30" and any other mode "LEVELS 1 TO 15". The 14 added below must
    // stay one less than the number of levels per map in LevelButton.
    const int first = ::LevelButton::GlobalLevelNumber(1, currentModeClick);
    levelMapText->text = "MAP " + std::to_string(currentModeClick == 2 ? 2 : 1) + "  -  LEVELS " +
                         std::to_string(first) + " TO " + std::to_string(first + 14);
  }
  for (::LevelButton* button : gameObject().world().FindObjectsOfType<::LevelButton>(true)) button->CheckDetail();
}

// A return mark still set at this point is consumed and the main menu stays closed; otherwise the
// intro ends on the main menu page.
void Menu::CameraFinishIntro() {
  if (GameData::ComeFrom() == GameData::kComeFromLevel) {
    GameData::SetComeFrom("");
    return;
  }
  TweenMenuPage();
}

zx::Routine Menu::LoadGame() {
  // Raised before the first wait, so no gated press can change the choice or start a second load.
  // It is not lowered again, as the routine ends by leaving the scene.
  loadingGame_ = true;
  DeTweenPlayerSelectionPage();
  PageOut(currencyPanel);
  // The choices are stored ahead of the waits, so they are in GameData well before the level scene
  // is loaded.
  GameData::SetMode(currentModeClick);
  GameData::SetLevel(currentLevelClick);
  GameData::SetCurrentPlayerNo(currentPlayer);
  if (zx::GameObject* loading = loadingPage.get()) loading->SetActive(true);
  co_await zx::WaitForSeconds{kLoadingAdDelay};
  ShowAdAt("loading", 0, 0);
  ShowBanner();
  // With the short wait above, the scene change starts about 3.01 seconds after the routine does.
  // The banner is up for this wait and is taken down before the load.
  co_await zx::WaitForSeconds{kLoadingSeconds};
  HideBanner();
  zx::SceneManager::LoadScene(kLevelScene);
}

// ---- Hero page -----------------------------------------------------------------------

void Menu::NextPlayer() {
  // Paging stops at the last hero and does not wrap to the first. It skips the click gate, so
  // heroes can be turned faster than one a second.
  if (currentPlayer < maxPlayer) ++currentPlayer;
  CheckPlayerDetail();
}

void Menu::PreviousPlayer() {
  if (currentPlayer > 1) --currentPlayer;
  CheckPlayerDetail();
}

// Redraws the whole hero page from currentPlayer and the stored unlock. Paging, buying and videos
// all end here, so no part of the page is updated on its own.
void Menu::CheckPlayerDetail() {
  const int p = currentPlayer;
  const bool unlocked = GameData::IsPlayerUnlock(p);
  if (powerFillBar) powerFillBar->SetFill(MenuRewards::At(powersAmount, p));
  if (braveryFillBar) braveryFillBar->SetFill(MenuRewards::At(braveryAmount, p));
  if (defenceFillBar) defenceFillBar->SetFill(MenuRewards::At(defenceAmount, p));
  if (playerPricesText) playerPricesText->text = std::to_string(MenuRewards::At(playerPrices, p));
  // Every model is hidden before the chosen one is shown; in the other order the loop would hide
  // that one again.
  for (const zx::ObjectRef& player : players)
    if (zx::GameObject* model = player.get()) model->SetActive(false);
  if (zx::GameObject* model = MenuRewards::At(players, p).get()) model->SetActive(true);
  if (zx::GameObject* buy = buyPlayerButton.get()) buy->SetActive(!unlocked);
  ShowHeroPageParts(p, unlocked);
}

void Menu::ShowHeroPageParts(int player, bool unlocked) {
  if (playerNameText) playerNameText->text = MenuRewards::At(playerNames, player, "HERO " + std::to_string(player));
  if (zx::GameObject* mark = playerUnlockedObj.get()) mark->SetActive(unlocked);
  // The video offer and the play button are opposites: a locked hero shows the offer, an unlocked
  // one can be played.
  if (zx::GameObject* video = playerVideoButton.get()) video->SetActive(!unlocked);
  if (zx::GameObject* play = playButton.get()) play->SetActive(unlocked);
  if (playerWatchCountText) {
    // More videos stored than the table asks leave none to watch, not a negative count.
    const int remaining = std::max(0, GetWatchCountPlayer(player));
    // Just 1 takes the singular, so none left reads "0 VIDEOS".
    playerWatchCountText->text = std::to_string(remaining) + (remaining == 1 ? " VIDEO" : " VIDEOS");
  }
}

void Menu::BuyPlayer() {
  if (!AcceptGatedPress()) return;
  const int p = currentPlayer;
  // A hero already owned is never paid for again (a second press, or one
  // from a page that is not up to date).
  if (GameData::IsPlayerUnlock(p)) return CheckPlayerDetail();
  // Entry 0 of the table is no hero, so hero 9 needs a table of at least ten entries.
  if (p < 1 || p > maxPlayer || static_cast<std::size_t>(p) >= playerPrices.size()) {
    zx::Log::Write("Hero " + std::to_string(p) + " has no price");
    return;
  }
  // A negative price counts as 0; otherwise buying would add coins.
  const int price = std::max(0, playerPrices[static_cast<std::size_t>(p)]);
  // An exact balance is enough: 500 coins buy a hero priced at 500 and leave 0.
  if (GameData::GetCoins() < price) {
    // Too few coins lead to the video offer, the other way to unlock the hero.
    ToVideoPopUp("ShowPopUp");
    return;
  }
  // The unlock is stored before the coins are taken, so at no point between the two calls has the
  // player paid without owning the hero.
  GameData::SetPlayerUnlockTo("true", p);
  GameData::SetCoins(GameData::GetCoins() - price);
  CheckPlayerDetail();
  UpdateCurrency();
}

// ---- Rewarded videos -------------------------------------------------------------------

int Menu::GetWatchCountPlayer(int currentNo) {
  // Zero or less means the stored videos already cover the hero. Callers test for that, and labels
  // raise a negative result to 0.
  return MenuRewards::RemainingVideos(watchCount_Player, kPlayerVideos, currentNo);
}

int Menu::GetWatchCountLevel(int currentNo) {
  // The buttons ask by button number, so button 3 of map 2 looks up entry 3, not 18.
  return MenuRewards::RemainingVideos(watchCount_Level, kLevelVideos, currentNo);
}

// The count the popup announces is for the player to read; the table decides.
void Menu::UnlockUpgradeByVideo(int /*nVideoCount*/) {
  if (!AcceptGatedPress()) return;
  const int p = currentPlayer;
  if (p < 1 || p > maxPlayer || GameData::IsPlayerUnlock(p)) return;
  // Kept apart from currentPlayer, because paging stays possible while videos run.
  videoPlayer_ = p;
  // Videos stored earlier may already cover the hero.
  if (GetWatchCountPlayer(p) <= 0) {
    UnlockPlayerByVideos(p);
    return CheckPlayerDetail();
  }
  // Must be set before the video is asked for, since OnCallBackVideo reads it to know what to pay.
  rewardType = kRewardPlayer;
  if (zx::Application::isEditor()) Invoke("OnCallBackVideo", kDevelopmentVideoSeconds);
  else if (JAllCalls::instance) JAllCalls::instance->GiveRewards();
}

void Menu::OnWatchToGetCoins() {
  // Replaces whatever reward was pending, so the next finished video pays coins.
  rewardType = kRewardCoins;
  ShowRewardVideo();
}

void Menu::ShowRewardVideo() {
  // A development run has no ad networks: the video counts as watched at once.
  if (zx::Application::isEditor()) return OnCallBackVideo();
  // The timer in CountHeroVideo also comes through here; rewardType still names the hero reward
  // then, so the sequence carries on.
  if (JAllCalls::instance) JAllCalls::instance->GiveRewards();
}

void Menu::OnCallBackVideo() {
  NoExit();
  // Paying out clears rewardType, so a further callback after that matches neither branch and pays
  // nothing.
  if (rewardType == kRewardCoins) PayCoinVideo();
  else if (rewardType == kRewardPlayer) CountHeroVideo();
}

void Menu::PayCoinVideo() {
  ShowMessage("GetCoins_Succ");
  // A negative amount is paid as 0, so a coin video never lowers the balance.
  GameData::SetCoins(MenuRewards::AddCoins(GameData::GetCoins(), std::max(0, doubleCoins)));
  // Raised after the payment, or each video would pay the next one's amount. The value is static
  // and keeps its progress across menu reloads.
  doubleCoins = MenuRewards::NextCoinVideo(doubleCoins);
  if (JAllCalls::instance) JAllCalls::instance->ToastMessage(kCoinsToast);
  rewardType.clear();
  UpdateCurrency();
}

void Menu::CountHeroVideo() {
  // Without a remembered hero the video goes to the one on the page.
  const int p = videoPlayer_ > 0 ? videoPlayer_ : currentPlayer;
  if (GameData::IsPlayerUnlock(p)) {
    // Bought meanwhile: no further video is asked for.
    rewardType.clear();
    ToVideoPopUp("Close");
  } else {
    // The video is counted before the remainder is read. For a hero that asks for 3 with 1 stored,
    // this makes 2: one is left, so the popup is updated and the next video is requested after
    // 1.25 seconds. That one leaves 0 and unlocks the hero.
    MenuRewards::CountWatchedVideo(kPlayerVideos, p);
    if (GetWatchCountPlayer(p) > 0) {
      ToVideoPopUp("UpdateMsg");
      Invoke("ShowRewardVideo", kNextVideoDelay);
    } else {
      UnlockPlayerByVideos(p);
    }
  }
  // Redraws the hero on the page, which may not be the one the video was counted for.
  CheckPlayerDetail();
}

void Menu::UnlockPlayerByVideos(int player) {
  GameData::SetPlayerUnlockTo("true", player);
  if (JAllCalls::instance) JAllCalls::instance->ToastMessage(kPlayerToast);
  ToVideoPopUp("Close");
  ShowMessage("playerIsUnlock_Succ");
  // With the remembered hero reset below, this ends the sequence; the next one has to start from
  // UnlockUpgradeByVideo.
  rewardType.clear();
  videoPlayer_ = 0;
}

// Methods of the popup are called by name, so the texts passed in must match the names used there.
// Without a popup the call is dropped.
void Menu::ToVideoPopUp(const char* method) {
  if (zx::GameObject* popup = videoPopUp.get()) zx::SendMessage(*popup, method);
}

// The message popup with its yes and no buttons; skipped where the scene has none.
void Menu::ShowMessage(const char* message) {
  const zx::Value args[] = {zx::Value("yesNo"), zx::Value(message)};
  // The span only points at the local array, which lives until the call returns.
  zx::NamedInstance::Call("PopUpManager", "SetMessage", std::span<const zx::Value>(args));
}

// ---- Service callbacks ------------------------------------------------------------

void Menu::OnCallBackSignWithGoogle() {
  // Done before the tests below, so the balance is refreshed even without a facade or a picture to
  // change.
  UpdateCurrency();
  if (!JAllCalls::instance || !signGImage) return;
  // The picture shows the action on offer: sign out while connected, sign in otherwise.
  signGImage->sprite = JAllCalls::instance->IsConnectedWithGoogle() ? signOutG : signInG;
}

void Menu::CallBackOnYouTubeSubscripe() { UpdateCurrency(); }

void Menu::OnClaimDailyReward() {
  if (MenuCamera* camera = SceneMenuCamera()) camera->CallBackDailyRewardClaim();
  // Read last, after the camera has handled the claim.
  UpdateCurrency();
}

MenuCamera* Menu::SceneMenuCamera() const {
  if (menuCamera)
    if (auto* camera = menuCamera->gameObject().GetComponent<MenuCamera>()) return camera;
  // Used when no menu camera is wired or its object does not carry the component.
  return gameObject().world().FindObjectOfType<MenuCamera>(true);
}

// ---- Class database -------------------------------------------------------------------

ZX_REGISTER(Menu) {
  ZX_INSTANCE(Menu);
  ZX_STATIC_FIELD(Menu, adsCount);

  ZX_FIELD(Menu, menuPage);
  ZX_FIELD(Menu, settingsPage);
  ZX_FIELD(Menu, mapSelectionPage);
  ZX_FIELD(Menu, levelSelectionPage);
  ZX_FIELD(Menu, playerSelectionPage);
  ZX_FIELD(Menu, storePage);
  ZX_FIELD(Menu, currencyPanel);
  ZX_FIELD(Menu, bg);
  ZX_FIELD(Menu, coinsText);
  ZX_FIELD(Menu, clickASource);
  ZX_FIELD(Menu, bgMusic);
  ZX_METHOD(Menu, CheckBgMusic);
  ZX_FIELD(Menu, menuCamera);
  ZX_FIELD(Menu, playerCamera);
  ZX_FIELD(Menu, loadingPage);
  ZX_FIELD(Menu, exitGamePage);
  ZX_FIELD(Menu, levelSprite);
  ZX_FIELD(Menu, levelContent);
  ZX_FIELD(Menu, levelMapText);
  ZX_FIELD(Menu, signGImage);
  ZX_FIELD(Menu, signInG);
  ZX_FIELD(Menu, signOutG);
  ZX_FIELD(Menu, currentModeClick);
  ZX_FIELD(Menu, currentPlayer);
  ZX_FIELD(Menu, isInStorePage);
  ZX_FIELD(Menu, currentPage);
  ZX_FIELD(Menu, currentLevelClick);
  ZX_FIELD(Menu, lastClick);
  ZX_FIELD(Menu, setOnce);

  ZX_STATIC_FIELD(Menu, doubleCoins);
  ZX_FIELD(Menu, playerPrices);
  ZX_FIELD(Menu, powersAmount);
  ZX_FIELD(Menu, braveryAmount);
  ZX_FIELD(Menu, defenceAmount);
  ZX_FIELD(Menu, players);
  ZX_FIELD(Menu, powerFillBar);
  ZX_FIELD(Menu, braveryFillBar);
  ZX_FIELD(Menu, defenceFillBar);
  ZX_FIELD(Menu, playerPricesText);
  ZX_FIELD(Menu, buyPlayerButton);
  ZX_FIELD(Menu, videoPopUp);
  ZX_FIELD(Menu, maxPlayer);
  ZX_FIELD(Menu, playerNames);
  ZX_FIELD(Menu, playerNameText);
  ZX_FIELD(Menu, playerUnlockedObj);
  ZX_FIELD(Menu, playerVideoButton);
  ZX_FIELD(Menu, playerWatchCountText);
  ZX_FIELD(Menu, playButton);
  // Registered with a getter alone, because the member is const and cannot be assigned.
  c.property("watchCount_Player", [](Menu& menu) { return menu.watchCount_Player; });
  ZX_FIELD(Menu, watchCount_Level);
  ZX_FIELD(Menu, rewardType);
  c.property("isLoadingGame", [](Menu& menu) { return menu.IsLoadingGame(); });

  // Timers and messages find methods by name, so renaming one here also means changing the strings
  // that call it, such as those passed to Invoke.
  ZX_METHOD(Menu, StartButton);
  ZX_METHOD(Menu, SettingButton);
  ZX_METHOD(Menu, MapButton);
  ZX_METHOD(Menu, LevelButton);
  ZX_METHOD(Menu, PlayAtHeroes);
  ZX_METHOD(Menu, CurrancyButtton);
  ZX_METHOD(Menu, BackButton);
  ZX_METHOD(Menu, NoExit);
  ZX_METHOD(Menu, YesExit);
  ZX_METHOD(Menu, MoreGames);
  ZX_METHOD(Menu, RateGame);
  ZX_METHOD(Menu, LeaderBoard);
  ZX_METHOD(Menu, Achievements);
  ZX_METHOD(Menu, ShowGPlus);
  ZX_METHOD(Menu, HideGPlus);
  ZX_METHOD(Menu, PrivacyPolicy);
  ZX_METHOD(Menu, TremsOfUse);
  ZX_METHOD(Menu, ShowBanner);
  ZX_METHOD(Menu, HideBanner);

  ZX_METHOD(Menu, TweenMenuPage);
  ZX_METHOD(Menu, TweenSettingsPage);
  ZX_METHOD(Menu, TweenMapSelectionPage);
  ZX_METHOD(Menu, TweenLevelSelectionPage);
  ZX_METHOD(Menu, TweenPlayerSelectionPage);
  ZX_METHOD(Menu, TweenStorePage);
  ZX_METHOD(Menu, DeTweenMenuPage);
  ZX_METHOD(Menu, DeTweenSettingsPage);
  ZX_METHOD(Menu, DeTweenMapselectionPage);
  ZX_METHOD(Menu, DeTweenLevelSelectionPage);
  ZX_METHOD(Menu, DeTweenPlayerSelectionPage);
  ZX_METHOD(Menu, DeTweenStorePage);
  ZX_METHOD(Menu, ShowBGWithDelayPage);

  ZX_METHOD(Menu, ShowAdAt);
  ZX_METHOD(Menu, ShowAdvanceAds);
  ZX_METHOD(Menu, CanClick);
  ZX_METHOD(Menu, UpdateCurrency);
  ZX_METHOD(Menu, CheckPlayerDetail);
  ZX_METHOD(Menu, NextPlayer);
  ZX_METHOD(Menu, PreviousPlayer);
  ZX_METHOD(Menu, BuyPlayer);
  ZX_METHOD(Menu, UnlockUpgradeByVideo);
  ZX_METHOD(Menu, OnWatchToGetCoins);
  ZX_METHOD(Menu, ShowRewardVideo);
  ZX_METHOD(Menu, OnCallBackVideo);
  ZX_METHOD(Menu, GetWatchCountPlayer);
  ZX_METHOD(Menu, GetWatchCountLevel);
  ZX_METHOD(Menu, CheckLevelsDetail);
  ZX_METHOD(Menu, CameraFinishIntro);
  // Wrapped so that a call by name starts the routine; calling LoadGame directly just returns a
  // Routine that still has to be handed to StartCoroutine.
  c.lambda("LoadGame", [](Menu& menu) { menu.StartCoroutine(menu.LoadGame()); });

  ZX_METHOD(Menu, OnCallBackSignWithGoogle);
  ZX_METHOD(Menu, CallBackOnYouTubeSubscripe);
  ZX_METHOD(Menu, OnClaimDailyReward);
}
