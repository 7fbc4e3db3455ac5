#pragma once
#include <string>
#include <vector>

#include "menus/MenuRewards.h"
#include "menus/PageTween.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Camera.h"
#include "platform/ui/FillBar.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/Text.h"

class MenuCamera;

// Controller of the menu scene: shows one page at a time along the path main
// menu -> map -> level -> hero -> level start (settings from the main menu,
// the coin store over any page), asks the service facade for each page's
// ad, shows the coin balance, handles back and the device's back key, and
// starts the chosen level. Its economy side: the hero page with stats and
// prices, buying heroes, unlocking them by a sequence of rewarded videos,
// coin videos, and the handler the video relay calls (sums in MenuRewards).
class Menu : public zx::Component {
public:
  // Page names held in `currentPage`.
  static constexpr const char* kMenuPage = "Menu";
  static constexpr const char* kSettingsPage = "Settings";
  static constexpr const char* kMapSelectionPage = "MapSelectionPage";
  static constexpr const char* kLevelSelectionPage = "LevelSelectionPage";
  static constexpr const char* kPlayerSelectionPage = "PlayerSelectionPage";

  // What the pending rewarded video pays for, held in `rewardType`.
  static constexpr const char* kRewardCoins = "DoubleEarning";
  static constexpr const char* kRewardPlayer = "Player";
  // Between a hero video and the menu asking for the next one by itself.
  static constexpr float kNextVideoDelay = 1.25f;
  // A development run answers the first hero video after this long.
  static constexpr float kDevelopmentVideoSeconds = 0.25f;

  static inline zx::Ref<Menu> instance;
  // 0 until the first main-menu placement of the run showed the big ad.
  static inline int adsCount = 0;
  // What the next coin video pays; doubles after each, up to a ceiling.
  static inline int doubleCoins = MenuRewards::kFirstCoinVideo;

  zx::Ref<PageTween> menuPage;
  zx::Ref<PageTween> settingsPage;
  zx::Ref<PageTween> mapSelectionPage;
  zx::Ref<PageTween> levelSelectionPage;
  zx::Ref<PageTween> playerSelectionPage;
  zx::Ref<PageTween> storePage;
  zx::Ref<PageTween> currencyPanel;
  zx::Ref<PageTween> bg;
  zx::Ref<zx::Text> coinsText;
  zx::Ref<zx::AudioSource> clickASource;
  zx::Ref<zx::AudioSource> bgMusic;
  zx::Ref<zx::Camera> menuCamera;
  zx::Ref<zx::Camera> playerCamera;
  zx::ObjectRef loadingPage;
  zx::ObjectRef exitGamePage;
  std::vector<std::string> levelSprite;
  zx::Ref<zx::ScrollContent> levelContent;
  // Names the map whose levels the level list shows.
  zx::Ref<zx::Text> levelMapText;
  zx::Ref<zx::Image> signGImage;
  std::string signInG;
  std::string signOutG;
  int currentModeClick = 0;
  int currentPlayer = 1;
  bool isInStorePage = false;

  // Hero page, indexed by hero number (entry 0 is no hero).
  std::vector<int> playerPrices = MenuRewards::DefaultPlayerPrices();
  std::vector<float> powersAmount = MenuRewards::DefaultPowers();
  std::vector<float> braveryAmount = MenuRewards::DefaultBravery();
  std::vector<float> defenceAmount = MenuRewards::DefaultDefence();
  std::vector<zx::ObjectRef> players;
  zx::Ref<zx::FillBar> powerFillBar;
  zx::Ref<zx::FillBar> braveryFillBar;
  zx::Ref<zx::FillBar> defenceFillBar;
  zx::Ref<zx::Text> playerPricesText;
  zx::ObjectRef buyPlayerButton;
  // The object of the hero video offer (VideoPopUp). The popups sit on top of
  // the menus, so the menu reaches it by message.
  zx::ObjectRef videoPopUp;
  int maxPlayer = 9;
  // Further hero page parts: the name, the mark of an unlocked hero, the
  // video offer with the videos still needed, and the play button (shown
  // for unlocked heroes only).
  std::vector<std::string> playerNames;
  zx::Ref<zx::Text> playerNameText;
  zx::ObjectRef playerUnlockedObj;
  zx::ObjectRef playerVideoButton;
  zx::Ref<zx::Text> playerWatchCountText;
  zx::ObjectRef playButton;

  // Videos that unlock each hero (fixed) and each level (set in the scene).
  const std::vector<int> watchCount_Player = MenuRewards::PlayerVideoTable();
  std::vector<int> watchCount_Level = MenuRewards::DefaultLevelVideoTable();
  std::string rewardType;

  std::string currentPage;
  int currentLevelClick = 0;
  float lastClick = 0;
  bool setOnce = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Button handlers (gated ones pass the click gate first).
  void StartButton();
  void SettingButton();
  void MapButton(int id);
  void LevelButton(int id);
  void PlayAtHeroes();
  void CurrancyButtton();
  void BackButton();
  void NoExit();
  void YesExit();
  void MoreGames();
  void RateGame();
  void LeaderBoard();
  void Achievements();
  void ShowGPlus();
  void HideGPlus();
  void PrivacyPolicy();
  void TremsOfUse();
  void ShowBanner();
  void HideBanner();

  // Pages.
  void TweenMenuPage();
  void TweenSettingsPage();
  void TweenMapSelectionPage();
  void TweenLevelSelectionPage();
  void TweenPlayerSelectionPage();
  void TweenStorePage();
  void DeTweenMenuPage();
  void DeTweenSettingsPage();
  void DeTweenMapselectionPage();
  void DeTweenLevelSelectionPage();
  void DeTweenPlayerSelectionPage();
  void DeTweenStorePage();
  // Named callback of DeTweenPlayerSelectionPage: the backdrop comes back.
  void ShowBGWithDelayPage();

  void ShowAdAt(std::string at, float xval, float yval);
  void ShowAdvanceAds();
  bool CanClick();
  void UpdateCurrency();

  // Hero page and rewarded videos.
  void NextPlayer();
  void PreviousPlayer();
  void CheckPlayerDetail();
  void BuyPlayer();
  void UnlockUpgradeByVideo(int nVideoCount);
  void OnWatchToGetCoins();
  void ShowRewardVideo();
  // A rewarded video was watched to the end: pays what `rewardType` names.
  void OnCallBackVideo();
  int GetWatchCountPlayer(int currentNo);
  int GetWatchCountLevel(int currentNo);

  // Refreshes every level button of the scene.
  void CheckLevelsDetail();
  void CameraFinishIntro();
  zx::Routine LoadGame();

  // Service callbacks.
  void OnCallBackSignWithGoogle();
  void CallBackOnYouTubeSubscripe();
  void OnClaimDailyReward();

  // True once the level start began: the loading page covers the menu, so
  // presses meant for the pages under it are not taken.
  bool IsLoadingGame() const { return loadingGame_; }
  // The music check: `bgMusic` is enabled exactly when "Music" is "On".
  void CheckBgMusic();

private:
  // Gated handlers run only when the loading page is not up and the gate lets them.
  bool AcceptGatedPress();
  void TweenPageNamed(const std::string& page);
  void DeTweenPageNamed(const std::string& page);
  void PositionLevelListOnce();
  void SetCameras(bool menuCameraOn);
  MenuCamera* SceneMenuCamera() const;
  static void PageIn(const zx::Ref<PageTween>& page);
  static void PageOut(const zx::Ref<PageTween>& page);
  void ShowHeroPageParts(int player, bool unlocked);
  void PayCoinVideo();
  void CountHeroVideo();
  void UnlockPlayerByVideos(int player);
  void ToVideoPopUp(const char* method);
  static void ShowMessage(const char* message);

  bool loadingGame_ = false;
  // The hero a video sequence was started for: a video pays that hero even
  // when the page was turned to another one meanwhile.
  int videoPlayer_ = 0;
};
