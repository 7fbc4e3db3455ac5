#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "combat/Weapon.h"
#include "level/PageCountdown.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Controller of a level scene ("InGame", "Game"): around the fight it shows
// the chosen level's content, the first-time help page, the pause page, the
// level-complete page with score, best score and coins, the bonus page, the
// revive offer paid by a rewarded video, the level-failed page, the rate
// prompt and the loading page that leads back to the menu or reloads the
// level. It writes the results into the profile and asks the service facade
// for ads, videos, toasts and achievements (each only when the facade exists).
//
// One page is up at a time (`currentPage`); every button handler checks that
// its page is the one up and still taking presses, so presses on a page that
// is tweening out, repeated presses and late video results change nothing.
class GameManager : public zx::Component {
public:
  // Ad pages named as the placement policy names them.
  static constexpr const char* kPauseAdPage = "paused";
  static constexpr const char* kLevelCompleteAdPage = "levelCom";
  static constexpr const char* kLevelFailedAdPage = "levelFail";
  static constexpr const char* kLoadingAdPage = "loading";

  // `rewardType` values.
  static constexpr const char* kRewardCoins = "Coins";
  static constexpr const char* kRewardDoubleClaim = "2XClaim";
  static constexpr const char* kRewardSaveMe = "SaveMe";

  // Values of `currentPage`.
  static constexpr const char* kNoPage = "";
  static constexpr const char* kHelpPage = "Help";
  static constexpr const char* kPausePage = "Pause";
  static constexpr const char* kLevelCompletePage = "LevelComplete";
  static constexpr const char* kBonusPage = "LevelBonus";
  static constexpr const char* kSaveMePage = "SaveMe";
  static constexpr const char* kLevelFailedPage = "LevelFailed";
  static constexpr const char* kRatePage = "Rate";
  static constexpr const char* kLoadingPage = "Loading";

  static constexpr float kHelpDelay = 2;
  static constexpr float kPageTweenTime = 0.5f;
  static constexpr float kPageOutX = -2058;
  static constexpr float kBottomOutY = -500;
  static constexpr float kDeclineDelay = 2;

  static inline zx::Ref<GameManager> instance;

  // ---- Scene fields -----------------------------------------------------
  double startTime = 0;  // scaled game time at which the fight time started counting
  zx::ObjectRef helpPage;
  // Level content roots by global level number; index 0 holds no level. Its
  // length bounds the playable level numbers.
  std::vector<zx::ObjectRef> levels;
  Weapon weapon1;
  std::vector<zx::ObjectRef> inGameContentObj;
  std::vector<zx::Ref<zx::Image>> inGameContentImage;
  zx::ObjectRef pausePage;
  zx::ObjectRef levelCompletePage;
  zx::ObjectRef bottom_Com;
  zx::ObjectRef gift_Com;
  std::int32_t score = 0;
  zx::Ref<zx::Text> scoreTxt, bestScoreTxt, coinsEarnText;
  zx::ObjectRef nextBtnLC, freeCoinsLC;
  zx::Ref<zx::AudioSource> levelCompleteAudio;
  zx::ObjectRef levelBonus;
  zx::Ref<zx::Text> singleBonusTxt, doubleBonusTxt;
  std::int32_t levelEarning = 0;
  zx::ObjectRef loadingPage;
  zx::ObjectRef saveMePage;
  zx::ObjectRef noBtnSaveMe;
  bool isPageThere = false;
  zx::ObjectRef reSpawnPoint;
  zx::ObjectRef levelFailedPage;
  zx::ObjectRef bottomLFPage;
  zx::ObjectRef closeLF, retryLF;
  zx::Ref<zx::Text> coinsText_Failed;
  zx::Ref<zx::AudioSource> levelFailedAudio;
  std::string rewardType = kRewardCoins;
  zx::ObjectRef freecredit_LS, youtubeSubs_LS;
  zx::ObjectRef ratePopUp;
  // Ours: the seconds left until the revive offer's decline button shows.
  zx::Ref<PageCountdown> saveMeCountdown;
  // Ours: the menu scene the level returns to ("Game" goes back to "MenuOld").
  std::string menuScene = "Menu";

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // ---- Level start, help, pause ------------------------------------------
  void ShowHelp();
  void CloseHelp();
  void ShowPausePage();
  void HidePausePage();
  void OnResume();
  void OnRetryAtPaused();
  void OnHomeAtPaused();

  // ---- Level complete and failed ------------------------------------------
  void TweenLevelCompleted();
  void UnlockLevel();
  void OnLevelCompleted();
  void OnNextAtCom();
  void OnHomeAtCom();
  void TweenLevelFailed();
  void OnRetryAtFailed();
  void OnHomeAtFailed();

  // ---- Rate prompt ---------------------------------------------------------
  void ShowRate();
  void YesRateIt();
  void Rate();
  void NoRate();

  // ---- Bonus page, free coins, revive, video results ------------------------
  void TweenLevelBonusPage();
  void DeTweenLevelBonusPage();
  void OnClaimLevelBonus();
  void OnClaimDoubleBonus();
  void OnCallBackDoubleBonus();
  void AnimateCoins();
  void OnFreeCoins();
  void OnSaveMe();
  void OnContinueSaveMe();
  void OnNoSaveMe();
  void OnSuccessfulCallSaveMe();
  void GiveLifeToPlayer();
  void OnCallBackVideo();

  // ---- The fight and the facade ----------------------------------------------
  void PickUpItemMessage();
  void OnRate();
  void OnLead();
  void OnAch();
  void OnYouTubeSubscribe();
  void OnFreeCredit();
  void OnMoreGames();
  void ShowBanner();
  void HideBanner();
  void ShowCBanner();
  void HideAll();
  void ShowAdAt(std::string at, float xval, float yval);
  void CallBackOnYouTubeSubscripe();
  void UpdateCurrency() {}

  // ---- Routines ------------------------------------------------------------------
  zx::Routine LoadMenu();
  zx::Routine ReLoadGame();

  // ---- State, for the pages and the driver ----------------------------------------
  const std::string& currentPage() const { return page_; }
  // The level being played (the profile's "Level").
  int Level() const;
  // True while a rewarded video was asked for and its result has not come.
  bool videoPending() const { return videoPending_; }

private:
  void ShowLevelContent();
  void SetAvailablityList();
  void HideInGameContent() { ShowInGameContent(false); }
  void ShowInGameContent(bool visible);
  void SetFightCanvasActive(bool active);
  void RunLevelCompleteTweens();
  void RunLevelCompleteOutTweens();
  void RunLevelFailedTweens();
  void RunLevelFailedOutTweens();
  void AddCoins(int amount);
  void Toast(const std::string& text);
  void RequestVideo();
  // Starts a way out of the scene once; false when one already started.
  bool BeginLeaving();
  zx::Routine ThankAndLeave(float delay);
  bool SoundOn() const;
  void HandleEscape();
  void ToggleTestWeapon();

  std::string page_ = kNoPage;
  bool completed_ = false;
  bool unlocked_ = false;
  bool bonusShown_ = false;
  bool bonusOpen_ = false;
  bool leaving_ = false;
  bool rateAnswered_ = false;
  bool videoPending_ = false;
};
