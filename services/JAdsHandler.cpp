/*
 * Shows and hides the promo pages, which share one canvas and one camera. A typical show method
 * checks the ads data and its panel's readiness, hides what is up, then reveals its own objects
 * together with the canvas and camera. isShowing marks that a page is open; HideAll clears it only
 * after a delay, through a call by name. Awake must run first, since it finds the panel components
 * that the checks depend on.
 */
#include "services/JAdsHandler.h"

#include "platform/core/Application.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/NamedInstance.h"
#include "platform/core/Transform.h"
#include "promo/AdsDataHelper.h"
#include "services/JAds.h"

zx::Ref<JAdsHandler> JAdsHandler::instance;

namespace {
// Where the small banner's picture goes on the level-end pages.
constexpr float kEndPageBannerX = 115;
constexpr float kEndPageBannerY = -47;

// Also proves the data pointer non-null, so callers may dereference it and call front() after this
// test.
bool ListHasEntries(const AdsDataHelper* data) { return data && !data->moreGameList.empty(); }
}  // namespace

// The panel components are looked up on this same object. If one is missing, the show methods that
// need it return early or, for ShowMoreGame, open the store page.
void JAdsHandler::Awake() {
  instance = this;
  _bigAd2017 = gameObject().GetComponent<BigAd2017>();
  _smallAd2017 = gameObject().GetComponent<SmallAd2017>();
  _moreGame2017 = gameObject().GetComponent<JMoreGameList>();
}

void JAdsHandler::SetActive(const zx::ObjectRef& object, bool active) {
  // An unassigned or vanished object is skipped, so callers need not test their references.
  if (zx::GameObject* o = object.get()) o->SetActive(active);
}

// Clears the screen for another page. It leaves isShowing and the free-credit page untouched,
// unlike HideAll, which ends the display.
void JAdsHandler::HideAllToShow() {
  HideBanner();
  HideMoreGame();
  SetActive(smallAd, false);
  SetActive(bigAd, false);
  SetActive(exitPage, false);
  SetActive(exitpage2, false);
  SetActive(camera_Ads, false);
  if (zx::Canvas* canvas = canvas_Ads.get()) canvas->SetEnabled(false);
}

// Hiding has to come first, because it switches off the canvas and camera that Reveal turns back
// on.
void JAdsHandler::ShowScreens(const std::vector<zx::ObjectRef>& screens, bool marksShowing) {
  HideAllToShow();
  Reveal(screens, marksShowing);
}

void JAdsHandler::Reveal(const std::vector<zx::ObjectRef>& screens, bool marksShowing) {
  for (const zx::ObjectRef& screen : screens) SetActive(screen, true);
  if (zx::Canvas* canvas = canvas_Ads.get()) canvas->SetEnabled(true);
  SetActive(camera_Ads, true);
  // Passing false leaves the flag as it was; it does not clear it.
  if (marksShowing) isShowing = true;
}

void JAdsHandler::ShowExitPage() {
  const AdsDataHelper* data = AdsDataHelper::instance.get();
  const JMoreGameList* list = _moreGame2017.get();
  // Needs the exit picture to be ready, whereas ShowExitPage2 waits for the more-games list. Both
  // obey the same exitGame switch.
  if (!data || !list || !list->isExitPicReady || !data->exitGame.showAds) return;
  ShowScreens({exitPage}, true);
}

void JAdsHandler::ShowExitPage2() {
  const AdsDataHelper* data = AdsDataHelper::instance.get();
  const JMoreGameList* list = _moreGame2017.get();
  if (!data || !list || !list->isMoreGameReady || !data->exitGame.showAds) return;
  ShowScreens({exitpage2}, true);
}

void JAdsHandler::ShowCBigAds() {
  const AdsDataHelper* data = AdsDataHelper::instance.get();
  BigAd2017* panel = _bigAd2017.get();
  if (!ListHasEntries(data) || !data->bigAdGame.showAds || !panel || !panel->canShow) return;
  HideAllToShow();
  // Runs after the hiding and before the panel object is switched on, which is why this method
  // calls the two halves of ShowScreens separately.
  panel->ShowBigAd();
  Reveal({bigAd}, true);
}

void JAdsHandler::ShowMoreGame() {
  const AdsDataHelper* data = AdsDataHelper::instance.get();
  const JMoreGameList* list = _moreGame2017.get();
  // The first entry's showAds decides for the whole panel. The order of the tests matters: front()
  // on an empty list would be undefined.
  if (!list || !list->isMoreGameReady || !ListHasEntries(data) || !data->moreGameList.front().showAds) {
    OpenAppStore();  // no panel to show: the maker's store page instead
    return;
  }
  ShowScreens(moreGameContent, true);
}

void JAdsHandler::ShowCBannerAds() {
  const AdsDataHelper* data = AdsDataHelper::instance.get();
  const SmallAd2017* banner = _smallAd2017.get();
  if (!data || !banner || !banner->canShow || !data->showCBanner) return;
  // The small banner does not count as an open page, so isShowing is not raised.
  ShowScreens({smallAd}, false);
}

// Hides nothing first, so the page is added to whatever is already visible, and it depends on no
// ads data.
void JAdsHandler::ShowFreeCredit() {
  SetActive(freeCreditPage, true);
  if (zx::Canvas* canvas = canvas_Ads.get()) canvas->SetEnabled(true);
  SetActive(camera_Ads, true);
  isShowing = true;
}

void JAdsHandler::HideAll() {
  CheckJPlusState();
  HideMoreGame();
  SetActive(smallAd, false);
  // Stops the banner's animation as well as hiding its object.
  if (SmallAd2017* banner = _smallAd2017.get()) banner->DeTween();
  SetActive(bigAd, false);
  SetActive(exitPage, false);
  SetActive(camera_Ads, false);
  if (zx::Canvas* canvas = canvas_Ads.get()) canvas->SetEnabled(false);
  SetActive(freeCreditPage, false);
  // The method is found by its registered name. Until the delay has run out, isShowing stays true
  // although the pages are already gone.
  Invoke("ResetIsShowing", static_cast<float>(kShowingResetSeconds));
}

void JAdsHandler::HideMoreGame() {
  for (const zx::ObjectRef& part : moreGameContent) SetActive(part, false);
}

// Called by name, so this class needs no include of the controller.
void JAdsHandler::HideBanner() { zx::NamedInstance::Call("JAdController", "HideBanner"); }

// The first press on a clickable panel opens closeUrl and leaves the panel up, raising
// noOfTimeClose from 0 to 1; the next press closes it. A missing or not yet clickable panel closes
// at once without counting.
void JAdsHandler::OnCloseBigAd() {
  const BigAd2017* panel = _bigAd2017.get();
  if (noOfTimeClose > 0 || !panel || !panel->canclickable) {
    HideAll();
    return;
  }
  ++noOfTimeClose;
  OpenUrl(closeUrl);
}

void JAdsHandler::OnShowInfoExitPage() {
  const zx::GameObject* first = exitPageInfoContent.empty() ? nullptr : exitPageInfoContent.front().get();
  // Toggles all parts from the state of the first one, so they end up alike even if they differed.
  // A part under an inactive parent counts as hidden.
  SetInfoContentVisibilityTo(!(first && first->activeInHierarchy()));
}

void JAdsHandler::SetInfoContentVisibilityTo(bool val) {
  for (const zx::ObjectRef& part : exitPageInfoContent) SetActive(part, val);
}

void JAdsHandler::ChangePositionOfCBanner(std::string type) {
  // Only these two exact page types move the picture; other values leave it where it is.
  if (type != "Fail" && type != "Com") return;
  const SmallAd2017* banner = _smallAd2017.get();
  zx::Image* slot = banner ? banner->adPic.get() : nullptr;
  if (!slot) return;
  zx::Transform& t = slot->transform();
  // The position is relative to the parent, and the old z is kept so the drawing depth does not
  // change.
  t.localPosition = {kEndPageBannerX, kEndPageBannerY, t.localPosition.z};
}

void JAdsHandler::OpenAppStore() { zx::Application::OpenURL(JAds::moreGameUrlAndroid); }
void JAdsHandler::OpenUrl(std::string _url) {
  // An empty address is ignored, yet a press counted in OnCloseBigAd stays counted.
  if (!_url.empty()) zx::Application::OpenURL(_url);
}
void JAdsHandler::ResetIsShowing() { isShowing = false; }
void JAdsHandler::CheckJPlusState() { JPlusState.clear(); }

// JAdController looks up adsParent, gameServices, notifcation and firebaseManager by these exact
// names at start-up, and Invoke relies on ResetIsShowing, so spellings here must stay in step with
// those strings.
ZX_REGISTER(JAdsHandler) {
  ZX_INSTANCE(JAdsHandler);
  ZX_FIELD(JAdsHandler, canvas_Ads);
  ZX_FIELD(JAdsHandler, _bigAd2017);
  ZX_FIELD(JAdsHandler, _smallAd2017);
  ZX_FIELD(JAdsHandler, _moreGame2017);
  ZX_FIELD(JAdsHandler, adsParent);
  ZX_FIELD(JAdsHandler, gameServices);
  ZX_FIELD(JAdsHandler, notifcation);
  ZX_FIELD(JAdsHandler, firebaseManager);
  ZX_FIELD(JAdsHandler, isShowing);
  ZX_FIELD(JAdsHandler, exitPage);
  ZX_FIELD(JAdsHandler, bigAd);
  ZX_FIELD(JAdsHandler, smallAd);
  ZX_FIELD(JAdsHandler, camera_Ads);
  ZX_FIELD(JAdsHandler, exitpage2);
  ZX_FIELD(JAdsHandler, freeCreditPage);
  ZX_FIELD(JAdsHandler, moreGameContent);
  ZX_FIELD(JAdsHandler, JPlusState);
  ZX_FIELD(JAdsHandler, exitPageInfoContent);
  ZX_FIELD(JAdsHandler, closeUrl);
  ZX_FIELD(JAdsHandler, noOfTimeClose);
  ZX_METHOD(JAdsHandler, ShowExitPage);
  ZX_METHOD(JAdsHandler, ShowExitPage2);
  ZX_METHOD(JAdsHandler, ShowCBigAds);
  ZX_METHOD(JAdsHandler, ShowMoreGame);
  ZX_METHOD(JAdsHandler, ShowCBannerAds);
  ZX_METHOD(JAdsHandler, ShowFreeCredit);
  ZX_METHOD(JAdsHandler, HideAll);
  ZX_METHOD(JAdsHandler, OpenAppStore);
  ZX_METHOD(JAdsHandler, OnShowInfoExitPage);
  ZX_METHOD(JAdsHandler, OnCloseBigAd);
  ZX_METHOD(JAdsHandler, OpenUrl);
  ZX_METHOD(JAdsHandler, ChangePositionOfCBanner);
  ZX_METHOD(JAdsHandler, HideAllToShow);
  ZX_METHOD(JAdsHandler, HideMoreGame);
  ZX_METHOD(JAdsHandler, HideBanner);
  ZX_METHOD(JAdsHandler, SetInfoContentVisibilityTo);
  ZX_METHOD(JAdsHandler, ResetIsShowing);
  ZX_METHOD(JAdsHandler, CheckJPlusState);
  ZX_METHOD(JAdsHandler, HideGPlus);
}
