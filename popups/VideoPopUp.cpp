/*
 * Looks up how many videos the menu's current hero takes, writes the number into the message and
 * hands the same number to the menu on acceptance. The hero is read from the menu at each call and
 * not remembered, so the message must be rewritten through UpdateMsg when the hero changes.
 */
#include "popups/VideoPopUp.h"

#include "menus/Menu.h"

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

void VideoPopUp::ShowPopUp() {
  zx::Tween::ScaleTo(gameObject(), zx::Vec3::One(), kOpenSeconds, kOpenDelay, zx::Ease::OutSine);
  UpdateMsg();
}

void VideoPopUp::UpdateMsg() {
  if (msg) msg->text = GetExpectedStr(upgradeUnlockStr);
}

void VideoPopUp::Close() { zx::Tween::ScaleTo(gameObject(), zx::Vec3::Zero(), kCloseSeconds, 0, zx::Ease::OutSine); }

void VideoPopUp::Ok() {
  if (Menu* menu = Menu::instance.get()) menu->UnlockUpgradeByVideo(GetNVideoCount(CurrentPlayer()));
}

int VideoPopUp::GetNVideoCount(int upgradeIndex) const {
  // Settled first, because back() below needs a list with at least one entry.
  if (nVideosToWatch.empty()) return kDefaultVideos;
  // With a list of {2, 3, 5}, hero 1 takes 3 videos, while heroes 7 and -1 both take 5.
  if (upgradeIndex >= 0 && static_cast<std::size_t>(upgradeIndex) < nVideosToWatch.size())
    return nVideosToWatch[static_cast<std::size_t>(upgradeIndex)];
  // A negative number is no hero either; the last entry stands for every hero past the list.
  return nVideosToWatch.back();
}

std::string VideoPopUp::GetExpectedStr(std::string str) const {
  const std::string count = std::to_string(GetNVideoCount(CurrentPlayer()));
  const std::string token = kCountToken;
  // The search resumes behind the inserted count, so replaced text is not scanned again. With a
  // count of 3, "Watch XTIME video" becomes "Watch 3 video".
  for (std::size_t at = str.find(token); at != std::string::npos; at = str.find(token, at + count.size()))
    str.replace(at, token.size(), count);
  return str;
}

int VideoPopUp::CurrentPlayer() {
  const Menu* menu = Menu::instance.get();
  return menu ? menu->currentPlayer : 1;
}

ZX_REGISTER(VideoPopUp) {
  ZX_FIELD(VideoPopUp, upgradeUnlockStr);
  ZX_FIELD(VideoPopUp, nVideosToWatch);
  ZX_FIELD(VideoPopUp, msg);
  ZX_METHOD(VideoPopUp, ShowPopUp);
  ZX_METHOD(VideoPopUp, UpdateMsg);
  ZX_METHOD(VideoPopUp, Close);
  ZX_METHOD(VideoPopUp, Ok);
  ZX_METHOD(VideoPopUp, GetNVideoCount);
  ZX_METHOD(VideoPopUp, GetExpectedStr);
}
