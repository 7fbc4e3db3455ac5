// The first scene, opened by the platform at start and never loaded by name:
// the first-launch setup, the splash, and the ads object that lives for the
// whole run.
#include "platform/core/ClassDB.h"
#include "platform/core/SceneRegistry.h"
#include "profile/PrefSetUpManager.h"
#include "profile/SoundChoice.h"
#include "profile/SplashLoader.h"
#include "scenes/FreeCreditPage.h"
#include "scenes/PromoScreens.h"
#include "scenes/SceneWidgets.h"
#include "promo/AdsDataHelper.h"
#include "services/JAdController.h"
#include "services/JAdsHandler.h"
#include "services/JAdsSettings.h"
#include "services/JAllCalls.h"
#include "services/JFacebook.h"
#include "services/JFirebaseManager.h"
#include "services/JGameServices.h"
#include "services/JGoogleAds.h"
#include "services/JNotification.h"
#include "services/JRewardVideoHandler.h"
#include "services/JVideoAds.h"

namespace {

// The placement policy's class name: its start-up wakes the services.
constexpr const char* kAdController = "JAdController";

constexpr zx::Color kSplashBackground{0.05f, 0.05f, 0.08f, 1.0f};
constexpr zx::Color kTitleColor{1.0f, 0.56f, 0.12f, 1.0f};
constexpr zx::Color kAccentColor{0.82f, 0.14f, 0.12f, 1.0f};
constexpr zx::Color kSubtitleColor{0.82f, 0.84f, 0.9f, 1.0f};
constexpr zx::Color kHintColor{0.5f, 0.52f, 0.58f, 1.0f};

// Created before everything else: other objects may read "Sound", "Music" or
// a timer key as soon as they are created.
void CreateFirstLaunchSetup(zx::World& world) {
  world.CreateObject("PrefSetUp").AddComponent<PrefSetUpManager>();
  world.CreateObject("SoundChoice").AddComponent<SoundChoice>();
}

// Drawn in code, as there is no splash artwork: a dark backdrop with the
// title over an accent line.
zx::Image& CreateSplash(zx::World& world) {
  zx::GameObject& canvas = CreateCanvasObject(world, "SplashCanvas", 100);
  zx::Image& backdrop = CreatePanel(world, canvas, "Splash", zx::Canvas::kReferenceWidth, zx::Canvas::kReferenceHeight,
                                    kSplashBackground);
  zx::Text& title = CreateLabel(world, canvas, "Title", "ZENTHAROX", 120, 60);
  title.bold = true;
  title.color = kTitleColor;
  CreatePanel(world, canvas, "Accent", 560, 6, kAccentColor, -20);
  CreateLabel(world, canvas, "Subtitle", "Fight your way through the streets", 32, -70).color = kSubtitleColor;
  CreateLabel(world, canvas, "Loading", "Loading...", 22, -300).color = kHintColor;
  return backdrop;
}

// The ad networks' wrappers, switched off until the placement policy finds
// that this device gets ads: while off they are absent and every ad request
// does nothing.
zx::GameObject& CreateAdNetworks(zx::World& world, zx::GameObject& adsParent) {
  zx::GameObject& networks = world.CreateObject("AdNetworks", &adsParent);
  world.CreateObject("JGoogleAds", &networks).AddComponent<JGoogleAds>();
  world.CreateObject("JVideoAds", &networks).AddComponent<JVideoAds>();
  world.CreateObject("JRewardVideoHandler", &networks).AddComponent<JRewardVideoHandler>();
  networks.SetActive(false);
  return networks;
}

// The services under the ads object; the presenter holds the game services,
// notification and analytics objects. With the ad controller in the build the
// game services and analytics start asleep, and its start-up wakes them
// (SetActive, then JNotification.InitializeNotification) on a device that gets
// ads. The notification object stays awake for the toasts every device shows;
// only its channels wait for the start-up. Without the controller everything
// wakes itself: JNotification registers its channels at its first frame,
// JFirebaseManager starts its services there.
void CreateServiceObjects(zx::World& world, zx::GameObject& adsParent, JAdsHandler& presenter) {
  const bool controllerWakesThem = zx::ClassDB::Get().Find(kAdController) != nullptr;
  zx::GameObject& notification = world.CreateObject("JNotification", &adsParent);
  notification.AddComponent<JNotification>().initializeOnStart = !controllerWakesThem;
  zx::GameObject& gameServices = world.CreateObject("JGameServices", &adsParent);
  gameServices.AddComponent<JGameServices>();
  zx::GameObject& firebase = world.CreateObject("JFirebaseManager", &adsParent);
  firebase.AddComponent<JFirebaseManager>();
  presenter.notifcation = notification;
  presenter.gameServices = gameServices;
  presenter.firebaseManager = firebase;
  for (zx::GameObject* service : {&gameServices, &firebase}) service->SetActive(!controllerWakesThem);
  world.CreateObject("JFacebook", &adsParent).AddComponent<JFacebook>();
  presenter.freeCreditPage = CreateFreeCreditPage(world, adsParent);
}

// The ads object: the facade, toasts and local notifications, the
// notification settings, the ads data with the presenter and its promo
// screens, the services and the free-credit page, the placement policy and
// the ad networks.
zx::GameObject& CreateAdsObjects(zx::World& world) {
  zx::GameObject& adsParent = world.CreateObject("AdsParent");
  world.CreateObject("JAllCalls", &adsParent).AddComponent<JAllCalls>();
  auto& settings = world.CreateObject("JAdsSettings", &adsParent).AddComponent<JAdsSettings>();
  // The ads-data helper and the promo screens (more games, exit pages, panels).
  CreatePromoObjects(world, adsParent);
  CreateServiceObjects(world, adsParent, *adsParent.FindChild("JAdsHandler")->GetComponent<JAdsHandler>());
  auto& controller = world.CreateObject("JAdController", &adsParent).AddComponent<JAdController>();
  controller.settings = settings;
  controller.defaultServerData = AdsDataHelper::defaultServerData();
  controller.adNetworks = CreateAdNetworks(world, adsParent);
  return adsParent;
}

void BuildStartScene(zx::World& world) {
  CreateFirstLaunchSetup(world);
  zx::Image& splash = CreateSplash(world);
  auto& loader = world.CreateObject("SplashLoader").AddComponent<SplashLoader>();
  zx::GameObject& adsParent = CreateAdsObjects(world);
  loader.bg = splash;
  loader.adsParents = adsParent;
}

[[maybe_unused]] const bool kStartIsFirstScene = [] {
  zx::SceneRegistry::SetFirstScene("Start");
  return true;
}();

}  // namespace

ZX_SCENE("Start", BuildStartScene);
