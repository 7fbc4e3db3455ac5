#include "profile/SplashLoader.h"

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/World.h"
#include "profile/MenuVariant.h"
#include "profile/RewardFlags.h"

void SplashLoader::Start() {
  CoverScreen();
  KeepAdsAlive();
  StartCoroutine(LoadNextSceneAfterSplash());
}

// In pixels, so the image covers the screen whatever its resolution.
void SplashLoader::CoverScreen() {
  if (!bg) {
    zx::Log::Write("SplashLoader: no splash image is set");
    return;
  }
  bg->SetPixelRect(0, 0, static_cast<float>(zx::Screen::width()), static_cast<float>(zx::Screen::height()));
}

// Later scenes never create the ad objects again, so they must survive loads.
void SplashLoader::KeepAdsAlive() {
  if (!adsParents) {
    zx::Log::Write("SplashLoader: no ads object is set");
    return;
  }
  gameObject().world().DontDestroyOnLoad(*adsParents);
}

zx::Routine SplashLoader::LoadNextSceneAfterSplash() {
  co_await zx::WaitForSeconds{kSplashSeconds};
  const bool signedIn = RewardFlags::IsSet(RewardFlags::kSignInGoogle);
  zx::SceneManager::LoadScene(signedIn ? MenuVariant::MenuSceneName() : "SignInPage");
}

ZX_REGISTER(SplashLoader) {
  ZX_FIELD(SplashLoader, bg);
  ZX_FIELD(SplashLoader, adsParents);
}
