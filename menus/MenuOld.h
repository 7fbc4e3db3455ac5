#pragma once
#include <string>
#include <vector>

#include "menus/MenuRewards.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/FillBar.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The older controller of a menu scene ("MenuOld"): main menu, settings,
// store, map and level choice, the hero page, the exit page, coin and video
// rewards and the start of a level in "Game". Its pages are whole panels that
// it moves and scales itself with "bounce" tweens; locked maps and levels are
// unlocked by rewarded videos right from their buttons, and it pays the
// sign-in rewards itself.
//
// Every press is checked against the page that is up: a press meant for a
// page that is leaving, or for one that is not shown, changes nothing, so the
// pages and `currentPage` always agree.
class MenuOld : public zx::Component {
public:
  // Values of `currentPage`.
  static constexpr const char* kMenuPage = "Menu";
  static constexpr const char* kSettingsPage = "Settings";
  static constexpr const char* kStorePage = "Store";
  static constexpr const char* kModeSelectionPage = "ModeSelection";
  static constexpr const char* kLevelSelectionPage = "LevelSelection";
  static constexpr const char* kPlayerSelectionPage = "PlayerSelection";

  // Values of `rewardType`.
  static constexpr const char* kRewardCoins = "Coins";
  static constexpr const char* kRewardDoubleEarning = "DoubleEarning";
  static constexpr const char* kRewardPlayer = "Player";
  static constexpr const char* kRewardMode = "Mode";
  static constexpr const char* kRewardLevel = "Level";

  // The heroes every table holds, and the ones the next button cycles through.
  static constexpr int kLastTableHero = 7;
  static constexpr int kLastCycledHero = 6;
  // Two maps of 15 levels each.
  static constexpr int kMapCount = 2;
  static constexpr int kLevelCount = 30;
  // What the first plain coin video pays, and the doubled amount it sets.
  static constexpr int kPlainCoinVideo = 500;
  static constexpr int kFirstDoubledCoinVideo = 1000;
  static constexpr int kSignInCoins = 250;
  static constexpr float kClickGateSeconds = 0.25f;
  static constexpr float kNextPageDelay = 0.25f;
  static constexpr float kVideoDelay = 1.25f;
  static constexpr float kPageTweenSeconds = 0.5f;

  static inline zx::Ref<MenuOld> instance;
  // 0 until the first main-menu placement of the run showed the big ad.
  static inline int adsCount = 0;
  // What the next doubled coin video pays; 0 until the first plain coin video.
  static inline int doubleCoins = 0;

  // ---- Scene fields ---------------------------------------------------------
  zx::ObjectRef title_Menu, play_Menu, setting_Menu, store_Menu;
  zx::ObjectRef settingsPage, storePage, modeSelectionPage;
  zx::ObjectRef levelSelectionpage, bottom_ls;
  // One level grid per map, indexed by map number (entry 0 is no map).
  std::vector<zx::ObjectRef> modesLevels;
  zx::ObjectRef playerSelection, bottom_ps;
  // Hero models, indexed by hero number (entry 0 is no hero).
  std::vector<zx::ObjectRef> player;
  zx::ObjectRef lockObj_ps, unlockObj_ps;
  zx::Ref<zx::FillBar> strengthbar, puchbar, kickbar;
  zx::Ref<zx::Text> price_player, watchText_Player;
  zx::Ref<zx::Text> coinsText;
  zx::Ref<zx::AudioSource> bgMusic;
  zx::ObjectRef exitPage, loadingPage;
  zx::Ref<zx::Image> signGImage;
  std::string signInG, signOutG;
  zx::Ref<zx::Image> signFImage;
  std::string signInFb;
  zx::ObjectRef freecredit_LS, youtubeSubs_LS;
  // The video unlock popup's object, closed when a hero is unlocked by videos.
  zx::ObjectRef videoPopUp;
  // Videos that unlock each level (global level number).
  std::vector<int> watchCount_Level = MenuRewards::DefaultLevelVideoTable();
  int playerIndex = 1;

  // ---- Fixed tables, indexed by hero or map number ----------------------------
  const std::vector<float> strength{0, 0.6f, 0.7f, 0.85f, 0.75f, 0.89f, 0.92f, 0.95f, 0.99f};
  const std::vector<float> puch{0, 0.5f, 0.8f, 0.9f, 0.8f, 0.98f, 0.98f, 0.99f, 0.99f};
  const std::vector<float> kick{0, 0.65f, 0.75f, 0.8f, 0.85f, 0.9f, 0.95f, 0.99f};
  const std::vector<int> price{0, 0, 80000, 120000, 125000, 128000, 138000, 140000};
  const std::vector<int> watchCount_Player{0, 0, 5, 10, 10, 10, 10, 10};
  const std::vector<int> watchCount_Mode{0, 0, 5, 10, 10, 10, 10, 10, 10};

  // ---- State --------------------------------------------------------------------
  std::string currentPage;
  // The page the store was opened from.
  std::string lastPage;
  int currentModeClick = 0;
  int currentLevelClick = 0;
  std::string rewardType;
  float clickTime = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  // ---- Buttons --------------------------------------------------------------------
  void OnPlayAtMenu();
  void OnSettingsClick();
  void OnSettingsClose();
  void OnPlusStore();
  void OnShop();
  void OnStoreClose();
  void OnModeClick(int modeNo);
  void OnModeSelectioniClose();
  void OnLevelClick(int levelNo);
  void OnLevelSelectionClose();
  void OnNextPlayerIndex();
  void OnPlayerSelectionClose();
  void OnPlayAtPlayer();
  void OnBacK();
  void OnBuyPlayer();
  void OnFreeUnlockPlayer();
  void OnFreeCoins();
  void OnWatchToGetCoins();
  void UnlockUpgradeByVideo(int nVideoCount);
  void ShowRewardVideo();
  // A rewarded video was watched to the end: pays what `rewardType` names.
  void OnCallBackVideo();
  void SignInGoogle();
  void SignInFacebook();
  void OnCallBackSignWithGoogle();
  void OnCallBackSignWithFacebook();
  void OnWhatsAppShare();
  void OnWhatsAppGroupShare();
  void OnFreeCredit();
  void OnYoutubeSubscribe();
  void CallBackOnYouTubeSubscripe();
  void OnCallBackWhatsAppGroupShare();
  void OnRate();
  void OnMoreGames();
  void ShowGPlus();
  void HideGPlus();
  void OnClaimDailyReward();
  void OnYesQuitTheGame();
  // The exit page's other answer: stay (hides the page and the facade's panels).
  void OnNoQuitTheGame();
  void ShowBanner();
  void HideBanner();
  void ShowAdAt(std::string at, float xval, float yval);
  void ShowAdvanceAds();
  void UpdateCurrency();
  void SetAvailablityList();

  // ---- Pages ------------------------------------------------------------------------
  void TweenMenu();
  void DeTweenMenu();
  void TweenSettings();
  void DeTweenSettings();
  void TweenStore();
  void DeTweenStore();
  void TweenModeSelection();
  void DeTweenModeSelection();
  void TweenLevelSelection();
  void DeTweenLevelSelection();
  void TweenPlayerSelection();
  void DeTweenPlayerSelection();
  // Shows the level grid of the map in the profile.
  void CheckModeDetail();
  // Refreshes the hero page for `playerIndex`.
  void CheckPlayerDetails();

  bool isClickable();
  void OnClickSound();
  zx::Routine LoadGame();

  // ---- Sums, for the pages and the driver ----------------------------------------------
  // Videos still needed for hero, map or level n (never below 0).
  int GetWatchCountPlayer(int n) const;
  int GetWatchCountMode(int n) const;
  int GetWatchCountLevel(int n) const;
  // A hero's price as the hero page writes it in the current culture.
  static std::string FormatPrice(int coins);
  // The hero a profile number shows: itself when the tables hold it, else hero 1.
  static int HeroWithinTables(int hero);
  // True once the level start began.
  bool IsLoadingGame() const { return loadingGame_; }
  // True while a rewarded video was asked for and its result has not come.
  bool IsVideoPending() const { return videoPending_; }

private:
  // A gated press meant for `page`: taken when that page is up and not
  // leaving, no level is loading, and the click gate lets it through.
  bool AcceptPressOn(const char* page);
  bool PageIsUp(const char* page) const;
  void Leave(const char* nextPageTween);
  void TweenPageNamed(const std::string& page);
  void DeTweenPageNamed(const std::string& page);
  void ApplyMusicSetting();
  void RequestVideo(const char* type, int item, float delay);
  void PayCoinVideo(int coins);
  void CountItemVideo();
  void UnlockItem(const std::string& kind, int item);
  void RefreshAfterUnlock(const std::string& kind);
  static void ShowMessage(const char* buttons, const char* message);
  static void Toast(const char* text);
  static void AddCoins(int amount);

  bool leaving_ = false;
  bool loadingGame_ = false;
  bool videoPending_ = false;
  // The hero, map or level the pending video sequence pays for.
  int rewardItem_ = 0;
};
