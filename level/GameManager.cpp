/*
 * Runs a level from its first frame to the next scene load: its content, pages, payouts and ways
 * out. `page_` names the page that holds the screen, and many handlers act only on their own page,
 * while flags such as `completed_`, `bonusOpen_`, `videoPending_` and `leaving_` stop repeated
 * taps or callbacks from taking effect twice. A win goes through the complete, bonus and perhaps
 * rate pages to the menu; a defeat goes through the revive offer to the failed page, then to the
 * menu or a reload. Ads, videos and toasts go through the JAllCalls facade and are skipped without
 * one.
 */
#include "level/GameManager.h"

#include <algorithm>

#include "combat/PlayerCombat.h"
#include "combat/UIManager.h"
#include "level/LevelResults.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Application.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"
#include "popups/PopUpManager.h"
#include "profile/GameData.h"
#include "services/JAllCalls.h"
#include "platform/core/NamedInstance.h"

namespace {
constexpr const char* kHelpShowedKey = "HelpShowed";
constexpr const char* kPickUpCountKey = "PickUpCount";
constexpr const char* kRatedKey = "IsRatedTheGame";
constexpr const char* kHeroTag = "Player";
constexpr const char* kKeepXRespawn = "DPos";
// The ads data is looked up by this name at run time, so a change of the name there must be made
// here too.
constexpr const char* kAdsData = "AdsDataHelper";
constexpr const char* kPickupHint = "Press Punch Button To Pickup The Item";
constexpr const char* kCoinsToast = "Successfully Get Coins";
constexpr const char* kDoubleCoinsToast = "Successfully Double Coins";
constexpr const char* kThanksToast = "Thanks for your valuable feedback!";
constexpr float kCBannerDelay = 1;
constexpr float kBonusPageDelay = 0.5f;
constexpr float kSubscribeCurrencyDelay = 0.8f;
constexpr float kYesRateDelay = 2;
constexpr float kRateDelay = 0.5f;
constexpr zx::Ease kBounce = zx::Ease::Bounce;

// Fetched anew at each use and null when there is no facade, so callers test it first.
JAllCalls* Facade() { return JAllCalls::instance.get(); }

// The other two axes are read at the call, not when `delay` runs out, so the tween ends at the y
// and z the object has now.
void MoveX(const zx::ObjectRef& ref, float x, float delay = 0) {
  if (zx::GameObject* o = ref.get()) {
    const zx::Vec3 at = o->transform().localPosition;
    zx::Tween::MoveLocal(*o, {x, at.y, at.z}, GameManager::kPageTweenTime, delay, kBounce);
  }
}

void MoveY(const zx::ObjectRef& ref, float y, float delay = 0) {
  if (zx::GameObject* o = ref.get()) {
    const zx::Vec3 at = o->transform().localPosition;
    zx::Tween::MoveLocal(*o, {at.x, y, at.z}, GameManager::kPageTweenTime, delay, kBounce);
  }
}

void MoveXY(const zx::ObjectRef& ref, float x, float y, float delay = 0) {
  if (zx::GameObject* o = ref.get())
    zx::Tween::MoveLocal(*o, {x, y, o->transform().localPosition.z}, GameManager::kPageTweenTime, delay, kBounce);
}

// Scaling to 0 hides an object by size alone; it stays active.
void ScaleTo(const zx::ObjectRef& ref, float s, float delay = 0) {
  if (zx::GameObject* o = ref.get()) zx::Tween::ScaleTo(*o, {s, s, s}, GameManager::kPageTweenTime, delay, kBounce);
}

void SetActive(const zx::ObjectRef& ref, bool active) {
  if (zx::GameObject* o = ref.get()) o->SetActive(active);
}

void SetText(const zx::Ref<zx::Text>& ref, const std::string& text) {
  if (zx::Text* t = ref.get()) t->text = text;
}

void PlayIf(bool soundOn, const zx::Ref<zx::AudioSource>& source) {
  if (soundOn && source) source->Play();
}
}  // namespace

// ---- Lifecycle -------------------------------------------------------------------

void GameManager::Awake() { instance = this; }

// Clears the shared pointer only while it still names this object, so a manager that has already
// taken over keeps its place.
void GameManager::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

// Level start, on the game manager's first frame.
void GameManager::Start() {
  // Brings the time scale back to 1 as well, so a level never starts frozen by an earlier pause.
  CloseHelp();
  HideBanner();
  ShowLevelContent();
  SetAvailablityList();
  startTime = zx::Time::timeExact();
  // The method is found by its name, which the compiler does not check: renaming ShowHelp means
  // changing this string too.
  Invoke("ShowHelp", kHelpDelay);
}

void GameManager::Update() {
  if (zx::Input::GetKeyDown("escape")) HandleEscape();
  if (zx::Input::GetKeyDown("d")) ToggleTestWeapon();
}

int GameManager::Level() const { return GameData::GetLevel(); }

// Levels count from 1 and index the list directly, so entry 0 is never chosen: a list of 13 serves
// levels 1 to 12. For a level outside the list every root is switched off and the miss is logged.
void GameManager::ShowLevelContent() {
  const int level = Level();
  zx::GameObject* content =
      level > 0 && level < static_cast<int>(levels.size()) ? levels[static_cast<std::size_t>(level)].get() : nullptr;
  // The chosen level is left as it is rather than switched off and on again.
  for (const zx::ObjectRef& entry : levels)
    if (zx::GameObject* root = entry.get(); root && root != content) root->SetActive(false);
  if (content) content->SetActive(true);
  else zx::Log::Write("GameManager: no content for level " + std::to_string(level));
}

// The two buttons stand in for each other: subscribing swaps the subscribe button for the
// free-credit one.
void GameManager::SetAvailablityList() {
  const bool subscribed = JAllCalls::IsSubscribeChannel();
  SetActive(youtubeSubs_LS, !subscribed);
  SetActive(freecredit_LS, subscribed);
}

void GameManager::ShowInGameContent(bool visible) {
  for (const zx::ObjectRef& object : inGameContentObj) SetActive(object, visible);
  // Images are disabled as components, so their objects and any children stay active.
  for (const zx::Ref<zx::Image>& image : inGameContentImage)
    if (zx::Image* i = image.get()) i->SetEnabled(visible);
  if (UIManager* ui = UIManager::instance.get()) ui->ShowContentTo(visible);
}

void GameManager::SetFightCanvasActive(bool active) {
  UIManager* ui = UIManager::instance.get();
  if (zx::GameObject* canvas = ui ? ui->UI_Canvas.get() : nullptr) canvas->SetActive(active);
}

// Only the exact text "On" counts; a missing or different setting means silence.
bool GameManager::SoundOn() const { return zx::Prefs::GetString("Sound") == "On"; }

// ---- Help ------------------------------------------------------------------------

void GameManager::ShowHelp() {
  // The help page comes up once across all sessions, because the stored flag is set when it opens,
  // not when it is closed.
  if (zx::Prefs::GetInt(kHelpShowedKey, 0) != 0) return;
  // A page that came up in the first seconds (a fall into a hole) keeps the screen.
  if (page_ != kNoPage) return;
  // Holds the fight still behind the page until CloseHelp sets the scale back to 1.
  zx::Time::SetTimeScale(0);
  zx::Prefs::SetInt(kHelpShowedKey, 1);
  SetActive(helpPage, true);
  SetFightCanvasActive(false);
  page_ = kHelpPage;
}

void GameManager::CloseHelp() {
  zx::Time::SetTimeScale(1);
  zx::GameObject* help = helpPage.get();
  // Must be read before the page is hidden below. Start also calls this method, and then the fight
  // canvas is touched only if the help page was really up.
  if (help && help->activeSelf()) SetFightCanvasActive(true);
  SetActive(helpPage, false);
  // The clock for the score starts over, so neither the fight before the help page nor the time
  // spent reading it counts.
  startTime = zx::Time::timeExact();
  if (page_ == kHelpPage) page_ = kNoPage;
}

// ---- Pause -----------------------------------------------------------------------

void GameManager::ShowPausePage() {
  if (page_ != kNoPage || leaving_) return;  // only over the fight itself
  ShowAdAt(kPauseAdPage, 0, 0);
  // Sound and time stop together; HidePausePage brings both back.
  zx::AudioListener::volume = 0;
  zx::Time::SetTimeScale(0);
  SetActive(pausePage, true);
  HideInGameContent();
  if (JAllCalls* facade = Facade()) facade->ShowExitPage2();
  page_ = kPausePage;
}

// Also called when a win or a revive offer arrives during a pause, which is why the time scale is
// restored here and not only in the buttons. A player who has switched sound off gets no volume
// back.
void GameManager::HidePausePage() {
  HideAll();
  zx::Time::SetTimeScale(1);
  if (SoundOn()) zx::AudioListener::volume = 1;
  SetActive(pausePage, false);
  ShowInGameContent(true);
  // Released only if the pause page held the screen, so another page keeps its claim.
  if (page_ == kPausePage) page_ = kNoPage;
}

void GameManager::OnResume() {
  if (page_ != kPausePage) return;
  zx::Time::SetTimeScale(1);
  HidePausePage();
}

void GameManager::OnRetryAtPaused() {
  if (page_ != kPausePage) return;
  zx::Time::SetTimeScale(1);
  HidePausePage();
  // The pause has to be undone first: the loading routine hides the fight content again, and
  // HidePausePage would otherwise bring it back over the loading page.
  if (BeginLeaving()) StartCoroutine(ReLoadGame());
}

void GameManager::OnHomeAtPaused() {
  if (page_ != kPausePage) return;
  zx::Time::SetTimeScale(1);
  HidePausePage();
  if (BeginLeaving()) StartCoroutine(LoadMenu());
}

// On the other pages, such as complete, failed, revive or loading, escape does nothing.
void GameManager::HandleEscape() {
  if (page_ == kPausePage) OnResume();
  else if (page_ == kHelpPage) CloseHelp();
  else if (page_ == kNoPage) ShowPausePage();
}

// ---- Level complete --------------------------------------------------------------

void GameManager::TweenLevelCompleted() {
  if (completed_ || leaving_ || page_ == kLevelFailedPage) {
    zx::Log::Write("GameManager: the level is already over; no second completion");
    return;
  }
  // The last blow can land just before a pause or as the hero falls.
  if (page_ == kPausePage) HidePausePage();
  // A win overrides a standing revive offer. Since `page_` changes below, a video result that
  // arrives later revives nobody.
  if (page_ == kSaveMePage) {
    ScaleTo(saveMePage, 0);
    isPageThere = false;
  }
  // Set before anything is paid, so a second call stops at the check above. It also shuts out
  // TweenLevelFailed and OnSaveMe from here on.
  completed_ = true;
  const int level = Level();
  PlayIf(SoundOn(), levelCompleteAudio);
  score = LevelResults::Score(level, zx::Time::timeExact() - startTime);
  // Saved before the best-score label is filled below, so a new record shows at once.
  if (score >= GameData::GetBestScore(level)) GameData::SetBestScore(level, score);
  const int coins = LevelResults::CompleteCoins(level);
  SetText(scoreTxt, ": " + std::to_string(score));
  SetText(coinsEarnText, ": " + std::to_string(coins));
  // This is the first payment for the level; the bonus page later offers the same amount again,
  // single or doubled.
  AddCoins(coins);
  SetText(bestScoreTxt, ": " + std::to_string(GameData::GetBestScore(level)));
  ShowAdAt(kLevelCompleteAdPage, 1.45f, 1.65f);
  Invoke("ShowCBanner", kCBannerDelay);
  // Zero or less means the level has no achievement.
  if (const int achievement = LevelResults::AchievementFor(level); achievement > 0)
    if (JAllCalls* facade = Facade()) facade->UnlockAchivments(achievement);
  HideInGameContent();
  SetActive(levelCompletePage, true);
  RunLevelCompleteTweens();
  page_ = kLevelCompletePage;
  zx::Log::Write("GameManager: level " + std::to_string(level) + " complete, score " + std::to_string(score));
}

// The parts come in by their delays: the page at once, gift and bottom bar after 0.5 s, the
// free-coins button after 2 s and the next button after 3 s.
void GameManager::RunLevelCompleteTweens() {
  MoveX(levelCompletePage, 0);
  ScaleTo(gift_Com, 1, 0.5f);
  ScaleTo(nextBtnLC, 1, 3);
  ScaleTo(freeCoinsLC, 1, 2);
  MoveY(bottom_Com, 0, 0.5f);
}

void GameManager::RunLevelCompleteOutTweens() {
  MoveX(levelCompletePage, kPageOutX);
  ScaleTo(gift_Com, 0);
  MoveY(bottom_Com, kBottomOutY);
}

void GameManager::UnlockLevel() {
  // Only a completed level opens anything, and only once, however often the method is called.
  if (!completed_ || unlocked_) return;
  unlocked_ = true;
  const int level = Level();
  // The last level has no next one to open.
  const bool hasNext = levels.empty() || level + 1 < static_cast<int>(levels.size());
  // With 13 entries level 11 opens 12, as 12 < 13, but level 12 opens nothing, as 13 < 13 fails.
  // An empty list sets no limit.
  if (hasNext && !GameData::IsLevelUnlock(level + 1)) GameData::SetIsLevelUnlockTo("true", level + 1);
  // Depends on the level number alone, so the last level opens mode 2 as well even though it has
  // no next level.
  if (level > LevelResults::kLastLevelBeforeMap2) GameData::SetIsModeUnlockTo("true", 2);
}

// The order matters: UnlockLevel does nothing until the completion has set `completed_`. If the
// completion is refused because the level already failed, nothing is unlocked either.
void GameManager::OnLevelCompleted() {
  TweenLevelCompleted();
  UnlockLevel();
}

void GameManager::OnNextAtCom() {
  if (page_ != kLevelCompletePage) return;
  GameData::SetComeFrom(GameData::kComeFromLevel);
  RunLevelCompleteOutTweens();
  // Changed at once rather than when the bonus page appears, so a second tap on Next or Home
  // during the delay is refused.
  page_ = kBonusPage;
  Invoke("TweenLevelBonusPage", kBonusPageDelay);
}

// Follows the same path as Next; the two differ only in the recorded ComeFrom value, which is
// empty here.
void GameManager::OnHomeAtCom() {
  if (page_ != kLevelCompletePage) return;
  GameData::SetComeFrom("");
  RunLevelCompleteOutTweens();
  page_ = kBonusPage;
  Invoke("TweenLevelBonusPage", kBonusPageDelay);
}

// ---- Level failed ----------------------------------------------------------------

void GameManager::TweenLevelFailed() {
  // A completed level can no longer fail, so a defeat after the winning blow costs nothing.
  if (page_ == kLevelFailedPage || completed_ || leaving_) return;
  const int level = Level();
  PlayIf(SoundOn(), levelFailedAudio);
  const int coins = LevelResults::FailedCoins(level);
  SetText(coinsText_Failed, std::to_string(coins));
  // A failed level pays too, by its own table in LevelResults, and the page check above keeps that
  // to one payment.
  AddCoins(coins);
  ShowAdAt(kLevelFailedAdPage, 1.45f, 1.65f);
  Invoke("ShowCBanner", kCBannerDelay);
  SetActive(levelFailedPage, true);
  RunLevelFailedTweens();
  page_ = kLevelFailedPage;
  zx::Log::Write("GameManager: level " + std::to_string(level) + " failed");
}

void GameManager::RunLevelFailedTweens() {
  MoveXY(levelFailedPage, 0, 0);
  MoveXY(bottomLFPage, 0, 0, 0.2f);
  ScaleTo(retryLF, 1, 3);
  ScaleTo(closeLF, 1, 2);
}

void GameManager::RunLevelFailedOutTweens() {
  MoveXY(levelFailedPage, kPageOutX, 0);
  MoveXY(bottomLFPage, 0, kPageOutX, 0.2f);
}

void GameManager::OnRetryAtFailed() {
  // The page is tested first because BeginLeaving changes state: calling it from the wrong page
  // would block every later way out.
  if (page_ != kLevelFailedPage || !BeginLeaving()) return;
  RunLevelFailedOutTweens();
  StartCoroutine(ReLoadGame());
}

void GameManager::OnHomeAtFailed() {
  if (page_ != kLevelFailedPage || !BeginLeaving()) return;
  RunLevelFailedOutTweens();
  StartCoroutine(LoadMenu());
}

// ---- Rate prompt -----------------------------------------------------------------

void GameManager::ShowRate() {
  if (leaving_) return;
  // The prompt needs three things: no earlier rating, no remote veto and a level that LevelResults
  // picks for it. If one is missing, the player goes straight to the menu.
  const bool rated = zx::Prefs::GetString(kRatedKey) == "true";
  // The remote ads data may turn the prompt off; without it the prompt follows the other two rules.
  const auto showRate = zx::NamedInstance::Field(kAdsData, "showRate");
  // Only a real boolean false forbids the prompt; a missing field or a value of another type
  // allows it.
  const bool remoteAllows = !showRate || !showRate->Is<bool>() || showRate->As<bool>();
  if (!rated && remoteAllows && LevelResults::IsRateLevel(Level())) {
    HideAll();
    SetActive(ratePopUp, true);
    page_ = kRatePage;
    return;
  }
  if (BeginLeaving()) StartCoroutine(LoadMenu());
}

void GameManager::YesRateIt() {
  if (rateAnswered_ || leaving_) return;
  // Shared by the three answers, so the first one counts and the others are ignored while the
  // thanks are still waiting.
  rateAnswered_ = true;
  zx::Prefs::SetString(kRatedKey, "true");
  if (JAllCalls* facade = Facade()) facade->OnRate();
  StartCoroutine(ThankAndLeave(kYesRateDelay));
}

// The same as YesRateIt but for the wait before the thanks: 0.5 s here, 2 s there.
void GameManager::Rate() {
  if (rateAnswered_ || leaving_) return;
  rateAnswered_ = true;
  zx::Prefs::SetString(kRatedKey, "true");
  if (JAllCalls* facade = Facade()) facade->OnRate();
  StartCoroutine(ThankAndLeave(kRateDelay));
}

// Leaves the stored rating untouched, so the prompt can return at a later rate level.
void GameManager::NoRate() {
  if (page_ != kRatePage || rateAnswered_) return;
  rateAnswered_ = true;
  if (BeginLeaving()) StartCoroutine(LoadMenu());
}

zx::Routine GameManager::ThankAndLeave(float delay) {
  co_await zx::WaitForSeconds{delay};
  Toast(kThanksToast);
  // The way out is claimed only after the wait, so if another exit began in the meantime that one
  // goes on alone. Awaiting LoadMenu keeps this routine alive until the menu load is asked for.
  if (BeginLeaving()) co_await LoadMenu();
}

// ---- Ways out ----------------------------------------------------------------------

bool GameManager::BeginLeaving() {
  // The first way out wins. The flag is not lowered again, since both loading routines end by
  // asking for a scene.
  if (leaving_) return false;
  leaving_ = true;
  // Time must run before the loading routines begin their waits, and no pause is carried into the
  // next scene.
  zx::Time::SetTimeScale(1);
  return true;
}

// The loading page stands for 4 s in all: the ad is asked for after 0.5 s, the banner after 1 s,
// and the banner is hidden again just before the scene changes.
zx::Routine GameManager::LoadMenu() {
  SetActive(ratePopUp, false);
  HideAll();
  HideInGameContent();
  SetActive(loadingPage, true);
  page_ = kLoadingPage;
  if (JAllCalls* facade = Facade()) facade->ShowDirectAds();
  co_await zx::WaitForSeconds{0.5f};
  ShowAdAt(kLoadingAdPage, 0, 0);
  co_await zx::WaitForSeconds{0.5f};
  ShowBanner();
  co_await zx::WaitForSeconds{3};
  HideBanner();
  zx::SceneManager::LoadScene(menuScene);
}

// Waits the same 4 s as LoadMenu, in two parts, but asks for neither the loading ad nor the
// banner.
zx::Routine GameManager::ReLoadGame() {
  HideAll();
  HideInGameContent();
  SetActive(loadingPage, true);
  page_ = kLoadingPage;
  if (JAllCalls* facade = Facade()) facade->ShowDirectAds();
  co_await zx::WaitForSeconds{1};
  co_await zx::WaitForSeconds{3};
  zx::SceneManager::ReloadScene();
}

// ---- Bonus page ----------------------------------------------------------------------

void GameManager::TweenLevelBonusPage() {
  // This runs from a delayed Invoke, so the page is checked again on arrival; `bonusShown_` keeps
  // the bonus to one showing per level.
  if (bonusShown_ || page_ != kBonusPage) return;
  bonusShown_ = true;
  // Opens the page for exactly one outcome: a single claim, a doubled claim or a dismissal, and
  // whichever comes first closes it.
  bonusOpen_ = true;
  if (JAllCalls* facade = Facade()) facade->ShowExitPage2();
  levelEarning = LevelResults::CompleteCoins(Level());
  SetText(singleBonusTxt, std::to_string(levelEarning));
  SetText(doubleBonusTxt, std::to_string(2 * levelEarning));
  SetActive(levelBonus, true);
  ScaleTo(levelBonus, 1);
}

void GameManager::DeTweenLevelBonusPage() { ScaleTo(levelBonus, 0); }

void GameManager::OnClaimLevelBonus() {
  // Closed before paying, so a quick second tap adds no coins.
  if (!bonusOpen_) return;
  bonusOpen_ = false;
  AddCoins(levelEarning);
  Toast(kCoinsToast);
  DeTweenLevelBonusPage();
  ShowRate();
}

void GameManager::OnClaimDoubleBonus() {
  if (!bonusOpen_) return;
  // `bonusOpen_` stays true while the video is requested, so the single claim still works if no
  // result ever comes. If the player takes it, a late video result finds the bonus closed and pays
  // nothing.
  rewardType = kRewardDoubleClaim;
  if (zx::Application::isEditor()) OnCallBackDoubleBonus();
  else RequestVideo();
}

void GameManager::OnCallBackDoubleBonus() {
  if (!bonusOpen_) {
    zx::Log::Write("GameManager: the bonus was already taken; the doubled claim pays nothing");
    return;
  }
  bonusOpen_ = false;
  // For a level that pays 100 coins, completion gave 100 and this adds 200, making 300; the single
  // claim would make 200.
  AddCoins(2 * levelEarning);
  Toast(kDoubleCoinsToast);
  DeTweenLevelBonusPage();
  ShowRate();
}

// Closes the bonus page without paying anything and moves on to the rate step.
void GameManager::AnimateCoins() {
  if (!bonusOpen_) return;
  bonusOpen_ = false;
  DeTweenLevelBonusPage();
  ShowRate();
}

// ---- Free coins and video results --------------------------------------------------------

void GameManager::OnFreeCoins() {
  if (page_ != kLevelCompletePage) return;
  // Set before the request, because OnCallBackVideo reads it to decide what the video pays for.
  rewardType = kRewardCoins;
  RequestVideo();
}

void GameManager::RequestVideo() {
  JAllCalls* facade = Facade();
  // Without a facade nothing becomes pending, so the button has no effect and its page stays up.
  if (!facade) return;
  // Raised before the call, so a result delivered from inside GiveRewards is still accepted.
  videoPending_ = true;
  facade->GiveRewards();
}

void GameManager::OnCallBackVideo() {
  // One payment per video asked for: a repeated or unasked result pays nothing.
  if (!videoPending_) {
    zx::Log::Write("GameManager: a video result with no video asked for; nothing paid");
    return;
  }
  // Lowered before the reward is handed out. Two requests before one result therefore bring one
  // payment, for the `rewardType` set last.
  videoPending_ = false;
  if (rewardType == kRewardCoins) {
    AddCoins(LevelResults::kFreeCoinsVideo);
    Toast(kCoinsToast);
  } else if (rewardType == kRewardSaveMe) {
    OnSuccessfulCallSaveMe();
  } else if (rewardType == kRewardDoubleClaim) {
    // Goes through the method's own `bonusOpen_` check, so a video for an already claimed bonus
    // still pays nothing.
    OnCallBackDoubleBonus();
  }
}

// ---- Revive ------------------------------------------------------------------------------

void GameManager::OnSaveMe() {
  // `isPageThere` is true from the offer until a revive or a win clears it, so repeated defeat
  // calls do not restart the countdown.
  if (isPageThere || completed_ || leaving_) return;
  // A defeat under the pause page (a late hit) takes the screen from it.
  if (page_ == kPausePage) HidePausePage();
  HideInGameContent();
  isPageThere = true;
  SetActive(saveMePage, true);
  // Set to nothing directly, because an earlier offer may have left the button at full size; it
  // then grows in after `kDeclineDelay`.
  if (zx::GameObject* decline = noBtnSaveMe.get()) decline->transform().localScale = {0, 0, 0};
  ScaleTo(saveMePage, 1);
  ScaleTo(noBtnSaveMe, 1, kDeclineDelay);
  // Given the same delay as the decline button.
  if (PageCountdown* countdown = saveMeCountdown.get()) countdown->Restart(kDeclineDelay);
  page_ = kSaveMePage;
}

void GameManager::OnContinueSaveMe() {
  if (page_ != kSaveMePage) return;
  // `page_` stays on the revive page while the video runs, because the success handler accepts a
  // result only there.
  rewardType = kRewardSaveMe;
  if (zx::Application::isEditor()) OnSuccessfulCallSaveMe();
  else RequestVideo();
}

void GameManager::OnNoSaveMe() {
  if (page_ != kSaveMePage) return;
  // `isPageThere` is left set, so no second offer follows a declined one. `page_` still names the
  // revive page, which TweenLevelFailed allows.
  ScaleTo(saveMePage, 0);
  TweenLevelFailed();
}

void GameManager::OnSuccessfulCallSaveMe() {
  // If the player declines while the video is running, the failed page has taken the screen and
  // the late result is dropped.
  if (page_ != kSaveMePage) {
    zx::Log::Write("GameManager: no revive offer is up; nobody revived");
    return;
  }
  ScaleTo(saveMePage, 0);
  // Cleared so that a later defeat in the same level can bring up the offer again.
  isPageThere = false;
  page_ = kNoPage;
  ShowInGameContent(true);
  GiveLifeToPlayer();
}

void GameManager::GiveLifeToPlayer() {
  zx::GameObject* hero = gameObject().world().FindWithTag(kHeroTag);
  PlayerCombat* combat = hero ? hero->GetComponent<PlayerCombat>() : nullptr;
  if (!combat) {
    zx::Log::Write("GameManager: no hero to revive");
    return;
  }
  // Life comes back even when no respawn point is set; the hero then revives where it is.
  combat->GiveLife();
  if (const zx::GameObject* point = reSpawnPoint.get()) {
    zx::Vec3 to = point->transform().position();
    // A point with this name supplies only y and z, so the hero returns level with the place along
    // the street where it went down.
    if (point->name() == kKeepXRespawn) to.x = hero->transform().position().x;
    hero->transform().SetPosition(to);
    // Without this the speed of a fall would carry on from the new position.
    if (zx::Rigidbody* body = hero->GetComponent<zx::Rigidbody>()) body->velocity = {};
  }
  // Used up by one revive, so the next one does not send the hero back to an old spot unless a
  // point is set again.
  reSpawnPoint.reset();
}

// ---- The fight -----------------------------------------------------------------------------

void GameManager::PickUpItemMessage() {
  if (zx::Prefs::GetInt(kPickUpCountKey, 0) != 0) return;
  // Stored in the preferences, so the hint shows for the first pickup only and not again in later
  // sessions.
  zx::Prefs::SetInt(kPickUpCountKey, 1);
  Toast(kPickupHint);
}

// Switches between holding `weapon1` and nothing; whatever weapon the hero holds is destroyed, not
// put aside.
void GameManager::ToggleTestWeapon() {
  zx::GameObject* hero = gameObject().world().FindWithTag(kHeroTag);
  PlayerCombat* combat = hero ? hero->GetComponent<PlayerCombat>() : nullptr;
  if (!combat) return;
  if (combat->GetCurrentWeapon()) combat->OnDestroyWeapon();
  else combat->OnLoadWeapon(weapon1);
}

// ---- The facade ------------------------------------------------------------------------------

void GameManager::AddCoins(int amount) { GameData::SetCoins(LevelResults::AddClamped(GameData::GetCoins(), amount)); }

// Without a facade the text is dropped, so nothing may depend on a toast being seen.
void GameManager::Toast(const std::string& text) {
  if (JAllCalls* facade = Facade()) facade->ToastMessage(text);
}

// From here to ShowAdAt the methods only pass a call on to the facade and leave `page_` and the
// flags alone.
void GameManager::OnRate() {
  if (JAllCalls* f = Facade()) f->OnRate();
}
void GameManager::OnLead() {
  if (JAllCalls* f = Facade()) f->ShowLeaderboard();
}
void GameManager::OnAch() {
  if (JAllCalls* f = Facade()) f->ShowAchivements();
}
void GameManager::OnYouTubeSubscribe() {
  if (JAllCalls* f = Facade()) f->OnYoutubeSubscribeBy();
}
void GameManager::OnFreeCredit() {
  if (JAllCalls* f = Facade()) f->ShowFreeCredit();
}
void GameManager::OnMoreGames() {
  if (JAllCalls* f = Facade()) f->ShowMoreGames();
}
void GameManager::ShowBanner() {
  if (JAllCalls* f = Facade()) f->ShowBanner();
}
void GameManager::HideBanner() {
  if (JAllCalls* f = Facade()) f->HideBanner();
}
void GameManager::ShowCBanner() {
  if (JAllCalls* f = Facade()) f->ShowCSmallBanner();
}
void GameManager::HideAll() {
  if (JAllCalls* f = Facade()) f->HideAll();
}
void GameManager::ShowAdAt(std::string at, float xval, float yval) {
  if (JAllCalls* f = Facade()) f->ShowAdAt(std::move(at), xval, yval);
}

void GameManager::CallBackOnYouTubeSubscripe() {
  // Read again first, so the buttons already match the new subscription while the message is up.
  SetAvailablityList();
  if (PopUpManager* popup = PopUpManager::instance.get())
    popup->SetMessage(PopUpManager::TypeOfButton::ok, PopUpManager::TypeOfMessage::youtubsubsSucc);
  Invoke("UpdateCurrency", kSubscribeCurrencyDelay);
}

// ShowHelp, ShowCBanner, TweenLevelBonusPage and UpdateCurrency, which are started through Invoke
// by name, are all listed here. `weapon1` is published as its weapon's name, and the current page
// and pending video through getters.
ZX_REGISTER(GameManager) {
  ZX_INSTANCE(GameManager);
  ZX_FIELD(GameManager, startTime);
  ZX_FIELD(GameManager, helpPage);
  ZX_FIELD(GameManager, levels);
  c.property("weapon1", [](GameManager& g) { return g.weapon1.weaponName; });
  ZX_FIELD(GameManager, inGameContentObj);
  ZX_FIELD(GameManager, inGameContentImage);
  ZX_FIELD(GameManager, pausePage);
  ZX_FIELD(GameManager, levelCompletePage);
  ZX_FIELD(GameManager, bottom_Com);
  ZX_FIELD(GameManager, gift_Com);
  ZX_FIELD(GameManager, score);
  ZX_FIELD(GameManager, scoreTxt);
  ZX_FIELD(GameManager, bestScoreTxt);
  ZX_FIELD(GameManager, coinsEarnText);
  ZX_FIELD(GameManager, nextBtnLC);
  ZX_FIELD(GameManager, freeCoinsLC);
  ZX_FIELD(GameManager, levelCompleteAudio);
  ZX_FIELD(GameManager, levelBonus);
  ZX_FIELD(GameManager, singleBonusTxt);
  ZX_FIELD(GameManager, doubleBonusTxt);
  ZX_FIELD(GameManager, levelEarning);
  ZX_FIELD(GameManager, loadingPage);
  ZX_FIELD(GameManager, saveMePage);
  ZX_FIELD(GameManager, noBtnSaveMe);
  ZX_FIELD(GameManager, isPageThere);
  ZX_FIELD(GameManager, reSpawnPoint);
  ZX_FIELD(GameManager, levelFailedPage);
  ZX_FIELD(GameManager, bottomLFPage);
  ZX_FIELD(GameManager, closeLF);
  ZX_FIELD(GameManager, retryLF);
  ZX_FIELD(GameManager, coinsText_Failed);
  ZX_FIELD(GameManager, levelFailedAudio);
  ZX_FIELD(GameManager, rewardType);
  ZX_FIELD(GameManager, freecredit_LS);
  ZX_FIELD(GameManager, youtubeSubs_LS);
  ZX_FIELD(GameManager, ratePopUp);
  ZX_FIELD(GameManager, saveMeCountdown);
  ZX_FIELD(GameManager, menuScene);
  c.property("currentPage", [](GameManager& g) { return g.currentPage(); });
  c.property("videoPending", [](GameManager& g) { return g.videoPending(); });
  ZX_METHOD(GameManager, Level);
  ZX_METHOD(GameManager, ShowHelp);
  ZX_METHOD(GameManager, CloseHelp);
  ZX_METHOD(GameManager, ShowPausePage);
  ZX_METHOD(GameManager, HidePausePage);
  ZX_METHOD(GameManager, OnResume);
  ZX_METHOD(GameManager, OnRetryAtPaused);
  ZX_METHOD(GameManager, OnHomeAtPaused);
  ZX_METHOD(GameManager, TweenLevelCompleted);
  ZX_METHOD(GameManager, UnlockLevel);
  ZX_METHOD(GameManager, OnLevelCompleted);
  ZX_METHOD(GameManager, OnNextAtCom);
  ZX_METHOD(GameManager, OnHomeAtCom);
  ZX_METHOD(GameManager, TweenLevelFailed);
  ZX_METHOD(GameManager, OnRetryAtFailed);
  ZX_METHOD(GameManager, OnHomeAtFailed);
  ZX_METHOD(GameManager, ShowRate);
  ZX_METHOD(GameManager, YesRateIt);
  ZX_METHOD(GameManager, Rate);
  ZX_METHOD(GameManager, NoRate);
  ZX_METHOD(GameManager, TweenLevelBonusPage);
  ZX_METHOD(GameManager, DeTweenLevelBonusPage);
  ZX_METHOD(GameManager, OnClaimLevelBonus);
  ZX_METHOD(GameManager, OnClaimDoubleBonus);
  ZX_METHOD(GameManager, OnCallBackDoubleBonus);
  ZX_METHOD(GameManager, AnimateCoins);
  ZX_METHOD(GameManager, OnFreeCoins);
  ZX_METHOD(GameManager, OnSaveMe);
  ZX_METHOD(GameManager, OnContinueSaveMe);
  ZX_METHOD(GameManager, OnNoSaveMe);
  ZX_METHOD(GameManager, OnSuccessfulCallSaveMe);
  ZX_METHOD(GameManager, GiveLifeToPlayer);
  ZX_METHOD(GameManager, OnCallBackVideo);
  ZX_METHOD(GameManager, PickUpItemMessage);
  ZX_METHOD(GameManager, OnRate);
  ZX_METHOD(GameManager, OnLead);
  ZX_METHOD(GameManager, OnAch);
  ZX_METHOD(GameManager, OnYouTubeSubscribe);
  ZX_METHOD(GameManager, OnFreeCredit);
  ZX_METHOD(GameManager, OnMoreGames);
  ZX_METHOD(GameManager, ShowBanner);
  ZX_METHOD(GameManager, HideBanner);
  ZX_METHOD(GameManager, ShowCBanner);
  ZX_METHOD(GameManager, HideAll);
  ZX_METHOD(GameManager, ShowAdAt);
  ZX_METHOD(GameManager, CallBackOnYouTubeSubscripe);
  ZX_METHOD(GameManager, UpdateCurrency);
}
