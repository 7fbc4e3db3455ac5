#pragma once
#include <string>
#include <vector>

#include "menus/PageTween.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/Text.h"

class MenuCamera;

// Controller of the menu scene: shows one page at a time along the path main
// menu -> map -> level -> hero -> level start (settings from the main menu,
// the coin store over any page), asks the service facade for each page's
// ad, shows the coin balance, handles back and the device's back key, and
// starts the chosen level.
class Menu : public zx::Component {
public:
  // Page names held in `currentPage`.
  static constexpr const char* kMenuPage = "Menu";
  static constexpr const char* kSettingsPage = "Settings";
  static constexpr const char* kMapSelectionPage = "MapSelectionPage";
  static constexpr const char* kLevelSelectionPage = "LevelSelectionPage";
  static constexpr const char* kPlayerSelectionPage = "PlayerSelectionPage";

  static inline zx::Ref<Menu> instance;
  // 0 until the first main-menu placement of the run showed the big ad.
  static inline int adsCount = 0;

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
  zx::Ref<zx::Image> signGImage;
  std::string signInG;
  std::string signOutG;
  int currentModeClick = 0;
  int currentPlayer = 1;
  bool isInStorePage = false;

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
  // Refreshes the hero page (its content comes with the hero page).
  void CheckPlayerDetail();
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

private:
  // Gated handlers run only when the loading page is not up and the gate lets them.
  bool AcceptGatedPress();
  void ApplyMusicSetting();
  void TweenPageNamed(const std::string& page);
  void DeTweenPageNamed(const std::string& page);
  void PositionLevelListOnce();
  void SetCameras(bool menuCameraOn);
  MenuCamera* SceneMenuCamera() const;
  static void PageIn(const zx::Ref<PageTween>& page);
  static void PageOut(const zx::Ref<PageTween>& page);

  bool loadingGame_ = false;
};
