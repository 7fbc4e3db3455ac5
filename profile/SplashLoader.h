#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"

// The first scene's splash: covers the screen with the splash image, keeps the
// ad and service objects alive for the whole run, then after a short wait
// opens the sign-in scene, or the menu once the sign-in reward was paid.
class SplashLoader : public zx::Component {
public:
  static constexpr double kSplashSeconds = 4.0;

  zx::Ref<zx::Image> bg;
  // Holds the ad and service objects of the first scene.
  zx::ObjectRef adsParents;

  void Start() override;

private:
  void CoverScreen();
  void KeepAdsAlive();
  zx::Routine LoadNextSceneAfterSplash();
};
