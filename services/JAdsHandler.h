#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "promo/BigAd2017.h"
#include "promo/JMoreGameList.h"
#include "promo/SmallAd2017.h"

// The ad presenter: puts the cross-promotion screens on and off the display
// (the more-games panel, the two exit pages, the big promo panel, the small
// promo banner and the free-credit page), one at a time. The pictures and
// tap targets inside them are the promo panels' (promo/); the presenter only
// decides from their readiness and the ads data whether a screen may appear.
// It also holds the service objects the placement policy wakes at start-up.
// Reached through the facade (JAllCalls) by name.
class JAdsHandler : public zx::Component {
public:
  static constexpr double kShowingResetSeconds = 0.25;

  zx::Ref<zx::Canvas> canvas_Ads;
  static zx::Ref<JAdsHandler> instance;
  zx::Ref<BigAd2017> _bigAd2017;
  zx::Ref<SmallAd2017> _smallAd2017;
  zx::Ref<JMoreGameList> _moreGame2017;
  zx::ObjectRef adsParent;
  // The objects of the game services, the local notifications and the
  // analytics; activated by the placement policy when ads are enabled.
  zx::ObjectRef gameServices;
  zx::ObjectRef notifcation;
  zx::ObjectRef firebaseManager;
  bool isShowing = false;
  zx::ObjectRef exitPage;
  zx::ObjectRef bigAd;
  zx::ObjectRef smallAd;
  zx::ObjectRef camera_Ads;
  zx::ObjectRef exitpage2;
  zx::ObjectRef freeCreditPage;
  std::vector<zx::ObjectRef> moreGameContent;
  std::string JPlusState;
  std::vector<zx::ObjectRef> exitPageInfoContent;
  std::string closeUrl;
  int noOfTimeClose = 0;

  void Awake() override;
  bool TakesFrameHooks() const override { return false; }

  // The facade's.
  void ShowExitPage();
  void ShowExitPage2();
  void ShowCBigAds();
  void ShowMoreGame();
  void ShowCBannerAds();
  void ShowFreeCredit();
  void HideAll();

  // The promo screens' buttons.
  void OpenAppStore();
  void OnShowInfoExitPage();
  void OnCloseBigAd();
  void OpenUrl(std::string _url);
  void ChangePositionOfCBanner(std::string type);

  void HideAllToShow();
  void HideMoreGame();
  void HideBanner();
  void SetInfoContentVisibilityTo(bool val);
  void ResetIsShowing();
  void CheckJPlusState();
  void HideGPlus() {}

private:
  // Makes room, then reveals.
  void ShowScreens(const std::vector<zx::ObjectRef>& screens, bool marksShowing);
  // Activates the screens with the promo canvas and camera.
  void Reveal(const std::vector<zx::ObjectRef>& screens, bool marksShowing);
  static void SetActive(const zx::ObjectRef& object, bool active);
};
