/*
 * Turns rewarded-video event texts into reward payments and sends show requests to JAllCalls.
 * Texts that report a view go to PayView, while a hidden or newly loaded ad closes the view, so
 * the next report opens a fresh one.
 */
#include "services/JRewardVideoHandler.h"

#include "platform/core/ClassDB.h"
#include "services/JAllCalls.h"
#include "services/JVideoAds.h"

namespace {
bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
}  // namespace

zx::Ref<JRewardVideoHandler> JRewardVideoHandler::instance;

void JRewardVideoHandler::Awake() { instance = this; }

void JRewardVideoHandler::ShowRewardedAdApplovin() {
  if (JAllCalls::instance) JAllCalls::instance->ShowRewardedAdGoolge();
}

// The first match decides, in this order: "REWARDAPPROVEDINFO" contains
// "REWARDAPPROVED".
void JRewardVideoHandler::onAppLovinEventReceived(std::string ev) {
  // Matching is by substring, so the longer text is tested first. Texts that match nothing are
  // ignored.
  if (Has(ev, "REWARDAPPROVEDINFO")) PayView();
  else if (Has(ev, "LOADEDREWARDED")) viewOpen_ = false;
  else if (Has(ev, "LOADREWARDEDFAILED")) {}
  else if (Has(ev, "HIDDENREWARDED")) viewOpen_ = false;
  else if (Has(ev, "REWARDAPPROVED")) PayView();
  else if (Has(ev, "DISPLAYEDREWARDED")) PayView();
}

// For a displayed text followed by an approved one, the first opens the view and is paid; the
// second finds it open, and GiveSomeReward turns it down. Without JVideoAds the view stays closed,
// so a later text can still be paid.
void JRewardVideoHandler::PayView() {
  JVideoAds* video = JVideoAds::instance.get();
  if (!video) return;
  if (!viewOpen_) video->BeginRewardedView();
  viewOpen_ = true;
  video->GiveSomeReward();
}

ZX_REGISTER(JRewardVideoHandler) {
  ZX_INSTANCE(JRewardVideoHandler);
  ZX_FIELD(JRewardVideoHandler, isLoaded);
  ZX_METHOD(JRewardVideoHandler, ShowRewardedAdApplovin);
  ZX_METHOD(JRewardVideoHandler, ShowInterstitailAdAppLovin);
  ZX_METHOD(JRewardVideoHandler, onAppLovinEventReceived);
}
