// The first scene, opened by the platform at start and never loaded by name:
// the first-launch setup, the splash, and the ads object that lives for the
// whole run.
#include "platform/core/SceneRegistry.h"
#include "profile/PrefSetUpManager.h"
#include "profile/SplashLoader.h"
#include "scenes/PromoScreens.h"
#include "scenes/SceneWidgets.h"
#include "promo/AdsDataHelper.h"
#include "services/JAdController.h"
#include "services/JAdsSettings.h"
#include "services/JAllCalls.h"
#include "services/JGoogleAds.h"
#include "services/JNotification.h"
#include "services/JRewardVideoHandler.h"
#include "services/JVideoAds.h"

namespace {

constexpr zx::Color kSplashBackground{0.05f, 0.05f, 0.08f, 1.0f};
constexpr zx::Color kTitleColor{1.0f, 0.56f, 0.12f, 1.0f};
constexpr zx::Color kAccentColor{0.82f, 0.14f, 0.12f, 1.0f};
constexpr zx::Color kSubtitleColor{0.82f, 0.84f, 0.9f, 1.0f};
constexpr zx::Color kHintColor{0.5f, 0.52f, 0.58f, 1.0f};

// Created before everything else: other objects may read "Sound", "Music" or
// a timer key as soon as they are created.
void CreateFirstLaunchSetup(zx::World& world) { world.CreateObject("PrefSetUp").AddComponent<PrefSetUpManager>(); }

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

// The ads object: the facade, toasts, the notification settings, the ads
// data with the presenter and its promo screens, the placement policy and
// the ad networks; the services join it as further children.
zx::GameObject& CreateAdsObjects(zx::World& world) {
  zx::GameObject& adsParent = world.CreateObject("AdsParent");
  world.CreateObject("JAllCalls", &adsParent).AddComponent<JAllCalls>();
  world.CreateObject("JNotification", &adsParent).AddComponent<JNotification>();
  auto& settings = world.CreateObject("JAdsSettings", &adsParent).AddComponent<JAdsSettings>();
  // The ads-data helper and the promo screens (more games, exit pages, panels).
  CreatePromoObjects(world, adsParent);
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
