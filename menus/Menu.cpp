#include "menus/Menu.h"

#include "menus/MenuCamera.h"
#include "platform/core/Application.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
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
constexpr float kClickGateSeconds = 1.0f;
constexpr float kPageAdDelay = 0.45f;
constexpr float kBackdropReturnDelay = 0.25f;
constexpr double kLoadingAdDelay = 0.01;
constexpr double kLoadingSeconds = 3;
constexpr int kLevelsPerMap = 15;
constexpr const char* kComeFromLevel = "Com";
constexpr const char* kLevelScene = "InGame";

bool IsOn(const char* key) { return zx::Prefs::GetString(key) == "On"; }
}  // namespace

// ---- Lifecycle ----------------------------------------------------------------

void Menu::Awake() {
  instance = this;
  // The main menu page's first tweens are asked for from the camera intro's
  // end event, inside the animator's frame work; the tween system is set up
  // now so that it is not added to the engine's systems during their walk.
  zx::TweenSystem::Get();
  ApplyMusicSetting();
}

void Menu::ApplyMusicSetting() {
  if (bgMusic) bgMusic->SetEnabled(IsOn("Music"));
}

void Menu::Start() {
  MenuCamera* camera = SceneMenuCamera();
  zx::Animator* intro = camera ? camera->anim.get() : nullptr;
  if (GameData::ComeFrom() == kComeFromLevel) {
    GameData::SetComeFrom("");
    TweenLevelSelectionPage();
    if (intro) intro->SetBool("Com", true);
    PageIn(bg);
  } else if (intro) {
    intro->SetBool("Menu", true);
  }
  UpdateCurrency();
  currentModeClick = GameData::GetMode();
  CheckLevelsDetail();
}

void Menu::Update() {
  if (!zx::Input::GetKeyDown("escape")) return;
  zx::GameObject* exitPage = exitGamePage.get();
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
  if (now < lastClick + kClickGateSeconds) return false;
  lastClick = now;
  return true;
}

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
  CheckLevelsDetail();
  DeTweenMapselectionPage();
  TweenLevelSelectionPage();
}

void Menu::LevelButton(int id) {
  if (!AcceptGatedPress()) return;
  currentLevelClick = currentModeClick == 2 ? id + kLevelsPerMap : id;
  if (!GameData::IsLevelUnlock(currentLevelClick)) return;
  DeTweenLevelSelectionPage();
  TweenPlayerSelectionPage();
}

void Menu::PlayAtHeroes() {
  if (!AcceptGatedPress()) return;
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
  if (isInStorePage) {
    TweenPageNamed(currentPage);
    DeTweenStorePage();
    return;
  }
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

void Menu::NoExit() {
  if (JAllCalls::instance) JAllCalls::instance->HideAll();
  if (zx::GameObject* exitPage = exitGamePage.get()) exitPage->SetActive(false);
}

void Menu::YesExit() { zx::Application::Quit(); }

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

void Menu::SetCameras(bool menuCameraOn) {
  if (menuCamera) menuCamera->SetEnabled(menuCameraOn);
  if (playerCamera) playerCamera->SetEnabled(!menuCameraOn);
}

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
  CheckPlayerDetail();
  SetCameras(false);
}

void Menu::TweenStorePage() {
  ShowAdAt("store", kPageAdDelay, kPageAdDelay);
  isInStorePage = true;
  PageIn(storePage);
}

void Menu::DeTweenMenuPage() {}

void Menu::DeTweenSettingsPage() { PageOut(settingsPage); }

void Menu::DeTweenMapselectionPage() { PageOut(mapSelectionPage); }

void Menu::DeTweenLevelSelectionPage() { PageOut(levelSelectionPage); }

void Menu::DeTweenPlayerSelectionPage() {
  PageOut(playerSelectionPage);
  Invoke("ShowBGWithDelayPage", kBackdropReturnDelay);
}

void Menu::DeTweenStorePage() {
  isInStorePage = false;
  PageOut(storePage);
}

void Menu::ShowBGWithDelayPage() { PageIn(bg); }

void Menu::TweenPageNamed(const std::string& page) {
  if (page == kMenuPage) TweenMenuPage();
  else if (page == kSettingsPage) TweenSettingsPage();
  else if (page == kMapSelectionPage) TweenMapSelectionPage();
  else if (page == kLevelSelectionPage) TweenLevelSelectionPage();
  else if (page == kPlayerSelectionPage) TweenPlayerSelectionPage();
}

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
  if (adsCount != 0) {
    ShowAdAt("menu", kPageAdDelay, kPageAdDelay);
    return;
  }
  adsCount = 1;
  JAllCalls::instance->ShowBigAd();
}

void Menu::UpdateCurrency() {
  if (coinsText) coinsText->text = std::to_string(GameData::GetCoins());
}

void Menu::CheckPlayerDetail() {}

void Menu::CheckLevelsDetail() {
  // Level buttons are reached by name, so any class registered as
  // "LevelButton" takes part without the menu depending on it.
  for (zx::Component* button : gameObject().world().ComponentsOfClass("LevelButton"))
    zx::ClassDB::Get().Call(*button, "CheckDetail", {}, nullptr, nullptr);
}

void Menu::CameraFinishIntro() {
  if (GameData::ComeFrom() == kComeFromLevel) {
    GameData::SetComeFrom("");
    return;
  }
  TweenMenuPage();
}

zx::Routine Menu::LoadGame() {
  loadingGame_ = true;
  DeTweenPlayerSelectionPage();
  PageOut(currencyPanel);
  GameData::SetMode(currentModeClick);
  GameData::SetLevel(currentLevelClick);
  GameData::SetCurrentPlayerNo(currentPlayer);
  if (zx::GameObject* loading = loadingPage.get()) loading->SetActive(true);
  co_await zx::WaitForSeconds{kLoadingAdDelay};
  ShowAdAt("loading", 0, 0);
  ShowBanner();
  co_await zx::WaitForSeconds{kLoadingSeconds};
  HideBanner();
  zx::SceneManager::LoadScene(kLevelScene);
}

// ---- Service callbacks ------------------------------------------------------------

void Menu::OnCallBackSignWithGoogle() {
  UpdateCurrency();
  if (!JAllCalls::instance || !signGImage) return;
  signGImage->sprite = JAllCalls::instance->IsConnectedWithGoogle() ? signOutG : signInG;
}

void Menu::CallBackOnYouTubeSubscripe() { UpdateCurrency(); }

void Menu::OnClaimDailyReward() {
  if (MenuCamera* camera = SceneMenuCamera()) camera->CallBackDailyRewardClaim();
  UpdateCurrency();
}

MenuCamera* Menu::SceneMenuCamera() const {
  if (menuCamera)
    if (auto* camera = menuCamera->gameObject().GetComponent<MenuCamera>()) return camera;
  return gameObject().world().FindObjectOfType<MenuCamera>(true);
}

// ---- Class database -------------------------------------------------------------------

ZX_REGISTER(Menu) {
  c.instance(&Menu::instance);
  c.staticField("adsCount", &Menu::adsCount);

  c.field("menuPage", &Menu::menuPage);
  c.field("settingsPage", &Menu::settingsPage);
  c.field("mapSelectionPage", &Menu::mapSelectionPage);
  c.field("levelSelectionPage", &Menu::levelSelectionPage);
  c.field("playerSelectionPage", &Menu::playerSelectionPage);
  c.field("storePage", &Menu::storePage);
  c.field("currencyPanel", &Menu::currencyPanel);
  c.field("bg", &Menu::bg);
  c.field("coinsText", &Menu::coinsText);
  c.field("clickASource", &Menu::clickASource);
  c.field("bgMusic", &Menu::bgMusic);
  c.field("menuCamera", &Menu::menuCamera);
  c.field("playerCamera", &Menu::playerCamera);
  c.field("loadingPage", &Menu::loadingPage);
  c.field("exitGamePage", &Menu::exitGamePage);
  c.field("levelSprite", &Menu::levelSprite);
  c.field("levelContent", &Menu::levelContent);
  c.field("signGImage", &Menu::signGImage);
  c.field("signInG", &Menu::signInG);
  c.field("signOutG", &Menu::signOutG);
  c.field("currentModeClick", &Menu::currentModeClick);
  c.field("currentPlayer", &Menu::currentPlayer);
  c.field("isInStorePage", &Menu::isInStorePage);
  c.field("currentPage", &Menu::currentPage);
  c.field("currentLevelClick", &Menu::currentLevelClick);
  c.field("lastClick", &Menu::lastClick);
  c.field("setOnce", &Menu::setOnce);
  c.property("isLoadingGame", [](Menu& menu) { return menu.IsLoadingGame(); });

  c.method("StartButton", &Menu::StartButton);
  c.method("SettingButton", &Menu::SettingButton);
  c.method("MapButton", &Menu::MapButton);
  c.method("LevelButton", &Menu::LevelButton);
  c.method("PlayAtHeroes", &Menu::PlayAtHeroes);
  c.method("CurrancyButtton", &Menu::CurrancyButtton);
  c.method("BackButton", &Menu::BackButton);
  c.method("NoExit", &Menu::NoExit);
  c.method("YesExit", &Menu::YesExit);
  c.method("MoreGames", &Menu::MoreGames);
  c.method("RateGame", &Menu::RateGame);
  c.method("LeaderBoard", &Menu::LeaderBoard);
  c.method("Achievements", &Menu::Achievements);
  c.method("ShowGPlus", &Menu::ShowGPlus);
  c.method("HideGPlus", &Menu::HideGPlus);
  c.method("PrivacyPolicy", &Menu::PrivacyPolicy);
  c.method("TremsOfUse", &Menu::TremsOfUse);
  c.method("ShowBanner", &Menu::ShowBanner);
  c.method("HideBanner", &Menu::HideBanner);

  c.method("TweenMenuPage", &Menu::TweenMenuPage);
  c.method("TweenSettingsPage", &Menu::TweenSettingsPage);
  c.method("TweenMapSelectionPage", &Menu::TweenMapSelectionPage);
  c.method("TweenLevelSelectionPage", &Menu::TweenLevelSelectionPage);
  c.method("TweenPlayerSelectionPage", &Menu::TweenPlayerSelectionPage);
  c.method("TweenStorePage", &Menu::TweenStorePage);
  c.method("DeTweenMenuPage", &Menu::DeTweenMenuPage);
  c.method("DeTweenSettingsPage", &Menu::DeTweenSettingsPage);
  c.method("DeTweenMapselectionPage", &Menu::DeTweenMapselectionPage);
  c.method("DeTweenLevelSelectionPage", &Menu::DeTweenLevelSelectionPage);
  c.method("DeTweenPlayerSelectionPage", &Menu::DeTweenPlayerSelectionPage);
  c.method("DeTweenStorePage", &Menu::DeTweenStorePage);
  c.method("ShowBGWithDelayPage", &Menu::ShowBGWithDelayPage);

  c.method("ShowAdAt", &Menu::ShowAdAt);
  c.method("ShowAdvanceAds", &Menu::ShowAdvanceAds);
  c.method("CanClick", &Menu::CanClick);
  c.method("UpdateCurrency", &Menu::UpdateCurrency);
  c.method("CheckPlayerDetail", &Menu::CheckPlayerDetail);
  c.method("CheckLevelsDetail", &Menu::CheckLevelsDetail);
  c.method("CameraFinishIntro", &Menu::CameraFinishIntro);
  c.lambda("LoadGame", [](Menu& menu) { menu.StartCoroutine(menu.LoadGame()); });

  c.method("OnCallBackSignWithGoogle", &Menu::OnCallBackSignWithGoogle);
  c.method("CallBackOnYouTubeSubscripe", &Menu::CallBackOnYouTubeSubscripe);
  c.method("OnClaimDailyReward", &Menu::OnClaimDailyReward);
}
