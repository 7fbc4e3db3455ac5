/*
 * Enables the intro animator at start or once the daily reward is claimed, and passes the
 * animation's end event on to the menu if one exists.
 */
#include "menus/MenuCamera.h"

#include "menus/Menu.h"
#include "platform/core/ClassDB.h"
#include "platform/core/LocalTime.h"
#include "profile/StoredMoment.h"

namespace {
constexpr const char* kDailyRewardKey = "DailyReward";

void EnableIntro(const zx::Ref<zx::Animator>& anim) {
  if (anim) anim->SetEnabled(true);
}
}  // namespace

void MenuCamera::Start() {
  if (IsNextRewardAhead()) EnableIntro(anim);
}

void MenuCamera::CallBackDailyRewardClaim() { EnableIntro(anim); }

void MenuCamera::CameraFinish() {
  if (Menu::instance) Menu::instance->CameraFinishIntro();
}

bool MenuCamera::IsNextRewardAhead() {
  const std::optional<zx::DateTime> next = StoredMoment::Read(kDailyRewardKey);
  // The difference must be strictly positive, so a moment exactly equal to now already counts as
  // due.
  return next && *next - zx::LocalTime::Now() > 0;
}

ZX_REGISTER(MenuCamera) {
  ZX_FIELD(MenuCamera, anim);
  ZX_METHOD(MenuCamera, CallBackDailyRewardClaim);
  ZX_METHOD(MenuCamera, CameraFinish);
}
